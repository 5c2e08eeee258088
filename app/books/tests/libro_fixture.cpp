// Fixture of the book tests.
#include "app/books/tests/libro_fixture.h"

#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/F_PR_FAC_REC.h"
#include "app/books/libro_facturas.h"
#include "app/books/registro_libros.h"
#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/registro.h"
#include "app/editors/editor_factura.h"
#include "components/clsGestorGrid.h"
#include "components/gestor_pantallas.h"
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "platform/qt/ui_helpers.h"

namespace fs = std::filesystem;

namespace {

// Each instantiation has the exact signature of the crear pointer, and the returned unique_ptr
// converts to one of the base class.
template <class L> std::unique_ptr<LibroFacturas> nuevo() { return std::make_unique<L>(); }

}  // namespace

// Built on the first call and kept until the program ends, so that the pointers in ambosLibros and
// def_ stay valid. The placeholders of insercion stand in the order code, month, number, number,
// which guardarFactura relies on for both books.
const LibroDePrueba& libroEmitidas() {
    static const LibroDePrueba l{
        .nombre = "issued",
        .crear = nuevo<F_PR_FAC_EMI>,
        .insercion =
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NOMBRE) VALUES (?, '12345678Z', 2003, ?, 'A', ?, ?, '2003-01-10',"
            " 'Cliente')",
        .clave = "EMITIDAS",
        .otraClave = "RECIBIDAS",
        .turnoMensajes = true,
        .relojRecarga = 1,
        .accionesFila = {3, 4, 5, 6, 8},
        .sinBoton = 9,
        .tipoTotales = 1,
        .cargasTrasTotales = 0,
        .impresoraDePrueba = true,
        .editor = "F_EMI_NUEVA",
        .tipoEditor = "EMITIDAS",
        .base = "BASE_IMP_4",
        .nueva = 7,
        .modificar = 6,
        .copia = 8,
        .altas = 1,
    };
    return l;
}

// The buttons nueva and modificar are 6 and 5 here against 7 and 6 in the issued book, while copia
// is 8 in both, so shared tests have to take the indices from the table. The series REC lies
// outside the fixture's A to B range, which this book does not apply.
const LibroDePrueba& libroRecibidas() {
    static const LibroDePrueba l{
        .nombre = "received",
        .crear = nuevo<F_PR_FAC_REC>,
        .insercion =
            "INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NOMBRE, DED_BASE_IMP_4) VALUES (?, '12345678Z', 2003, ?, 'REC', ?, ?,"
            " '2003-01-10', 'Proveedor', 1000000)",
        .clave = "RECIBIDAS",
        .otraClave = "EMITIDAS",
        .turnoMensajes = false,
        .relojRecarga = 0,
        .accionesFila = {3, 4, 5, 8},
        .sinBoton = 7,
        .tipoTotales = 2,
        .cargasTrasTotales = 1,
        .impresoraDePrueba = false,
        .editor = "F_RECIB_NUEVA",
        .tipoEditor = "RECIBIDAS",
        .base = "DED_BASE_IMP_4",
        .nueva = 6,
        .modificar = 5,
        .copia = 8,
        .altas = 2,  // continuous entry: two invoices
    };
    return l;
}

std::vector<const LibroDePrueba*> ambosLibros() { return {&libroEmitidas(), &libroRecibidas()}; }

// Filtering at the application catches progress windows that the book creates itself and that a
// test has no pointer to beforehand.
ObservadorAvance::ObservadorAvance() { qApp->installEventFilter(this); }
ObservadorAvance::~ObservadorAvance() { qApp->removeEventFilter(this); }

// Only records, and returns false so that each event still reaches its window. A later progress
// window overwrites what an earlier one left, except for the count, and titulo stays empty until
// one has been hidden.
bool ObservadorAvance::eventFilter(QObject* o, QEvent* e) {
    auto* a = qobject_cast<F_AVANCE*>(o);
    if (a && e->type() == QEvent::Show) {
        ++mostrados;
        relojAlMostrar = ui::WaitCursor::depth();
        // The progress window's own timer moves the bar while the grid loads.
        autoIncremento = a->booAutoIncremento && a->booAutoReverse && a->lngMaximo == 40;
    }
    // Read as it closes: the window takes its texts once it is shown.
    if (a && e->type() == QEvent::Hide) titulo = a->lblTitulo()->text().toStdString();
    return false;
}

void EntornoLibro::SetUp() {
    testApplication();
    registrarLibros();
    // Process id and counter keep parallel runs and the tests of one run apart: process 4711 uses
    // kestro_books_4711_1, then kestro_books_4711_2. A folder left by an earlier process with the
    // same id is cleared first.
    carpeta_ = fs::temp_directory_path()
               / ("kestro_books_" + std::to_string(getpid()) + "_" + std::to_string(++n_));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
    prueba::crearBDDesdeDatos((carpeta_ / "ZORP_BDL.MDB").string(), "local");
    std::string escritura = (carpeta_ / "Libros.mdb").string();
    prueba::crearBDDesdeDatos(escritura, "write");
    escritura_ = db::Database::open(escritura);
    escritura_->execute(
        "INSERT INTO DECLARANTE (NIF, NOMBRE) VALUES "
        "('12345678Z', 'Comercial Demo, S.L.')");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before start-up.
    std::ofstream(carpeta_ / "kestro.ini")
        << "[PARAMETROS]\nNIF=12345678Z\n[OPCIONES]\nIDIOMA=C\nBASEDATOSESCRITURA=" << escritura
        << "\n";
    strLineaComandos = (carpeta_ / "kestro.ini").string();
    strCarpetaPrograma = carpeta_.string();
    objGestorPantallas = std::make_shared<clsGestorPantallas>();
    // A failure here ends SetUp and GoogleTest skips the test body, but TearDown still runs, with
    // datos_ and cajas_ still null.
    ASSERT_TRUE(booInicializarObjetos());

    datos_ = Collection::create();
    auto dec = Collection::create();
    objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant("12345678Z"), *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant("Comercial Demo"), *dec);
    datos_->Add(dec, "DECLARANTE");
    auto sel = Collection::create();
    objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
    // The row counts in the tests rest on this year, months 1 to 6 and series A to B. preparar
    // sets the same year and months on the book, so change both together.
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2003)),
                                   *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_DESDE", Variant(int32_t(1)),
                                   *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_HASTA", Variant(int32_t(6)),
                                   *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_DESDE", Variant("A"), *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_HASTA", Variant("B"), *sel);
    datos_->Add(sel, "SELECCION_FACTURAS");
    // Comes last, so that the boxes the tests count are those of the book and not of start-up.
    cajas_ = std::make_unique<ui::ScriptedMessageBoxes>();
}

void EntornoLibro::TearDown() {
    cajas_.reset();
    reiniciarGlobales();
    escritura_.reset();
    std::error_code ec;
    // Runs after the fixture's write connection is released. With the error code the call does not
    // throw, so a folder that cannot be deleted does not fail the test.
    fs::remove_all(carpeta_, ec);
}

// Replaces an instance already under that key, so Datos ends with the new one alone.
void EntornoLibro::enDatos(const char* tipo, int32_t codigo) {
    if (datos_->Exists(tipo)) datos_->Remove(tipo);
    auto e = Collection::create();
    objGestorObjetos->booCrearObjeto(tipo, *e);
    objGestorObjetos->AsignarValor(tipo, "CODIGO", Variant(codigo), *e);
    datos_->Add(e, tipo);
}

// Reads the grid's row collection, not the visible cells. Rows count from 1, and the code stays 0
// if no value is filled in, which matches none of the invoices the tests store.
int32_t EntornoLibro::codigoDeFila(LibroFacturas& w, long fila) {
    int32_t c = 0;
    objGestorObjetos->RecuperarValor(w.definicion().tipoFila, "CODIGO", c,
                                     *w.objGestorGrid->colFilas()->Item(fila).toCollection());
    return c;
}

// Hidden top-level widgets are listed too, so 0 means that the progress windows have been
// destroyed.
int EntornoLibro::avancesVivos() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<F_AVANCE*>(w)) ++n;
    return n;
}

void EntornoLibro::preparar(LibroFacturas& w, const std::string& idioma) {
    w.Datos = datos_;
    w.strIdioma = idioma;
    w.lngEjercicio = 2003;
    w.lngPeriodoInicio = 1;
    w.lngPeriodoFin = 6;
}

std::unique_ptr<LibroFacturas> EntornoLibro::crearLibro(const LibroDePrueba& l,
                                                        const std::string& idioma) {
    auto w = l.crear();
    preparar(*w, idioma);
    return w;
}

void EntornoLibro::guardarFactura(const LibroDePrueba& l, int codigo, int periodo, int numero) {
    escritura_->execute(l.insercion, db::positional({int32_t(codigo), int32_t(periodo),
                                                     int32_t(numero), int32_t(numero)}));
}

// Has to run before escribir and accion, which dereference def_ and libro_. It keeps the address
// of the description, not a copy.
void LibroConEditor::abrirLibro(const LibroDePrueba& l) {
    def_ = &l;
    libroOculto_ = false;
    libro_ = crearLibro(l);
    libro_->show();
    QApplication::processEvents();
}

void LibroConEditor::escribir(EditorFactura& e, const std::string& propiedad,
                              const std::string& v) {
    EditorDesdeLibro<EditorFactura>::escribir(e, def_->editor, def_->tipoEditor, propiedad, v);
}

bool LibroConEditor::accion(const std::function<void(EditorFactura&)>& enEditor, int boton) {
    bool suyo = false;
    const bool abierto = EditorDesdeLibro<EditorFactura>::accion(
        *libro_, libroOculto_,
        [&](EditorFactura& e) {
            // The std::string makes this a comparison of text, not of two pointers. The callback
            // runs even in another editor; the result then is false.
            suyo = e.metaObject()->className() == std::string(def_->editor);
            enEditor(e);
        },
        [&] {
            if (boton < 0)
                libro_->grid_DblClick();
            else
                libro_->Cmd[size_t(boton)]->click();
        });
    return abierto && suyo;
}
