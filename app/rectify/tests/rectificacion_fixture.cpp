// Fixture of the rectification tests.
#include "app/rectify/tests/rectificacion_fixture.h"

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"

namespace {

// The books' row record types, when the repo's data do not define them yet.
const char* const kCabeceras =
    "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, NUM, TIPO_DATO) "
    "SELECT 'CABECERA_EMITIDAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 6, 'ENTERO' "
    "WHERE NOT EXISTS (SELECT 1 FROM OBJETOS WHERE OBJETO = 'CABECERA_EMITIDAS');"
    "INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, DES_CAS, DES_EUS, TIPO, NUM, TIPO_DATO) "
    "SELECT 'CABECERA_RECTIFICADAS', 1, 'CODIGO', 'Código', 'Kodea', 'LNG', 6, 'ENTERO' "
    "WHERE NOT EXISTS (SELECT 1 FROM OBJETOS WHERE OBJETO = 'CABECERA_RECTIFICADAS');";

// Builds a record of the given type with only its code filled in, as the selected row from which
// the logic finds the stored invoice or rectification.
CollectionPtr fila(const char* objeto, int codigo) {
    auto f = Collection::create();
    objGestorObjetos->booCrearObjeto(objeto, *f);
    objGestorObjetos->AsignarValor(objeto, "CODIGO", Variant(int32_t(codigo)), *f);
    return f;
}

}  // namespace

// The order matters: settings and databases come before iniciar(), and the records of Datos are
// created only once the program has started. If iniciar() fails, ASSERT_TRUE leaves SetUp at once
// with datos_ still null; googletest then skips the test body but still runs TearDown.
void EntornoRectificacion::SetUp() {
    EntornoPrograma::SetUp();
    ajustes(kNIFDeclarante, "C", rutaEscritura_);
    crearBases({kCabeceras});
    ASSERT_TRUE(iniciar());
    // A fixed clock makes the proposed dates predictable: with 10 May 2003 the window tests expect
    // 31-05-2003.
    fechaHoy = [] { return Date::fromYMD(2003, 5, 10); };
    datos_ = Collection::create();
    auto dec = Collection::create();
    objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(kNIFDeclarante), *dec);
    datos_->Add(Variant(dec), "DECLARANTE");
    auto sel = Collection::create();
    objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
    datos_->Add(Variant(sel), "SELECCION_FACTURAS");
    // Looks up SELECCION_FACTURAS in datos_, so it has to follow the Add above.
    ejercicio(2003);
    // Drops any message shown while starting, so that a test can require that no box appeared.
    cajas_->clear();
}

// fechaHoy is global and outlives the fixture, so the real clock is put back for later tests.
// Datos is released before the base class takes its environment down.
void EntornoRectificacion::TearDown() {
    fechaHoy = [] { return Date::today(); };
    datos_.reset();
    EntornoPrograma::TearDown();
}

void EntornoRectificacion::ejercicio(int anio) {
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(anio)),
                                   *datos_->Item("SELECCION_FACTURAS").toCollection());
}

// The text in base16 must be a valid amount, since the parse result is used unchecked.
void EntornoRectificacion::guardarEmitida(int codigo, const std::string& serie, int inicio,
                                          int fin, const char* base16,
                                          const std::string& marcaAnul) {
    Currency b = *Currency::parse(base16);
    // Multiplies before dividing so as not to lose digits: a base of 100 gives a quota of 16 and a
    // total of 116.
    Currency c = Currency::fromRaw(b.raw() * 16 / 100);
    // The 16 % line is the invoice's only one, so the line total, the sums of bases and quotas and
    // the grand total all come from b and c. An empty mark is stored as NULL.
    escritura_->execute(
        "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN, "
        "FECHA, NIF, NOMBRE, BASE_IMP_16, CUOTA_16, TOTAL_LIN3, TOTAL_BASES_IMP, TOTAL_CUOTAS, "
        "TOTAL, MARCA_ANUL) VALUES (?, ?, 2003, 3, ?, ?, ?, '2003-03-15', '87654321X', "
        "'CLIENTE', ?, ?, ?, ?, ?, ?, ?)",
        db::positional({Variant(int32_t(codigo)), Variant(kNIFDeclarante), Variant(serie),
                        Variant(int32_t(inicio)), Variant(int32_t(fin)), Variant(b), Variant(c),
                        Variant(b + c), Variant(b), Variant(c), Variant(b + c),
                        marcaAnul.empty() ? Variant::null() : Variant(marcaAnul)}));
}

// Column names, placeholders and values grow together, which keeps the positions aligned. The year
// and the series are literals without a placeholder: two extra fields give "?, ?, 2003, 'RECT', ?,
// ?" and four values. The names go into the SQL as they are, so they must be real columns.
void EntornoRectificacion::guardarRectificada(
    int codigo, const std::vector<std::pair<std::string, Variant>>& campos) {
    std::string columnas = "CODIGO, NIF_DEC, EJERCICIO, SERIE", valores = "?, ?, 2003, 'RECT'";
    std::vector<Variant> v = {Variant(int32_t(codigo)), Variant(kNIFDeclarante)};
    for (const auto& [c, x] : campos) {
        columnas += ", " + c;
        valores += ", ?";
        v.push_back(x);
    }
    escritura_->execute("INSERT INTO RECTIFICADAS (" + columnas + ") VALUES (" + valores + ")",
                        db::positional(v));
}

// The object shares datos_ with the fixture, so what it builds there can be read with texto() and
// importe(). Nothing is prepared yet: a test of the logic has to call booPrepararRectificacion()
// itself.
std::unique_ptr<clsRectificacion> EntornoRectificacion::deEmitida(int codigo, int numero,
                                                                  bool agrupada) {
    auto r = std::make_unique<clsRectificacion>();
    r->Datos = datos_;
    r->colFacturaSeleccionada = fila("CABECERA_EMITIDAS", codigo);
    r->lngNumFactura = numero;
    r->intTipoRectificacion = 1;
    r->booFacturaAgrupamiento = agrupada;
    return r;
}

// No row is selected here, because kinds 2 and 3 do not start from a stored issued invoice.
std::unique_ptr<clsRectificacion> EntornoRectificacion::aMano(int tipo) {
    auto r = std::make_unique<clsRectificacion>();
    r->Datos = datos_;
    r->intTipoRectificacion = int16_t(tipo);
    return r;
}

std::unique_ptr<clsRectificacion> EntornoRectificacion::modificar(int codigo, int tipo) {
    auto r = std::make_unique<clsRectificacion>();
    r->Datos = datos_;
    r->colFacturaSeleccionada = fila("CABECERA_RECTIFICADAS", codigo);
    r->intTipoRectificacion = int16_t(tipo);
    // Together with a row of the rectifications' own type, this makes the object a modification;
    // the other two builders leave the flag as created.
    r->booALTA = false;
    return r;
}

// The initial text would come back if the read left the variable untouched, so a failed read is
// not mistaken for an empty property. largo() and importe() use -999 in the same way.
std::string EntornoRectificacion::texto(const std::string& p, const char* clave) {
    std::string v = "<sin leer>";
    objGestorObjetos->RecuperarValor(clave, p, v, *datos_->Item(clave).toCollection());
    return v;
}

int32_t EntornoRectificacion::largo(const std::string& p, const char* clave) {
    int32_t v = -999;
    objGestorObjetos->RecuperarValor(clave, p, v, *datos_->Item(clave).toCollection());
    return v;
}

Currency EntornoRectificacion::importe(const std::string& p, const char* clave) {
    Currency v = Currency::fromRaw(-999);
    objGestorObjetos->RecuperarValor(clave, p, v, *datos_->Item(clave).toCollection());
    return v;
}

// Needs the RECTIFICADAS record to be in Datos already, so it is called after the rectification
// has been prepared or the editor opened.
void EntornoRectificacion::poner(const std::string& p, const Variant& v) {
    objGestorObjetos->AsignarValor("RECTIFICADAS", p, v,
                                   *datos_->Item("RECTIFICADAS").toCollection());
}

// Stores a Currency and not its text; v must be a valid amount.
void EntornoRectificacion::ponerImporte(const std::string& p, const char* v) {
    poner(p, Variant(*Currency::parse(v)));
}

// Table and column names cannot be bound as parameters, so they are joined into the text; only the
// code is bound.
std::string EntornoRectificacion::columna(const std::string& tabla, int codigo,
                                          const std::string& campo) {
    auto rs =
        escritura_->openRecordset("SELECT " + campo + " AS V FROM " + tabla + " WHERE CODIGO = ?",
                                  db::positional({Variant(int32_t(codigo))}));
    if (rs.eof()) return "<ninguna>";
    auto f = rs.field(0);
    return f.isNull ? "<null>" : f.text;
}

long EntornoRectificacion::filas(const std::string& tabla) {
    auto rs = escritura_->openRecordset("SELECT COUNT(*) AS N FROM " + tabla);
    return std::stol(rs.field(0).text);
}

// The fixed order by code makes two dumps of an unchanged table equal, and "<null>|" stays
// distinct from the plain "|" of an empty text.
std::string EntornoRectificacion::volcado(const std::string& tabla) {
    auto rs = escritura_->openRecordset("SELECT * FROM " + tabla + " ORDER BY CODIGO");
    std::string r;
    for (; !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < rs.fieldCount(); ++i) {
            auto f = rs.field(i);
            r += (f.isNull ? "<null>" : f.text) + "|";
        }
        r += "\n";
    }
    return r;
}
