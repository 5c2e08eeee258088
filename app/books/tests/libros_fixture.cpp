// Fixture of the tests of the books' annulment and deletion.
#include "app/books/tests/libros_fixture.h"

#include <QApplication>
#include <QEvent>

#include <sstream>

#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "components/clsGestorGrid.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace {

// A field left empty in the test data is stored as a null, not as an empty text.
Variant textoONulo(const std::string& s) { return s.empty() ? Variant::null() : Variant(s); }

// Gives a new instance of the object type, ready for AsignarValor. It goes through
// objGestorObjetos, so it can be used once the program has been started.
CollectionPtr nueva(const char* tipo) {
    auto inst = Collection::create();
    objGestorObjetos->booCrearObjeto(tipo, *inst);
    return inst;
}

}  // namespace

// Installing on the application catches progress windows that do not exist yet. The destructor
// takes the filter off again, so the count covers the life of this object.
ContadorRecargas::ContadorRecargas() { qApp->installEventFilter(this); }
ContadorRecargas::~ContadorRecargas() { qApp->removeEventFilter(this); }
bool ContadorRecargas::eventFilter(QObject* o, QEvent* e) {
    if (qobject_cast<F_AVANCE*>(o) && e->type() == QEvent::Show) ++veces;
    return false;
}

// Loads nothing: it notes how the reload was asked for and the state at that moment, so a test can
// check that the book was still hidden, or which invoice Datos held, when the action called it.
void VistaDePrueba::CargarGridDeclaracion(bool mantener) {
    int codigo = 0;
    if (datos->Exists(clave)) codigo = datos->Item(clave).toCollection()->Item("CODIGO").toLong();
    recargas.push_back({mantener, w->isHidden(), codigo});
}

// The order matters: the databases are created and the taxpayer stored before the program starts
// on them, and the Datos objects are built after the start because they need the program's object
// manager.
void EntornoLibros::SetUp() {
    EntornoPrograma::SetUp();
    crearBases({});
    escritura_->execute("INSERT INTO DECLARANTE (NIF, NOMBRE) VALUES (?, 'Comercial Demo, S.L.')",
                        db::positional({Variant(kNIF)}));
    ajustes(kNIF, "C", rutaEscritura_);
    // A failed start leaves SetUp here, and the test body is then not run; TearDown still is, with
    // vista_ and datos_ empty.
    ASSERT_TRUE(iniciar());

    datos_ = Collection::create();
    auto dec = nueva("DECLARANTE");
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(kNIF), *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant("Comercial Demo"), *dec);
    datos_->Add(Variant(dec), "DECLARANTE");
    auto sel = nueva("SELECCION_FACTURAS");
    auto poner = [&](const char* p, const Variant& v) {
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", p, v, *sel);
    };
    // Year 2003, periods 1 to 6 and series A to B bound the selection, so an invoice of period 7
    // or series C lies outside it.
    poner("EJERCICIO", Variant(int32_t(2003)));
    poner("PERIODO_DESDE", Variant(int32_t(1)));
    poner("PERIODO_HASTA", Variant(int32_t(6)));
    poner("SERIE_DESDE", Variant("A"));
    poner("SERIE_HASTA", Variant("B"));
    datos_->Add(Variant(sel), "SELECCION_FACTURAS");

    // The view and the fixture point to the same collection: an invoice an action puts in Datos is
    // seen through datos_, and limpiar removes it for both.
    vista_.datos = datos_;
    vista_.w = std::make_unique<QWidget>();
    vista_.w->setWindowTitle("Mantenimiento de Facturas Recibidas 2003");
    // Shown from the start, so that a hidden window in a recorded reload means the action hid it.
    vista_.w->show();
}

// The window and the collections are let go while the program's globals still exist; the base
// tear-down comes last.
void EntornoLibros::TearDown() {
    vista_.w.reset();
    vista_.filas.clear();
    datos_.reset();
    EntornoPrograma::TearDown();
}

// The one number is stored as both first and last, so the invoice is not a group. The date is day
// 10 of its period: 2003 and period 3 give 2003-03-10, and the zero is left out from period 10 on.
// The period has to be a month.
void EntornoLibros::emitida(const Emitida& f) {
    escritura_->execute(
        "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
        " FECHA, NOMBRE, MARCA_ANUL, MARCA_RECT, MOTIVO_ANUL)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'Cliente', ?, ?, ?)",
        db::positional({int32_t(f.codigo), f.nif, int32_t(f.ejercicio), int32_t(f.periodo),
                        textoONulo(f.serie), int32_t(f.numero), int32_t(f.numero),
                        Variant(std::to_string(f.ejercicio) + (f.periodo < 10 ? "-0" : "-")
                                + std::to_string(f.periodo) + "-10"),
                        textoONulo(f.marcaAnul), textoONulo(f.marcaRect), textoONulo(f.motivo)}));
}

// The date is the same whatever the year and period given, so a test that depends on dates cannot
// use these rows. The series is stored as it is, not turned into a null when empty.
void EntornoLibros::recibida(const Recibida& f) {
    escritura_->execute(
        "INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
        " FECHA, NOMBRE, MARCA_ANUL, MARCA_RECT) VALUES (?, ?, ?, ?, ?, ?, ?, '2003-01-10',"
        " 'Proveedor', ?, ?)",
        db::positional({int32_t(f.codigo), f.nif, int32_t(f.ejercicio), int32_t(f.periodo),
                        f.serie, int32_t(f.numero), int32_t(f.numero), textoONulo(f.marcaAnul),
                        textoONulo(f.marcaRect)}));
}

// The code serves as the rectification number too, so different codes give different numbers. The
// issued invoice is not touched: a test that needs its MARCA_RECT sets it through emitida.
void EntornoLibros::rectificada(int codigo, int codEmitida, const std::string& marcaAnul) {
    escritura_->execute(
        "INSERT INTO RECTIFICADAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, N_RECTIFICACION, SERIE,"
        " COD_EMITIDA, MARCA_ANUL) VALUES (?, ?, 2003, 1, ?, 'RECT', ?, ?)",
        db::positional({int32_t(codigo), Variant(kNIF), int32_t(codigo), int32_t(codEmitida),
                        textoONulo(marcaAnul)}));
}

void EntornoLibros::limpiar() {
    for (const char* t : {"EMITIDAS", "RECIBIDAS", "RECTIFICADAS"})
        escritura_->execute(std::string("DELETE FROM ") + t);
    // The invoices held in Datos go as well, or the next case would start with one whose row was
    // deleted. The taxpayer and the selection stay.
    for (const char* k : {"EMITIDAS", "RECIBIDAS"})
        if (datos_->Exists(k)) datos_->Remove(k);
    cajas_->clear();
}

std::string EntornoLibros::columna(const std::string& tabla, int codigo,
                                   const std::string& campo) {
    // Table and column names cannot be bound as parameters, so they are joined into the text; the
    // code is bound. A missing row gives "(no row)", which a test can tell from a null column.
    auto rs = escritura_->openRecordset("SELECT " + campo + " FROM " + tabla + " WHERE CODIGO = ?",
                                        db::positional({int32_t(codigo)}));
    if (rs.eof()) return "(no row)";
    db::FieldValue v = rs.field(0);
    return v.isNull ? "NULL" : v.text;
}

std::string EntornoLibros::volcado() {
    std::ostringstream s;
    for (const char* t : {"EMITIDAS", "RECIBIDAS", "RECTIFICADAS"}) {
        // Ordering by code makes two dumps of the same data equal as text, whatever order the rows
        // were written in.
        auto rs =
            escritura_->openRecordset(std::string("SELECT * FROM ") + t + " ORDER BY CODIGO");
        for (; !rs.eof(); rs.moveNext()) {
            s << t;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                db::FieldValue v = rs.field(i);
                s << '|' << (v.isNull ? "NULL" : v.text);
            }
            s << '\n';
        }
    }
    return s.str();
}

std::vector<int> EntornoLibros::codigos(const std::string& tabla) {
    std::vector<int> c;
    auto rs = escritura_->openRecordset("SELECT CODIGO FROM " + tabla + " ORDER BY CODIGO");
    for (; !rs.eof(); rs.moveNext()) c.push_back(std::stoi(rs.field(0).text));
    return c;
}

// The book comes back loaded with its inputs but not shown; the caller shows it. Its periods
// repeat those of the selection in Datos.
std::unique_ptr<F_PR_FAC_EMI> EntornoLibros::libro(const std::string& idioma) {
    auto w = std::make_unique<F_PR_FAC_EMI>();
    w->Datos = datos_;
    w->strIdioma = idioma;
    w->lngEjercicio = 2003;
    w->lngPeriodoInicio = 1;
    w->lngPeriodoFin = 6;
    return w;
}

// Rows count from 1, as in the grid.
int EntornoLibros::codigoDeFila(F_PR_FAC_EMI& w, long fila) {
    int32_t c = 0;
    objGestorObjetos->RecuperarValor("CABECERA_EMITIDAS", "CODIGO", c,
                                     *w.objGestorGrid->colFilas()->Item(fila).toCollection());
    return c;
}

std::string EntornoLibros::textoDeFila(F_PR_FAC_EMI& w, long fila, const char* propiedad) {
    std::string t;
    objGestorObjetos->RecuperarValor("CABECERA_EMITIDAS", propiedad, t,
                                     *w.objGestorGrid->colFilas()->Item(fila).toCollection());
    return t;
}

// If no invoice has that code, the row still carries the code but gets no N_INICIO, like a grid
// row whose invoice has been deleted meanwhile.
CollectionPtr EntornoLibros::filaRecibida(int codigo) {
    auto fila = nueva("CABECERA_RECIBIDAS");
    auto rs = escritura_->openRecordset("SELECT N_INICIO FROM RECIBIDAS WHERE CODIGO = ?",
                                        db::positional({int32_t(codigo)}));
    objGestorObjetos->AsignarValor("CABECERA_RECIBIDAS", "CODIGO", Variant(int32_t(codigo)),
                                   *fila);
    if (!rs.eof()) {
        objGestorObjetos->AsignarValor("CABECERA_RECIBIDAS", "N_INICIO",
                                       Variant(int32_t(std::stoi(rs.field(0).text))), *fila);
    }
    return fila;
}
