// Fixture of the book tests.
#include "app/books/tests/libro_fixture.h"

#include <fstream>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include "app/books/libro_facturas.h"
#include "app/books/registro_libros.h"
#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/registro.h"
#include "components/clsGestorGrid.h"
#include "components/gestor_pantallas.h"
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "platform/qt/ui_helpers.h"

namespace fs = std::filesystem;

ObservadorAvance::ObservadorAvance() { qApp->installEventFilter(this); }
ObservadorAvance::~ObservadorAvance() { qApp->removeEventFilter(this); }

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
    std::ofstream(carpeta_ / "kestro.ini")
        << "[PARAMETROS]\nNIF=12345678Z\n[OPCIONES]\nIDIOMA=C\nBASEDATOSESCRITURA=" << escritura
        << "\n";
    strLineaComandos = (carpeta_ / "kestro.ini").string();
    strCarpetaPrograma = carpeta_.string();
    objGestorPantallas = std::make_shared<clsGestorPantallas>();
    ASSERT_TRUE(booInicializarObjetos());

    datos_ = Collection::create();
    auto dec = Collection::create();
    objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant("12345678Z"), *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant("Comercial Demo"), *dec);
    datos_->Add(dec, "DECLARANTE");
    auto sel = Collection::create();
    objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2003)),
                                   *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_DESDE", Variant(int32_t(1)),
                                   *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_HASTA", Variant(int32_t(6)),
                                   *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_DESDE", Variant("A"), *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_HASTA", Variant("B"), *sel);
    datos_->Add(sel, "SELECCION_FACTURAS");
    cajas_ = std::make_unique<ui::ScriptedMessageBoxes>();
}

void EntornoLibro::TearDown() {
    cajas_.reset();
    reiniciarGlobales();
    escritura_.reset();
    std::error_code ec;
    fs::remove_all(carpeta_, ec);
}

void EntornoLibro::enDatos(const char* tipo, int32_t codigo) {
    if (datos_->Exists(tipo)) datos_->Remove(tipo);
    auto e = Collection::create();
    objGestorObjetos->booCrearObjeto(tipo, *e);
    objGestorObjetos->AsignarValor(tipo, "CODIGO", Variant(codigo), *e);
    datos_->Add(e, tipo);
}

int32_t EntornoLibro::codigoDeFila(LibroFacturas& w, long fila) {
    int32_t c = 0;
    objGestorObjetos->RecuperarValor(w.definicion().tipoFila, "CODIGO", c,
                                     *w.objGestorGrid->colFilas()->Item(fila).toCollection());
    return c;
}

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
