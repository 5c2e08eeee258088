// The period dialog on the repo's screen definitions and code lists: its entries and the
// page-box rule by listing type in both languages, what Aceptar and Cancelar answer, the
// refused negative page and Enter as Tab; and the selection window's entry point to it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "app/core/registro.h"
#include "app/core/FuncGenerales.h"
#include "app/core/ctlTextBox.h"
#include "app/core/impresion_libros.h"
#include "app/listings/F_SEL_PERIODO.h"
#include "app/listings/registro_libros_iva.h"
#include "app/listings/tests/entorno_listados.h"

namespace {

// Holds one dialog at a time, and hijo() and cajaPagina() look only in that one. The next abrir()
// destroys it, so widget pointers fetched earlier must be fetched again after each abrir().
class Periodo : public EntornoListados {
protected:
    void SetUp() override {
        EntornoListados::SetUp();
        registrarNucleo();
    }
    void TearDown() override {
        // The dialog was given datos() from the base fixture, so it goes before the base is torn
        // down.
        dlg_.reset();
        EntornoListados::TearDown();
    }
    // Data, language and listing type are set before show(), so the dialog has them by the time it
    // appears. show() returns at once, unlike a modal run, which lets the test drive the widgets
    // itself and read the result fields afterwards.
    F_SEL_PERIODO& abrir(const std::string& tipo, const std::string& idioma = "C") {
        dlg_ = std::make_unique<F_SEL_PERIODO>();
        dlg_->Datos = datos();
        dlg_->strIdioma = idioma;
        dlg_->strTipoListado = tipo;
        dlg_->show();
        return *dlg_;
    }
    template <class W> W* hijo(const char* nombre) {
        W* w = dlg_->findChild<W*>(nombre);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A missing or
        // wrongly typed child is reported by name, but null still goes back to the caller.
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    // isVisible() is true only while the dialog itself is shown, so this says something about the
    // page-box rule only between abrir() and the closing of the dialog.
    bool cajaPagina() { return hijo<ctlTextBox>("txt_0")->isVisible(); }

    std::unique_ptr<F_SEL_PERIODO> dlg_;
};

// The page box hides on the last entry, the whole year: index 12 of 13 for MENSUAL, 4 of 5 for
// TRIMESTRAL and 0 of 1 for ANUAL. Any other choice shows it.
TEST_F(Periodo, EntradasYCajaDePaginaPorTipoEnAmbosIdiomas) {
    struct Caso {
        const char* tipo;
        const char* idioma;
        int entradas;
        const char* primera;
        const char* titulo;
        const char* etiqueta;
        std::vector<std::pair<int, bool>> seleccion;  // index chosen, page box shown
    };
    // The order inside each selection list matters: 12 and then 3 proves that the box comes back
    // after having been hidden.
    const std::vector<Caso> casos = {
        {"MENSUAL",
         "C",
         13,
         "Enero",
         "Selección del Período",
         "Introduzca el último número de página impreso:",
         {{0, true}, {12, false}, {3, true}}},
        {"MENSUAL",
         "E",
         13,
         "Urtarrila",
         "Aldiaren hautaketa",
         "Idatzi inprimatutako azken orrialde-zenbakia:",
         {{11, true}, {12, false}}},
        {"TRIMESTRAL",
         "E",
         5,
         "Lehen hiruhilekoa",
         "Aldiaren hautaketa",
         "Idatzi inprimatutako azken orrialde-zenbakia:",
         {{0, true}, {4, false}, {3, true}}},
        {"TRIMESTRAL",
         "C",
         5,
         "Primer trimestre",
         "Selección del Período",
         "Introduzca el último número de página impreso:",
         {{4, false}}},
        // One entry: hidden already for the program's own first selection.
        {"ANUAL",
         "C",
         1,
         "Año completo",
         "Selección del Período",
         "Introduzca el último número de página impreso:",
         {{0, false}}},
        {"ANUAL",
         "E",
         1,
         "Urte osoa",
         "Aldiaren hautaketa",
         "Idatzi inprimatutako azken orrialde-zenbakia:",
         {{0, false}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.idioma);
        abrir(c.tipo, c.idioma);
        auto cbo = hijo<QComboBox>("cbo_0");
        EXPECT_EQ(cbo->count(), c.entradas);
        EXPECT_EQ(cbo->itemText(0).toStdString(), c.primera);
        EXPECT_EQ(cbo->currentIndex(), 0);
        // Checked before the test selects anything: entry 0 is the first of several for months and
        // quarters, but already the last one for ANUAL.
        EXPECT_EQ(cajaPagina(), std::string(c.tipo) != "ANUAL");
        EXPECT_EQ(dlg_->windowTitle().toStdString(), c.titulo);
        EXPECT_EQ(hijo<QLabel>("lbl_1")->text().toStdString(), c.etiqueta);
        EXPECT_EQ(hijo<QPushButton>("Cmd_1")->text().toStdString(),
                  std::string(c.idioma) == "C" ? "Aceptar" : "Onartu");
        EXPECT_EQ(hijo<QPushButton>("Cmd_0")->text().toStdString(),
                  std::string(c.idioma) == "C" ? "Cancelar" : "Utzi");
        for (auto [indice, visible] : c.seleccion) {
            // Choosing the index that is already current emits no change signal, so the {0, ...}
            // steps that come first check the state left by opening the dialog.
            cbo->setCurrentIndex(indice);
            EXPECT_EQ(cajaPagina(), visible) << indice;
            EXPECT_EQ(hijo<QLabel>("lbl_1")->isVisible(), visible) << indice;
        }
        // The label ends before the page box: nothing of it is hidden.
        EXPECT_LE(hijo<QLabel>("lbl_1")->geometry().right(),
                  hijo<ctlTextBox>("txt_0")->geometry().left());
    }
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
}

// Sizes are compared with the list and the label, not with fixed pixels, so the test holds under
// another font or style.
TEST_F(Periodo, LaCajaDePaginaSeVeComoCajaComoLaLista) {
    abrir("MENSUAL");
    auto caja = hijo<ctlTextBox>("txt_0");
    auto lista = hijo<QComboBox>("cbo_0");
    auto etiqueta = hijo<QLabel>("lbl_1");
    EXPECT_TRUE(caja->txt()->hasFrame());
    EXPECT_EQ(caja->txt()->geometry(), caja->rect());  // the frame drawn whole
    EXPECT_EQ(caja->height(), lista->height());
    // On the middle line of its label.
    EXPECT_LE(std::abs(caja->geometry().center().y() - etiqueta->geometry().center().y()), 2);
}

// lngPeriodo is the chosen index plus one: index 12, the whole year, gives 13, and the only ANUAL
// entry gives 1. A page box left untouched gives page 0.
TEST_F(Periodo, AceptarYCancelar) {
    // A page typed for a month still counts once the whole year hides the box.
    abrir("MENSUAL");
    hijo<ctlTextBox>("txt_0")->Text("7");
    hijo<QComboBox>("cbo_0")->setCurrentIndex(12);
    hijo<QPushButton>("Cmd_1")->click();
    EXPECT_TRUE(dlg_->booAceptar);
    EXPECT_EQ(dlg_->lngPeriodo, 13);
    EXPECT_EQ(dlg_->lngPagina, 7);
    EXPECT_FALSE(dlg_->isVisible());

    abrir("ANUAL");
    hijo<QPushButton>("Cmd_1")->click();
    EXPECT_TRUE(dlg_->booAceptar);
    EXPECT_EQ(dlg_->lngPeriodo, 1);
    EXPECT_EQ(dlg_->lngPagina, 0);

    // Index 2 and page 12 would give 3 and 12 if accepted. After Cancelar both results stay at 0,
    // so nothing typed leaks out to the caller.
    abrir("TRIMESTRAL");
    hijo<QComboBox>("cbo_0")->setCurrentIndex(2);
    hijo<ctlTextBox>("txt_0")->Text("12");
    hijo<QPushButton>("Cmd_0")->click();
    EXPECT_FALSE(dlg_->booAceptar);
    EXPECT_EQ(dlg_->lngPeriodo, 0);
    EXPECT_EQ(dlg_->lngPagina, 0);
    EXPECT_FALSE(dlg_->isVisible());
    EXPECT_TRUE(cajas_->shown().empty());
}

// A negative page would number the book from below zero: refused, the dialog stays open.
TEST_F(Periodo, UnaPaginaNegativaSeRechazaConSuMensaje) {
    for (const char* idioma : {"C", "E"}) {
        // Emptied for each language, so the counts of 1 and 2 below start from zero.
        cajas_->clear();
        abrir("TRIMESTRAL", idioma);
        auto txt = hijo<ctlTextBox>("txt_0");
        txt->Text("-3");
        // The field itself takes the minus sign; the refusal comes only when Cmd_1 is pressed.
        EXPECT_EQ(txt->Text(), "-3");
        hijo<QPushButton>("Cmd_1")->click();
        EXPECT_FALSE(dlg_->booAceptar);
        EXPECT_TRUE(dlg_->isVisible());
        // ASSERT here, because the next lines read element 0 and must not run on an empty list.
        ASSERT_EQ(cajas_->shown().size(), 1u);
        EXPECT_EQ(cajas_->shown()[0].text, strObtenerMensaje("LST", 54, idioma));
        EXPECT_EQ(cajas_->shown()[0].title, dlg_->windowTitle().toStdString());
        // Hidden, it counts the same.
        hijo<QComboBox>("cbo_0")->setCurrentIndex(4);
        // Index 4 hides the box with -3 still in it, and accepting is refused a second time,
        // bringing the count to 2.
        hijo<QPushButton>("Cmd_1")->click();
        EXPECT_FALSE(dlg_->booAceptar);
        EXPECT_EQ(cajas_->shown().size(), 2u);
        // The same dialog, still open after two refusals, accepts once the page is corrected: page
        // 4, and index 4 gives period 5.
        txt->Text("4");
        hijo<QPushButton>("Cmd_1")->click();
        EXPECT_TRUE(dlg_->booAceptar);
        EXPECT_EQ(dlg_->lngPagina, 4);
        EXPECT_EQ(dlg_->lngPeriodo, 5);
    }
}

TEST_F(Periodo, EnterPasaAlControlSiguiente) {
    abrir("MENSUAL");
    dlg_->activateWindow();
    // focusWidget() is null while no window of the application is active, so the focus checks need
    // this wait first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg_.get()));
    auto cbo = hijo<QComboBox>("cbo_0");
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Return);
    // Focus lands on the line edit inside the ctlTextBox, hence txt() and not the control itself.
    EXPECT_EQ(QApplication::focusWidget(), hijo<ctlTextBox>("txt_0")->txt());
    EXPECT_EQ(cbo->currentIndex(), 0);
    // Each further key goes to whichever widget has the focus, so the chain cbo_0, txt_0, Cmd_1,
    // Cmd_0 is walked as a user would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), hijo<QPushButton>("Cmd_1"));
    // Enter on a button moves on too, without pressing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), hijo<QPushButton>("Cmd_0"));
    EXPECT_FALSE(dlg_->booAceptar);
    EXPECT_TRUE(dlg_->isVisible());
}

// The selection window's entry point shows the dialog modally and answers what it gave.
TEST_F(Periodo, ElPuntoDeEntradaDeLaSeleccion) {
    registrarLibrosIVA();
    // Queued before the call because elegirPeriodo() blocks until the dialog closes. The zero
    // timer fires inside the dialog's own event loop, when it is already the active modal widget.
    QTimer::singleShot(0, [] {
        auto d = qobject_cast<F_SEL_PERIODO*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The entry point creates its own dialog and dlg_ stays empty here, so hijo() can't be
        // used.
        d->findChild<QComboBox*>("cbo_0")->setCurrentIndex(1);
        d->findChild<ctlTextBox*>("txt_0")->Text("20");
        d->findChild<QPushButton*>("Cmd_1")->click();
    });
    const impresion_libros::Periodo r =
        impresion_libros::elegirPeriodo(nullptr, datos(), "E", "TRIMESTRAL");
    // The values set by the timer come back through the returned struct: index 1 gives period 2,
    // with page 20 as typed.
    EXPECT_TRUE(r.booAceptar);
    EXPECT_EQ(r.lngPeriodo, 2);
    EXPECT_EQ(r.lngPagina, 20);
}

}  // namespace
