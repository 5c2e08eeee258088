// The selection window and its validation, on the repo's local database and a write
// database holding one declarant: load state, validation messages, enabling by book,
// printing without a book to print, Enter as Tab, opening a book and getting control back.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "app/core/F_SEL_FAC.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ValidPantallas.h"
#include "app/core/ctlTextBox.h"
#include "app/core/impresion_libros.h"
#include "platform/qt/ui_helpers.h"
#include "app/core/tests/app_fixture.h"
#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/registro_libros.h"

namespace {

// The period dialog and the book printers, answering as told and noting their calls.
struct LibrosSimulados {
    // One call to the period dialog. push_back({d, i, t}) fills it by position, so the fields must
    // stay in the order of the service's parameters without the parent widget. Datos holds the
    // pointer itself, which lets a test check that the dialog got the window's own collection and
    // not a copy.
    struct Dialogo {
        CollectionPtr Datos;
        std::string strIdioma, strTipoListado;
    };
    std::vector<Dialogo> dialogos;
    std::vector<std::pair<std::string, impresion_libros::Peticion>> impresos;
    // Read at each call of the dialog, so a test may change it after construction. {true, 13, 10}
    // accepts with period 13 and page 10, the numbers that then arrive in the print requests.
    impresion_libros::Periodo respuesta;  // cancelled
    bool emitidasBien = true;
    impresion_libros::Servicios anteriores;

    // Puts the fakes in place of the registered services. The lambdas capture this and write into
    // its vectors, so the object must stay where it was built and live as long as it is
    // registered; the tests keep it as a local variable.
    LibrosSimulados() {
        impresion_libros::Servicios s;
        s.elegirPeriodo = [this](QWidget*, const CollectionPtr& d, const std::string& i,
                                 const std::string& t) {
            dialogos.push_back({d, i, t});
            return respuesta;
        };
        s.imprimirEmitidasRectificadas = [this](const impresion_libros::Peticion& p) {
            impresos.emplace_back("emitidas", p);
            return emitidasBien;
        };
        s.imprimirRecibidas = [this](const impresion_libros::Peticion& p) {
            impresos.emplace_back("recibidas", p);
            return true;
        };
        anteriores = impresion_libros::registrar(std::move(s));
    }
    // Puts the earlier services back, or a later print would call lambdas whose object is gone.
    // Two of these objects alive together have to end in reverse order, as locals of one block do.
    ~LibrosSimulados() { impresion_libros::registrar(anteriores); }
};

// The declarant the window shows. Its NIF must be the one SetUp and abrir give, and the letter
// must fit the number: 12345678 modulo 23 is 14, which is Z.
const char* kDeclarante =
    "INSERT INTO DECLARANTE (NIF, NOMBRE, SIT_TRIB_RES, SIT_TRIB_SIMP) "
    "VALUES ('12345678Z', 'Comercial Prueba', NULL, NULL);";

// SetUp starts the program without opening a window. A test that needs one calls abrir first and
// then works either through the controls, found with hijo, or directly on the selection inside
// Datos, with marca and asignar.
class Seleccion : public EntornoPrograma {
protected:
    // The settings name the declarant that kDeclarante inserts, and the program starts last, once
    // databases and settings exist. A failed ASSERT here keeps the test body from running, so the
    // tests may rely on a started program.
    void SetUp() override {
        EntornoPrograma::SetUp();
        crearBases({}, {kDeclarante});
        ajustes("12345678Z", "C", rutaEscritura_);
        ASSERT_TRUE(iniciar()) << ::testing::PrintToString(cajas_->texts());
        cajas_->clear();
    }
    // The window goes first, while what SetUp built is still there for its destructor.
    void TearDown() override {
        ventana_.reset();
        EntornoPrograma::TearDown();
    }

    // NIF and language are set before show(), so the window already has both when it appears.
    // Called again, it builds the new window and then destroys the former one, so references and
    // child pointers from an earlier call are dead after it.
    F_SEL_FAC& abrir(const std::string& idioma = "C") {
        ventana_ = std::make_unique<F_SEL_FAC>();
        ventana_->strNifDeclarante("12345678Z");
        ventana_->strIdioma(idioma);
        ventana_->show();
        return *ventana_;
    }
    // Finds a child by object name and type; a child of that name but another class counts as
    // missing. The EXPECT notes the missing name without ending the test, and the null pointer is
    // still returned to the caller.
    template <class W> W* hijo(const char* nombre) {
        W* w = ventana_->findChild<W*>(nombre);
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    Collection& seleccion() { return *ventana_->Datos->Item("SELECCION_FACTURAS").toCollection(); }
    // Reads text properties, the series and period descriptions as well as the marks. The result
    // stays empty when nothing is written to v, so a value that does not arrive shows as a failed
    // comparison.
    std::string marca(const char* propiedad) {
        std::string v;
        objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", propiedad, v, seleccion());
        return v;
    }
    // Writes past the controls, which makes values possible that the window does not offer, such
    // as year 2005 when cbo_0 holds 2003 and 2004.
    void asignar(const char* propiedad, const Variant& valor) {
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", propiedad, valor, seleccion());
    }
    static std::string err(long n, const std::string& idioma = "C") {
        return strObtenerMensaje("ERR", n, idioma);
    }

    std::unique_ptr<F_SEL_FAC> ventana_;
};

TEST_F(Seleccion, CargaEnCastellano) {
    F_SEL_FAC& w = abrir("C");
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(w.windowTitle().toStdString(), "Libros Registro de Facturas");
    EXPECT_FALSE(w.booTerminado());

    // The issued book chosen and bold, the others not; the series range enabled.
    auto opt0 = hijo<QRadioButton>("opt_0");
    EXPECT_TRUE(opt0->isChecked());
    EXPECT_TRUE(opt0->font().bold());
    for (const char* n : {"opt_1", "opt_2"}) {
        EXPECT_FALSE(hijo<QRadioButton>(n)->isChecked()) << n;
        EXPECT_FALSE(hijo<QRadioButton>(n)->font().bold()) << n;
    }
    EXPECT_TRUE(hijo<QGroupBox>("fra_2")->isEnabled());
    EXPECT_TRUE(hijo<ctlTextBox>("Txt_0")->Enabled());
    EXPECT_TRUE(hijo<ctlTextBox>("Txt_1")->Enabled());
    EXPECT_EQ(hijo<ctlTextBox>("Txt_0")->strFormato(), "TEXTO");

    // Years 2003 and 2004 with 2004 chosen; the twelve months in Spanish, first to last.
    auto cbo0 = hijo<QComboBox>("cbo_0");
    ASSERT_EQ(cbo0->count(), 2);
    EXPECT_EQ(cbo0->itemText(0), "2003");
    EXPECT_EQ(cbo0->itemText(1), "2004");
    EXPECT_EQ(cbo0->currentIndex(), 1);
    CollectionPtr periodos = colListas->Item("PERIODOS").toCollection();
    ASSERT_EQ(periodos->Count(), 13);
    for (const char* n : {"cbo_1", "cbo_2"}) {
        auto c = hijo<QComboBox>(n);
        ASSERT_EQ(c->count(), 12) << n;
        for (int i = 0; i < 12; ++i) {
            // The combo counts from 0 and the collection from 1, so row 0 is compared with element
            // 1 and row 11 with element 12; element 13 of the list has no row in the combos.
            EXPECT_EQ(c->itemText(i).toStdString(),
                      periodos->collectionAt(i + 1)->Item("DES_CAS").toString());
        }
    }
    EXPECT_EQ(hijo<QComboBox>("cbo_1")->currentText(), "Enero");
    EXPECT_EQ(hijo<QComboBox>("cbo_2")->currentText(), "Diciembre");

    // The declarant shown; the two instances in Datos, the marks as the load set them.
    EXPECT_EQ(hijo<QLabel>("lblDat_0")->text(), "12345678Z");
    EXPECT_EQ(hijo<QLabel>("lblDat_1")->text(), "Comercial Prueba");
    EXPECT_FALSE(hijo<QLabel>("lblDat_2")->isHidden());
    EXPECT_TRUE(hijo<QLabel>("lblDat_3")->isHidden());
    ASSERT_EQ(w.Datos->Count(), 2);
    EXPECT_TRUE(w.Datos->Exists("DECLARANTE"));
    EXPECT_TRUE(w.Datos->Exists("SELECCION_FACTURAS"));
    EXPECT_EQ(marca("MARCA_EMITIDAS"), "S");
    EXPECT_EQ(marca("MARCA_RECIBIDAS"), "N");
    EXPECT_EQ(marca("MARCA_RECTIFICADAS"), "N");
    // Captions lose their marks.
    EXPECT_EQ(hijo<QPushButton>("Cmd_0")->text(), "Salir");
    EXPECT_EQ(hijo<QCheckBox>("chk_0")->text(), "Todas");
}

TEST_F(Seleccion, CargaEnEuskera) {
    abrir("E");
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    CollectionPtr periodos = colListas->Item("PERIODOS").toCollection();
    auto cbo1 = hijo<QComboBox>("cbo_1");
    ASSERT_EQ(cbo1->count(), 12);
    EXPECT_EQ(cbo1->itemText(0).toStdString(),
              periodos->collectionAt(1)->Item("DES_EUS").toString());
    EXPECT_TRUE(hijo<QLabel>("lblDat_2")->isHidden());
    EXPECT_FALSE(hijo<QLabel>("lblDat_3")->isHidden());
    EXPECT_EQ(hijo<QPushButton>("Cmd_0")->text(), "Irten");
}

TEST_F(Seleccion, ElBotonDeImprimirNoLlevaLaFiguraDeGuardar) {
    abrir("C");
    auto imprimir = hijo<QPushButton>("Cmd_2");
    // Without this a missing icon would pass: a null picture differs from both pictures of saving.
    ASSERT_FALSE(imprimir->icon().isNull());
    const QImage propia = imprimir->icon().pixmap(16, 16).toImage();
    // The style's pictures of saving: a disk, a floppy drive.
    for (QStyle::StandardPixmap guardar : {QStyle::SP_DialogSaveButton, QStyle::SP_DriveFDIcon})
        EXPECT_NE(propia, imprimir->style()->standardIcon(guardar).pixmap(16, 16).toImage());
}

TEST_F(Seleccion, LosMensajesEstanEnLosDosIdiomas) {
    for (const char* idioma : {"C", "E"}) {
        for (long n : {10, 11, 12, 13}) EXPECT_FALSE(err(n, idioma).empty()) << n << idioma;
        EXPECT_FALSE(strObtenerMensaje("PAN", 16, idioma).empty()) << idioma;
        EXPECT_NE(err(10, "C"), err(10, "E"));
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(Seleccion, ValidacionEnOrden) {
    F_SEL_FAC& w = abrir();
    // One selection and the messages it must bring, in order. A row sets the eight properties the
    // loop writes, so no row inherits a value from the one before.
    struct Caso {
        const char* nombre;
        const char *emitidas, *recibidas, *rectificadas;
        int32_t ejercicio, desde, hasta;
        const char *serieDesde, *serieHasta;
        std::vector<long> mensajes;
    };
    // The rows with several numbers show that the validation goes on after a failure: no book with
    // 2002 gives 10 and then 11. Series compare as text: "10" to "9" passes because 1 sorts before
    // 9, while "a" to "B" fails because lower case sorts after upper case. A lower-case n is not
    // read as the N of an unchosen book, so that row counts as having one.
    const std::vector<Caso> casos = {
        {"todo correcto", "S", "N", "N", 2004, 1, 12, "", "", {}},
        {"2003 vale", "N", "S", "N", 2003, 1, 12, "", "", {}},
        {"ejercicio 2005", "S", "N", "N", 2005, 1, 12, "", "", {11}},
        {"periodos iguales", "S", "N", "N", 2004, 5, 5, "", "", {}},
        {"hasta antes que desde", "S", "N", "N", 2004, 6, 5, "", "", {12}},
        {"series B a A", "S", "N", "N", 2004, 1, 12, "B", "A", {13}},
        {"series 10 a 9 como texto", "S", "N", "N", 2004, 1, 12, "10", "9", {}},
        {"minúscula tras mayúscula", "S", "N", "N", 2004, 1, 12, "a", "B", {13}},
        // A blank end of the series range is no limit.
        {"hasta vacía", "S", "N", "N", 2004, 1, 12, "A", "", {}},
        {"desde vacía", "S", "N", "N", 2004, 1, 12, "", "A", {}},
        {"hasta de blancos", "S", "N", "N", 2004, 1, 12, "A", "  ", {}},
        {"series iguales", "S", "N", "N", 2004, 1, 12, "B", "B", {}},
        {"ningún libro y año fuera", "N", "N", "N", 2002, 1, 12, "", "", {10, 11}},
        {"marca n minúscula", "n", "N", "N", 2004, 1, 12, "", "", {}},
        {"las cuatro", "N", "N", "N", 2005, 12, 1, "B", "A", {10, 11, 12, 13}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        asignar("MARCA_EMITIDAS", Variant(std::string(c.emitidas)));
        asignar("MARCA_RECIBIDAS", Variant(std::string(c.recibidas)));
        asignar("MARCA_RECTIFICADAS", Variant(std::string(c.rectificadas)));
        asignar("EJERCICIO", Variant(c.ejercicio));
        asignar("PERIODO_DESDE", Variant(c.desde));
        asignar("PERIODO_HASTA", Variant(c.hasta));
        asignar("SERIE_DESDE", Variant(std::string(c.serieDesde)));
        asignar("SERIE_HASTA", Variant(std::string(c.serieHasta)));
        cajas_->clear();
        EXPECT_EQ(booValidar_F_SEL_FAC(w, *w.Datos), c.mensajes.empty());
        std::vector<std::string> esperados;
        for (long n : c.mensajes) esperados.push_back(err(n));
        EXPECT_EQ(cajas_->texts(), esperados);
        for (const auto& s : cajas_->shown()) {
            EXPECT_EQ(s.title, "Libros Registro de Facturas");
            EXPECT_EQ(s.style & 0x70, int(ui::Information));
        }
    }
    // The validation writes nothing.
    EXPECT_EQ(marca("SERIE_DESDE"), "B");
}

TEST_F(Seleccion, ValidarNIFSinCerosALaIzquierda) {
    // The control letter is that of the number modulo 23: 23 gives 0, which is T, while A belongs
    // to 3. The number must pass with two digits and come back without zeros added in front.
    std::string nif = "23T";
    EXPECT_TRUE(booValidarNIF(nif));
    EXPECT_EQ(nif, "23T");
    EXPECT_FALSE(booValidarNIF("23A"));
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(Seleccion, RecibidasDeshabilitaLasSeriesPeroSeSiguenValidando) {
    F_SEL_FAC& w = abrir();
    hijo<ctlTextBox>("Txt_0")->Text("B");
    hijo<ctlTextBox>("Txt_1")->Text("A");
    hijo<QRadioButton>("opt_1")->click();
    EXPECT_TRUE(hijo<QRadioButton>("opt_1")->font().bold());
    EXPECT_FALSE(hijo<QRadioButton>("opt_0")->font().bold());
    EXPECT_FALSE(hijo<QGroupBox>("fra_2")->isEnabled());
    EXPECT_FALSE(hijo<ctlTextBox>("Txt_0")->Enabled());
    EXPECT_EQ(hijo<ctlTextBox>("Txt_0")->Text(), "B");
    EXPECT_TRUE(hijo<QComboBox>("cbo_1")->isEnabled());

    // Accepting copies the controls to Datos before it validates, the disabled series boxes
    // included. That is why message 13 appears although the series range is disabled, and why
    // marks and series are found in the selection after the refusal.
    hijo<QPushButton>("Cmd_1")->click();
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{err(13)});
    EXPECT_EQ(marca("MARCA_EMITIDAS"), "N");
    EXPECT_EQ(marca("MARCA_RECIBIDAS"), "S");
    EXPECT_EQ(marca("SERIE_DESDE"), "B");
    EXPECT_EQ(marca("SERIE_HASTA"), "A");
    EXPECT_TRUE(w.isVisible());

    // Back to issued: the range is enabled again with what it held.
    hijo<QRadioButton>("opt_0")->click();
    EXPECT_TRUE(hijo<QGroupBox>("fra_2")->isEnabled());
    EXPECT_TRUE(hijo<ctlTextBox>("Txt_0")->Enabled());
    EXPECT_EQ(hijo<ctlTextBox>("Txt_1")->Text(), "A");
}

TEST_F(Seleccion, AceptarConPeriodosAlReves) {
    F_SEL_FAC& w = abrir();
    // Combo positions count from 0: 5 is June and 2 is March, stored as periods 6 and 3, so the
    // range runs backwards and message 12 follows.
    hijo<QComboBox>("cbo_1")->setCurrentIndex(5);
    hijo<QComboBox>("cbo_2")->setCurrentIndex(2);
    EXPECT_FALSE(w.booAceptar());
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{err(12)});
    EXPECT_TRUE(w.isVisible());
    int32_t desde = 0, hasta = 0;
    objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "PERIODO_DESDE", desde, seleccion());
    objGestorObjetos->RecuperarValor("SELECCION_FACTURAS", "PERIODO_HASTA", hasta, seleccion());
    EXPECT_EQ(desde, 6);
    EXPECT_EQ(hasta, 3);
    EXPECT_EQ(marca("DESC_PERIODO_DESDE"), "Junio");
    EXPECT_EQ(marca("DESC_PERIODO_HASTA"), "Marzo");
    EXPECT_EQ(hijo<QComboBox>("cbo_1")->currentIndex(), 5);
}

// The three books opened with the selection's Datos.
TEST_F(Seleccion, AbreLosLibrosConstruidosYVuelve) {
    registrarLibros();
    struct Caso {
        const char* opcion;
        const char* ventana;
    };
    for (const Caso& c : {Caso{"opt_0", "F_PR_FAC_EMI"}, Caso{"opt_1", "F_PR_FAC_REC"},
                          Caso{"opt_2", "F_PR_FAC_RTF"}}) {
        SCOPED_TRACE(c.ventana);
        F_SEL_FAC& w = abrir();
        hijo<QRadioButton>(c.opcion)->click();
        hijo<ctlTextBox>("Txt_0")->Text("A");
        hijo<ctlTextBox>("Txt_1")->Text("B");
        bool visto = false;
        // The book loads its grid letting events run: it is closed from its own exit button
        // once the load has ended.
        QTimer espera;
        // booAceptar comes back once the book is closed, so the test cannot act between opening
        // and closing. The timer does it from inside, firing at 20 ms steps while the book's
        // events run.
        espera.setInterval(20);
        QObject::connect(&espera, &QTimer::timeout, [&] {
            LibroFacturas* libro = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (t->objectName() == c.ventana && t->isVisible()) {
                    libro = qobject_cast<LibroFacturas*>(t);
                }
            }
            // No book yet, or one still loading under the wait cursor: return and let the next
            // tick try again.
            if (!libro || ui::WaitCursor::depth() > 0) return;
            espera.stop();
            visto = true;
            EXPECT_FALSE(w.isVisible());
            // Same pointer, not just equal contents: the book works on the selection's own
            // collection. That is why the two instances are checked again after it closes, since
            // one removed by the book would be missing in the window.
            EXPECT_EQ(libro->Datos.get(), w.Datos.get());
            EXPECT_EQ(libro->lngEjercicio, 2004);
            EXPECT_EQ(libro->lngPeriodoInicio, 1);
            EXPECT_EQ(libro->lngPeriodoFin, 12);
            auto salir = libro->findChild<QPushButton*>("Cmd_0");
            ASSERT_NE(salir, nullptr);
            salir->click();
        });
        espera.start();
        EXPECT_TRUE(w.booAceptar()) << ::testing::PrintToString(cajas_->texts());
        EXPECT_TRUE(visto);
        EXPECT_TRUE(w.isVisible());
        if (std::string(c.ventana) == "F_PR_FAC_EMI") {
            EXPECT_EQ(marca("SERIE_DESDE"), "A");
        }
        EXPECT_TRUE(w.Datos->Exists("DECLARANTE"));
        EXPECT_TRUE(w.Datos->Exists("SELECCION_FACTURAS"));
    }
}

TEST_F(Seleccion, ImprimirRectificadasSinTodas) {
    F_SEL_FAC& w = abrir();
    hijo<QRadioButton>("opt_2")->click();
    // Even a selection that would not validate: nothing is checked.
    hijo<QComboBox>("cbo_1")->setCurrentIndex(5);
    hijo<QComboBox>("cbo_2")->setCurrentIndex(2);
    // Printing answers true although no book came out: the rectifying choice alone has none to
    // print, and message PAN 16 says so. June to March would bring message 12 if the selection
    // were validated.
    EXPECT_TRUE(w.booImprimirListados());
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].text, strObtenerMensaje("PAN", 16, "C"));
    EXPECT_EQ(cajas_->shown()[0].title, "Libros Registro de Facturas");
    EXPECT_EQ(cajas_->shown()[0].style & 0x70, int(ui::Information));
}

TEST_F(Seleccion, ImprimirValidaYPreguntaElPeriodo) {
    F_SEL_FAC& w = abrir();
    // With "Todas" the rectifying choice prints too: the selection is validated first.
    hijo<QRadioButton>("opt_2")->click();
    hijo<QCheckBox>("chk_0")->setChecked(true);
    hijo<QComboBox>("cbo_1")->setCurrentIndex(5);
    hijo<QComboBox>("cbo_2")->setCurrentIndex(2);
    EXPECT_FALSE(w.booImprimirListados());
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{err(12)});

    // A valid choice reaches the period dialog; cancelled, it prints nothing and is no
    // failure. The window stays visible.
    hijo<QComboBox>("cbo_2")->setCurrentIndex(11);
    cajas_->clear();
    LibrosSimulados libros;
    EXPECT_TRUE(w.booImprimirListados());
    EXPECT_TRUE(cajas_->shown().empty());
    ASSERT_EQ(libros.dialogos.size(), 1u);
    EXPECT_EQ(libros.dialogos[0].Datos, w.Datos);
    EXPECT_EQ(libros.dialogos[0].strIdioma, "C");
    EXPECT_EQ(libros.dialogos[0].strTipoListado, "MENSUAL");
    EXPECT_TRUE(libros.impresos.empty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Seleccion, TodasImprimeAmbosLibrosDesdeLaMismaPagina) {
    F_SEL_FAC& w = abrir("E");
    hijo<QRadioButton>("opt_1")->click();
    // With chk_0 set the chosen option no longer limits the print: the received book is chosen,
    // and still the issued one prints as well, and first.
    hijo<QCheckBox>("chk_0")->setChecked(true);
    LibrosSimulados libros;
    libros.respuesta = {true, 13, 10};
    EXPECT_TRUE(w.booImprimirListados());
    ASSERT_EQ(libros.impresos.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(libros.impresos[i].second.lngPagina, 10);
        EXPECT_EQ(libros.impresos[i].second.lngPeriodo, 13);
        EXPECT_EQ(libros.impresos[i].second.strIdioma, "E");
        EXPECT_EQ(libros.impresos[i].second.Datos, w.Datos);
    }
    EXPECT_EQ(libros.impresos[0].first, "emitidas");
    EXPECT_EQ(libros.impresos[1].first, "recibidas");
    // Both go into one document, whose box names the print of both books.
    ASSERT_TRUE(libros.impresos[0].second.documento);
    EXPECT_EQ(libros.impresos[0].second.documento, libros.impresos[1].second.documento);
    EXPECT_EQ(libros.impresos[0].second.documento->titulo(), 60);

    // One book alone: a document of its own, titled as the book.
    libros.impresos.clear();
    hijo<QCheckBox>("chk_0")->setChecked(false);
    EXPECT_TRUE(w.booImprimirListados());
    ASSERT_EQ(libros.impresos.size(), 1u);
    ASSERT_TRUE(libros.impresos[0].second.documento);
    EXPECT_EQ(libros.impresos[0].second.documento->titulo(), 0);
    hijo<QCheckBox>("chk_0")->setChecked(true);

    // The received book follows only an issued book that printed whole.
    libros.impresos.clear();
    libros.emitidasBien = false;
    // The issued printer notes its call and answers false; that answer stops the received book and
    // becomes the result of the whole print.
    EXPECT_FALSE(w.booImprimirListados());
    ASSERT_EQ(libros.impresos.size(), 1u);
    EXPECT_EQ(libros.impresos[0].first, "emitidas");
}

TEST_F(Seleccion, SinLibrosRegistradosImprimirFallaConSuCaja) {
    F_SEL_FAC& w = abrir();
    // Services without a function in them: printing must notice it and answer false. The title of
    // the box is the method's name here, not the window title of the other messages.
    const impresion_libros::Servicios antes = impresion_libros::registrar({});
    EXPECT_FALSE(w.booImprimirListados());
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].title, "booImprimirListados");
    impresion_libros::registrar(antes);
}

TEST_F(Seleccion, EnterPasaAlControlSiguiente) {
    F_SEL_FAC& w = abrir();
    // Activation set directly and events processed until it holds: offscreen windows give
    // no activation of their own to wait for.
    QApplication::setActiveWindow(&w);
    // At most 200 rounds of up to 10 ms, about two seconds, so a window that does not activate
    // ends in the ASSERT and not in an endless wait.
    for (int i = 0; i < 200 && QApplication::activeWindow() != &w; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(QApplication::activeWindow(), &w);
    auto txt0 = hijo<ctlTextBox>("Txt_0");
    auto txt1 = hijo<ctlTextBox>("Txt_1");
    txt0->Enfocar();
    QTest::keyClicks(QApplication::focusWidget(), "A");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(txt1->txt()));
    EXPECT_EQ(txt0->Text(), "A");
    auto cbo0 = hijo<QComboBox>("cbo_0");
    cbo0->setFocus();
    QTest::keyClick(cbo0, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(hijo<QComboBox>("cbo_1")));
    // Enter on a button moves on too, without pressing it.
    auto cmd1 = hijo<QPushButton>("Cmd_1");
    cmd1->setFocus();
    QTest::keyClick(cmd1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(hijo<QPushButton>("Cmd_0")));
    EXPECT_TRUE(cajas_->shown().empty());
    EXPECT_FALSE(w.booTerminado());
}

TEST_F(Seleccion, SalirTerminaLaVentana) {
    F_SEL_FAC& w = abrir();
    // Leaving ends and hides the window but does not destroy it: ventana_ still owns the object,
    // so it can be asked afterwards.
    hijo<QPushButton>("Cmd_0")->click();
    EXPECT_TRUE(w.booTerminado());
    EXPECT_FALSE(w.isVisible());
}

}  // namespace
