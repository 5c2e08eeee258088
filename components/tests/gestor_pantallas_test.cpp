// Screen manager tests, headless: a window bound through definitions in a real temporary
// database, copies both ways, control operations, captions and the pick dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "components/gestor_pantallas.h"
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "platform/collection.h"
#include "platform/error.h"
#include "platform/msgbox.h"

namespace {

// Binding rows loaded into a fresh database let the manager match each widget by its object name
// with a property of a named data object. The fixture then builds a window whose control names
// equal the CONTROL column, plus a collection of data objects. Tests push values from the
// collection to the widgets and back, or act on a widget through its object and property names.
// Amount formatting and the list dialog are exercised apart, with no database.
const char* kPantallas = R"SQL(
INSERT INTO PANTALLAS (PANTALLA, TXT_CAS, TXT_EUS) VALUES
    ('F_PRUEBA', 'Ventana de prueba', 'Proba leihoa'), ('MDI', NULL, NULL);
INSERT INTO PANTALLAS_TEXTOS (PANTALLA, CONTROL, TXT_CAS, TXT_EUS) VALUES
    ('F_PRUEBA', 'Cmd_0', 'Salir', 'Irten');
INSERT INTO PANTALLAS_CONTROLES (PANTALLA, CONTROL, OBJETO, PROPIEDAD, FORMATO, LONGITUD,
    DIGITOS, DECIMALES, SIGNO, MAYUSCULAS, CARACTERES, OTROS, ALINEACION) VALUES
    ('F_PRUEBA', 'Txt_0', 'FACTURA', 'NIF', 'TEXTO', 9, NULL, NULL, NULL, 'S', 'AD', NULL, NULL),
    ('F_PRUEBA', 'Txt_1', 'FACTURA', 'BASE', 'IMPORTE', 14, 12, 2, 'S', NULL, NULL, NULL, NULL),
    ('F_PRUEBA', 'Txt_2', 'FACTURA', 'NUMERO', 'NUMERO', 6, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL),
    ('F_PRUEBA', 'Txt_3', 'FACTURA', 'FECHA', 'FECHA', 10, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL),
    ('F_PRUEBA', 'optMensual', 'FACTURA', 'MENSUAL', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL),
    ('F_PRUEBA', 'chkActiva', 'FACTURA', 'ACTIVA', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL, NULL),
    ('F_PRUEBA', 'Txt_4', 'OTRO', 'NOMBRE', 'TEXTO', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
     NULL);
)SQL";

class GestorPantallasTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        // The scripts run in order: the schema creates the tables that the inserts fill.
        auto local = prueba::crearBD(
            carpeta_.fichero("local.db"),
            {prueba::leerFichero(std::string(KESTRO_DATA_DIR) + "/local/00_schema_components.sql"),
             kPantallas});
        prueba::LectorBD lector(local);
        // A fatal failure here ends SetUp and gtest skips the test body, so no test runs with an
        // empty manager.
        ASSERT_TRUE(gestor_.booCargarGestorPantallas(lector));

        ventana_.setObjectName("F_PRUEBA");
        // The trailing underscore is the data mark in a caption. The title and Cmd_0 have rows
        // with texts and get replaced; optMensual and lbl_1 have none and only lose the mark.
        ventana_.setWindowTitle("Prueba_");
        // The position in txt_ equals the number in the name, so txt_[3] is Txt_3, bound to FECHA.
        for (int i = 0; i <= 4; ++i) {
            auto t = new QLineEdit(&ventana_);
            t->setObjectName(QString("Txt_%1").arg(i));
            txt_.push_back(t);
        }
        opt_ = new QRadioButton("Mensual_", &ventana_);
        opt_->setObjectName("optMensual");
        chk_ = new QCheckBox(&ventana_);
        chk_->setObjectName("chkActiva");
        auto cmd = new QPushButton("Salir_", &ventana_);
        cmd->setObjectName("Cmd_0");
        lbl_ = new QLabel("Ejercicio:_", &ventana_);
        lbl_->setObjectName("lbl_1");

        // The properties cover several representations: a date kept as text, one yes/no kept as
        // "S" or "N" and another kept as a bool.
        factura_ = Collection::create();
        factura_->Add(Variant(std::string("")), "NIF");
        factura_->Add(Variant(Currency()), "BASE");
        factura_->Add(Variant(int32_t(0)), "NUMERO");
        factura_->Add(Variant(std::string("")), "FECHA");
        factura_->Add(Variant(std::string("N")), "MENSUAL");
        factura_->Add(Variant(false), "ACTIVA");
        // The entry shares the collection that factura_ points to, so a change made through either
        // is seen by the other.
        datos_.Add(Variant(factura_), "FACTURA");
    }

    prueba::CarpetaTemporal carpeta_;
    clsGestorPantallas gestor_;
    std::unique_ptr<QWidget> ventanaPropia_;
    // A QWidget needs a live QApplication, and member initializers run before SetUp, so the comma
    // expression creates the application first. ventanaPropia_ must stay declared above this
    // member, because the initializer assigns to it.
    QWidget& ventana_ = *(ventanaPropia_ = (testApplication(), std::make_unique<QWidget>()));
    // These pointers do not own: the window is the parent and deletes its children.
    std::vector<QLineEdit*> txt_;
    QRadioButton* opt_ = nullptr;
    QCheckBox* chk_ = nullptr;
    QLabel* lbl_ = nullptr;
    CollectionPtr factura_;
    Collection datos_;
};

TEST_F(GestorPantallasTest, UnaPantallaPorNombreEnAmbasColecciones) {
    EXPECT_EQ(gestor_.colPantallas().Count(), 2);
    // The lookup ignores case, and both collections hold the same object for a screen, not two
    // copies.
    EXPECT_TRUE(gestor_.colPantallasDatos().Exists("f_prueba"));
    EXPECT_EQ(gestor_.colPantallas().Item("MDI").toObject(),
              gestor_.colPantallasDatos().Item("MDI").toObject());
    EXPECT_THROW(gestor_.Pantalla("F_NINGUNA"), VbError);
}

TEST_F(GestorPantallasTest, InicializarPoneTextosDelIdioma) {
    auto p = gestor_.Pantalla("F_PRUEBA");
    p->booInicializarPantalla(ventana_, "E", true);
    EXPECT_EQ(ventana_.windowTitle(), "Proba leihoa");
    EXPECT_EQ(ventana_.findChild<QPushButton*>("Cmd_0")->text(), "Irten");
    EXPECT_EQ(lbl_->text(), "Ejercicio:");  // the data mark goes, the text stays
    EXPECT_EQ(opt_->text(), "Mensual");
    // Initializing again switches the language even though the first pass has already overwritten
    // the captions.
    p->booInicializarPantalla(ventana_, "C", true);
    EXPECT_EQ(ventana_.windowTitle(), "Ventana de prueba");
    EXPECT_EQ(ventana_.findChild<QPushButton*>("Cmd_0")->text(), "Salir");
}

TEST_F(GestorPantallasTest, MemoriaAPantallaYVuelta) {
    factura_->Item("NIF") = Variant(std::string("12345678Z"));
    // On screen the dot groups thousands and the comma marks decimals, padded to the two of
    // DECIMALES: 1234567.5 shows as 1.234.567,50.
    factura_->Item("BASE") = Variant(*Currency::parse("1234567.5"));
    factura_->Item("NUMERO") = Variant(int32_t(42));
    factura_->Item("FECHA") = Variant(std::string("05-03-2004"));
    factura_->Item("MENSUAL") = Variant(std::string("S"));
    factura_->Item("ACTIVA") = Variant(true);
    auto p = gestor_.Pantalla("F_PRUEBA");
    ASSERT_TRUE(p->boomem_pan(ventana_, datos_, nullptr, "C"));  // OTRO is not in Datos
    EXPECT_EQ(txt_[0]->text(), "12345678Z");
    EXPECT_EQ(txt_[1]->text(), "1.234.567,50");
    EXPECT_EQ(txt_[2]->text(), "42");
    EXPECT_EQ(txt_[3]->text(), "05-03-2004");
    EXPECT_TRUE(opt_->isChecked());
    EXPECT_TRUE(chk_->isChecked());

    // Halves round away from zero: -12.345 becomes -12.35, where rounding to even would give
    // -12.34.
    txt_[1]->setText("-12,345");
    // An empty numeric box comes back as an integer 0, replacing the earlier 42.
    txt_[2]->setText("");
    txt_[3]->setText("5.3.2004");  // dots, as the date check accepts
    // Qt lets a radio button be unchecked this way only while it has no exclusive siblings. A
    // second radio button in the window would keep this one checked and break the "N" expected
    // below.
    opt_->setChecked(false);
    chk_->setChecked(false);
    ASSERT_TRUE(p->booPAN_MEM(ventana_, datos_, nullptr, "C"));
    EXPECT_EQ(factura_->Item("BASE"), Variant(*Currency::parse("-12.35")));
    EXPECT_EQ(factura_->Item("NUMERO"), Variant(int32_t(0)));
    EXPECT_EQ(factura_->Item("FECHA"), Variant(std::string("05-03-2004")));
    EXPECT_EQ(factura_->Item("MENSUAL"), Variant(std::string("N")));
    EXPECT_EQ(factura_->Item("ACTIVA"), Variant(false));

    // The box still holds the typed "-12,345", so an empty text proves that the copy overwrote it.
    factura_->Item("BASE") = Variant(Currency());
    p->boomem_pan(ventana_, datos_, nullptr, "C");
    EXPECT_EQ(txt_[1]->text(), "");  // a zero amount shows empty
}

TEST_F(GestorPantallasTest, PropiedadAusenteEsErrorDelLlamador) {
    // An object absent from the data is skipped, as OTRO is, but a property missing from an object
    // that is present raises an error.
    factura_->Remove("FECHA");
    auto p = gestor_.Pantalla("F_PRUEBA");
    EXPECT_THROW(p->boomem_pan(ventana_, datos_, nullptr, "C"), VbError);
}

TEST_F(GestorPantallasTest, OperacionesSobreElControlEnlazado) {
    gestor_.booPrepararPantalla(ventana_, nullptr, "F_PRUEBA", "C");
    EXPECT_EQ(txt_[0]->maxLength(), 9);
    // The alignment is a set of flags that also carries the vertical part, hence the mask instead
    // of an equality. ALINEACION is null for this amount, yet it ends up on the right.
    EXPECT_TRUE(txt_[1]->alignment() & Qt::AlignRight);

    gestor_.DeshabilitarControl("FACTURA", "BASE", ventana_, "F_PRUEBA");
    EXPECT_FALSE(txt_[1]->isEnabled());
    gestor_.HabilitarControl("factura", "base", ventana_, "F_PRUEBA");
    EXPECT_TRUE(txt_[1]->isEnabled());
    gestor_.AsignarValorControl("FACTURA", "NIF", "B1234567", ventana_, "F_PRUEBA");
    EXPECT_EQ(txt_[0]->text(), "B1234567");
    QWidget* c = nullptr;
    gestor_.ObtenerControl(ventana_, "F_PRUEBA", "FACTURA", "NUMERO", c);
    EXPECT_EQ(c, txt_[2]);
    // The index comes from the control's name: Txt_2 gives 2.
    EXPECT_EQ(controles::lngIndice(c), 2);

    // Qt reports a focus widget only for the active window, so the window is shown and activated
    // first, and pending events are processed before the check.
    ventana_.show();
    QApplication::setActiveWindow(&ventana_);
    gestor_.EnfocarControl("FACTURA", "FECHA", ventana_, "F_PRUEBA");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), txt_[3]);

    // An unknown property and an unknown screen both raise an error instead of being ignored.
    EXPECT_THROW(gestor_.HabilitarControl("FACTURA", "NADA", ventana_, "F_PRUEBA"), VbError);
    EXPECT_THROW(gestor_.HabilitarControl("FACTURA", "NIF", ventana_, "F_OTRA"), VbError);
}

// A formatted text box of the program, driven through its adapter.
class CajaPrueba : public QWidget {
public:
    using QWidget::QWidget;
    // The adapter records here what it receives, so tests can read it back.
    std::string texto, formato;
    long digitos = 0, decimales = 0;
    bool enfocada = false;
};

// Only acepta checks the type. The other methods cast statically, so they must be called only with
// a widget that acepta has approved.
class AdaptadorPrueba : public AdaptadorControl {
public:
    // CajaPrueba has no Q_OBJECT macro, so qobject_cast could not tell it apart; dynamic_cast can,
    // and gives false for null.
    bool acepta(const QWidget* w) const override {
        return dynamic_cast<const CajaPrueba*>(w) != nullptr;
    }
    std::string texto(const QWidget* w) const override {
        return static_cast<const CajaPrueba*>(w)->texto;
    }
    void asignarTexto(QWidget* w, const std::string& v) const override {
        static_cast<CajaPrueba*>(w)->texto = v;
    }
    void enfocar(QWidget* w) const override { static_cast<CajaPrueba*>(w)->enfocada = true; }
    void habilitar(QWidget* w, bool h) const override { w->setEnabled(h); }
    void aplicarFormato(QWidget* w, const EnlaceControl& e) const override {
        auto c = static_cast<CajaPrueba*>(w);
        c->formato = e.formato;
        c->digitos = e.digitos;
        c->decimales = e.decimales;
    }
};

TEST_F(GestorPantallasTest, CajaFormateadaPorSuAdaptador) {
    // The registration is not undone in this test, but the adapter accepts only CajaPrueba, so
    // plain line edits are not claimed by it.
    controles::registrarAdaptador(std::make_shared<AdaptadorPrueba>());
    // Deleting the line edit takes it out of the window, leaving the name Txt_1 to the new box
    // alone. From here txt_[1] dangles and must not be used.
    delete txt_[1];
    auto caja = new CajaPrueba(&ventana_);
    caja->setObjectName("Txt_1");
    gestor_.booPrepararPantalla(ventana_, nullptr, "F_PRUEBA", "C");
    EXPECT_EQ(caja->formato, "IMPORTE");
    EXPECT_EQ(caja->digitos, 12);
    EXPECT_EQ(caja->decimales, 2);
    factura_->Item("BASE") = Variant(*Currency::parse("7.5"));
    gestor_.Pantalla("F_PRUEBA")->boomem_pan(ventana_, datos_, nullptr, "C");
    // The adapter stores text untouched, so the amount was already formatted when it arrived.
    EXPECT_EQ(caja->texto, "7,50");
    caja->texto = "1.000,25";
    gestor_.Pantalla("F_PRUEBA")->booPAN_MEM(ventana_, datos_, nullptr, "C");
    EXPECT_EQ(factura_->Item("BASE"), Variant(*Currency::parse("1000.25")));
    gestor_.EnfocarControl("FACTURA", "BASE", ventana_, "F_PRUEBA");
    EXPECT_TRUE(caja->enfocada);
}

TEST(ImportesPantalla, Tabla) {
    // Rounding comes before the zero check: 0.004 becomes 0 and shows empty, while 0.005 shows
    // 0,01. Rounding can also add a thousands group, as 999.999 does.
    struct {
        const char* db;
        const char* pantalla;
    } casos[] = {{"0", ""},
                 {"0.004", ""},
                 {"0.005", "0,01"},
                 {"-5", "-5,00"},
                 {"1000000.25", "1.000.000,25"},
                 {"999.999", "1.000,00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.db);
        EXPECT_EQ(controles::importePantalla(*Currency::parse(c.db), 2), c.pantalla);
    }
    // When a comma is present, dots are grouping. Without one, a single dot is the decimal mark,
    // so "12.5" is 12.5, but repeated dots group, so "1.234.567" is 1234567. Empty text is zero.
    EXPECT_EQ(controles::importeDesdePantalla("1.234,567", 2), *Currency::parse("1234.57"));
    EXPECT_EQ(controles::importeDesdePantalla("12.5", 2), *Currency::parse("12.5"));
    EXPECT_EQ(controles::importeDesdePantalla("1.234.567", 2), *Currency::parse("1234567"));
    EXPECT_EQ(controles::importeDesdePantalla("", 2), Currency());
}

class SeleccionDeListaTest : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        auto item = [&](const char* cod, const char* cas, const char* eus) {
            auto i = Collection::create();
            i->Add(Variant(std::string(cod)), "CODIGO");
            i->Add(Variant(std::string(cas)), "DES_CAS");
            i->Add(Variant(std::string(eus)), "DES_EUS");
            lista_.Add(Variant(i), std::string("K_") + cod);
        };
        item("A1111111", "Alfa", "Alfa eus");
        item("B2222222", "Beta", "Beta eus");
    }
    // Answers the dialog once it is shown: picks a row and presses a button.
    void responder(int fila, const char* boton) {
        // Call this before opening the dialog, which blocks the caller. The zero timer waits in
        // the queue until the dialog's own event loop runs it. The arguments are captured by copy
        // because this function has returned by then.
        QTimer::singleShot(0, [=, this] {
            auto dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            titulo_ = dlg->windowTitle().toStdString();
            // A negative row leaves the selection as the dialog set it.
            if (fila >= 0) dlg->findChild<QTableWidget*>("grdLista")->selectRow(fila);
            dlg->findChild<QPushButton*>(boton)->click();
        });
    }
    Collection lista_;
    clsGestorPantallas gestor_;
    std::string titulo_;
};

TEST_F(SeleccionDeListaTest, EligeDevuelveCodigoYDescripcionDelIdioma) {
    std::string cod, des;
    // Rows count from zero, so 1 is the second item, and "E" takes its description from DES_EUS.
    responder(1, "cmdAceptar");
    EXPECT_TRUE(gestor_.booSeleccionarDeLista(lista_, "E", cod, des, "Elegir NIF", 0, 0, true,
                                              "NIF", "Nombre"));
    EXPECT_EQ(cod, "B2222222");
    EXPECT_EQ(des, "Beta eus");
    EXPECT_EQ(titulo_, "Elegir NIF");
}

TEST_F(SeleccionDeListaTest, CancelarNoDevuelveNada) {
    // Non-empty starting values show that cancelling leaves the outputs untouched, even with a row
    // selected, instead of clearing them.
    std::string cod = "x", des = "y";
    responder(0, "cmdCancelar");
    EXPECT_FALSE(gestor_.booSeleccionarDeLista(lista_, "C", cod, des, "T", 0, 0, true, "", ""));
    EXPECT_EQ(cod, "x");
    EXPECT_EQ(des, "y");
}

}  // namespace
