// Rectifying from the books, headless over real databases: "Rectificar_" of the issued book
// (single, grouped with the number choice, annulled, cancelled), the number choice's inputs,
// and the book of rectifying invoices with its new, modified and reloaded rectifications.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/F_PR_FAC_RTF.h"
#include "app/books/registro_libros.h"
#include "app/core/F_AVANCE.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/core/ventanas.h"
#include "app/rectify/F_RECT_NUEVA.h"
#include "app/rectify/F_SEL_SUBFAC.h"
#include "app/rectify/tests/rectificacion_fixture.h"
#include "components/clsGestorGrid.h"
#include "components/gestor_pantallas.h"

namespace {

// The cast fixes the Variant's content to a 32-bit integer, the type the code fields are read back
// into in these tests.
Variant largoV(int v) { return Variant(int32_t(v)); }

// Counts the progress windows shown: one per grid load.
class CuentaCargas : public QObject {
public:
    // The filter sits on the application, so it sees the events of windows created later too.
    // Counting starts here: a book opened before the counter exists does not add its first load,
    // which is why the tests build the counter after abrirLibro.
    CuentaCargas() { qApp->installEventFilter(this); }
    ~CuentaCargas() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (qobject_cast<F_AVANCE*>(o) && e->type() == QEvent::Show) ++cargas;
        // False lets the event go on to its window; true would swallow the Show and change what is
        // being tested.
        return false;
    }
    int cargas = 0;
};

// Looks through the top-level windows for a shown one of type W and gives null when there is none,
// so it serves both to wait for a window and to check that none was opened.
template <class W> W* visible() {
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (auto w = qobject_cast<W*>(t); w && w->isVisible()) return w;
    }
    return nullptr;
}

class LibrosRectificacion : public EntornoRectificacion {
protected:
    // The base set-up has to run first, as it leaves the selection in datos_. The period is then
    // widened to 1 to 12 so that rows of month 3 fall inside it.
    void SetUp() override {
        EntornoRectificacion::SetUp();
        auto sel = datos_->Item("SELECCION_FACTURAS").toCollection();
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_DESDE", largoV(1), *sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "PERIODO_HASTA", largoV(12), *sel);
    }

    // Datos and the language are given before show(), since the book is loaded and labelled from
    // them as it opens. On return the grid already has its rows.
    template <class Libro> std::unique_ptr<Libro> abrirLibro(const char* idioma = "C") {
        auto l = std::make_unique<Libro>();
        l->Datos = datos_;
        l->strIdioma = idioma;
        l->show();
        QApplication::processEvents();
        return l;
    }
    // Once a window of type W shows (and, for the editor, has its rectification on screen),
    // `f` acts on it; a window still open afterwards is left by its exit button.
    template <class W> QPointer<QTimer> alAbrir(std::function<void(W&)> f) {
        // The click that opens a window returns after that window is left, so the test cannot act
        // on it from the next line. A timer ticking every 5 ms inside the window's own event loop
        // does it instead; alAbrir therefore has to be called before the click.
        auto reloj = new QTimer();
        reloj->setInterval(5);
        QObject::connect(reloj, &QTimer::timeout, [reloj, f] {
            W* w = visible<W>();
            if (!w) return;
            // The editor is visible before its fields are filled. Acting on it while it is loading
            // or preparing would write into a rectification that is not there yet, so those ticks
            // are let pass.
            if constexpr (std::is_same_v<W, F_RECT_NUEVA>) {
                if (!w->booCargado() || w->booPreparando()) return;
            }
            // Stopped before `f` runs, because `f` may let events be processed and the next tick
            // would call it a second time. deleteLater is needed as this lambda belongs to the
            // timer and is still running.
            reloj->stop();
            reloj->deleteLater();
            f(*w);
            // Runs once `f` has returned and control is back in the event loop. With `w` as
            // context the call is dropped if the window is destroyed first; if it is still open,
            // leaving it keeps the test from waiting forever.
            QTimer::singleShot(0, w, [w] {
                if (w->isVisible()) w->Cmd_Click(0);
            });
        });
        reloj->start();
        // The QPointer turns null when the timer has deleted itself. If the window does not show,
        // the timer goes on ticking and the caller can delete it through this pointer.
        return reloj;
    }
    void seleccionar(LibroFacturas& l, long fila) {
        l.objGestorGrid->CambioSeleccion(*l.grid(), fila);
    }
    // Reads the code from the row's data and not from its position, so a test can tell that the
    // same invoice is selected after a reload. The row type comes from the book's definition,
    // which lets both books share this.
    int32_t codigoSeleccionado(LibroFacturas& l) {
        auto grid = l.objGestorGrid;
        auto fila = grid->colFilas()->collectionAt(grid->lngFilaSeleccionada());
        int32_t codigo = 0;
        objGestorObjetos->RecuperarValor(l.definicion().tipoFila, "CODIGO", codigo, *fila);
        return codigo;
    }
    static void escribir(F_RECT_NUEVA& w, const std::string& propiedad, const std::string& v) {
        QWidget* c = nullptr;
        objGestorPantallas->ObtenerControl(w, "F_RECT_NUEVA", "RECTIFICADAS", propiedad, c);
        auto caja = qobject_cast<ctlTextBox*>(c);
        // A failed ASSERT leaves this function but not the test that called it, so the steps after
        // a missing control still run.
        ASSERT_NE(caja, nullptr) << propiedad;
        caja->Text(v);
        // Setting the text from code does not move the focus, so the handler for leaving the field
        // is called by hand with the control's index, as if the user had typed and moved on.
        w.txt_LostFocus(int(controles::lngIndice(caja)));
    }
    // A stored rectification of the year's third month.
    void rectificada(int codigo, int numero,
                     std::vector<std::pair<std::string, Variant>> campos = {}) {
        // The shared fields are added after the caller's own. A row that needs another period is
        // stored with guardarRectificada directly, as code 9 is in the listing test.
        campos.push_back({"N_RECTIFICACION", largoV(numero)});
        campos.push_back({"PERIODO", largoV(3)});
        campos.push_back({"FECHA", Variant("2003-03-31")});
        campos.push_back({"FECHA_ANT", Variant("2002-12-31")});
        guardarRectificada(codigo, campos);
    }
};

// ---- from the issued book ----------------------------------------------------------------

TEST_F(LibrosRectificacion, ASingleInvoiceOpensTheEditorWithItsNumberAndIsSelectedAgain) {
    guardarEmitida(4, "A", 6, 6);
    guardarEmitida(5, "A", 7, 7);
    auto libro = abrirLibro<F_PR_FAC_EMI>();
    // Row 2 is the invoice of code 5. Working on a row other than the first makes the last check
    // meaningful: falling back to row 1 after the reload would give code 4.
    seleccionar(*libro, 2);
    CuentaCargas cuenta;
    bool visto = false;
    alAbrir<F_RECT_NUEVA>([&](F_RECT_NUEVA& e) {
        visto = true;
        EXPECT_TRUE(libro->isHidden());
        EXPECT_TRUE(e.isModal());
        EXPECT_EQ(e.Datos, datos_);
        EXPECT_EQ(e.lngNumFactura, 7);
        EXPECT_EQ(e.intTipoRectificacion, 1);
        EXPECT_FALSE(e.booFacturaAgrupamiento);
        EXPECT_TRUE(e.booALTA);
        escribir(e, "BASE_IMP_16_NUE", "80,00");
        e.Cmd_Click(1);
    });
    // The callback above runs during this click. `visto` proves that it did; without it, an editor
    // that did not open would leave the expectations inside unchecked.
    libro->Cmd[4]->click();
    EXPECT_TRUE(visto);
    // The streamed text is evaluated when the expectation fails, so texts()[0] is not read from an
    // empty list.
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
    EXPECT_TRUE(libro->isVisible());
    // The table was empty, so the saved rectification has code 1. It points to the invoice by code
    // 5 and keeps its number 7 as well.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "COD_EMITIDA"), "5");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "N_FACTURA_EMI"), "7");
    EXPECT_EQ(columna("EMITIDAS", 5, "MARCA_RECT"), "X");
    EXPECT_EQ(cuenta.cargas, 1);
    EXPECT_EQ(codigoSeleccionado(*libro), 5);
}

// Numbers 10 to 20 make the invoice a group, so F_SEL_SUBFAC comes before the editor. The same
// book is used for accepting and then for cancelling, with one counter over both.
TEST_F(LibrosRectificacion, AGroupedInvoiceAsksTheNumberFirstAndCancelReloadsNothing) {
    guardarEmitida(5, "A", 10, 20, "1000");
    auto libro = abrirLibro<F_PR_FAC_EMI>();
    CuentaCargas cuenta;
    // Accepted: the editor opens with the number chosen; the book stays hidden throughout.
    bool editor = false;
    alAbrir<F_SEL_SUBFAC>([&](F_SEL_SUBFAC& s) {
        EXPECT_TRUE(libro->isHidden());
        EXPECT_EQ(s.lblDat(0)->text().toStdString(), "10");
        EXPECT_EQ(s.lblDat(1)->text().toStdString(), "20");
        s.Txt0()->Text("12");
        // The wait for the editor is set up before the choice is accepted, because the editor
        // opens within the same click on the book. Its callback does nothing to the editor, which
        // is then left by its exit button.
        alAbrir<F_RECT_NUEVA>([&](F_RECT_NUEVA& e) {
            editor = true;
            EXPECT_TRUE(libro->isHidden());
            EXPECT_EQ(e.lngNumFactura, 12);
            EXPECT_TRUE(e.booFacturaAgrupamiento);
            EXPECT_EQ(texto("DESC_RECTIFICACION"), "A/12");
        });
        s.Cmd_Click(1);
    });
    libro->Cmd[4]->click();
    EXPECT_TRUE(editor);
    EXPECT_TRUE(libro->isVisible());
    EXPECT_EQ(cuenta.cargas, 0);  // the editor saved nothing
    // Cancelled: no editor, the book shows again as it was.
    editor = false;
    // This watcher is expected not to fire: it would set `editor` if an editor appeared after the
    // cancel.
    QPointer<QTimer> vigia;
    alAbrir<F_SEL_SUBFAC>([&](F_SEL_SUBFAC& s) {
        vigia = alAbrir<F_RECT_NUEVA>([&](F_RECT_NUEVA&) { editor = true; });
        s.Cmd_Click(0);
    });
    libro->Cmd[4]->click();
    QApplication::processEvents();
    EXPECT_FALSE(editor);
    // A watcher that did not fire is still ticking and holds a reference to the local `editor`, so
    // it has to go before the test ends. Deleting a null pointer is harmless if it had already
    // gone.
    delete vigia.data();
    EXPECT_TRUE(libro->isVisible());
    EXPECT_EQ(cuenta.cargas, 0);
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

TEST_F(LibrosRectificacion, AnAnnulledInvoiceIsRefused) {
    guardarEmitida(5, "A", 7, 7, "100", "X");
    for (const char* idioma : {"C", "E"}) {
        auto libro = abrirLibro<F_PR_FAC_EMI>(idioma);
        // Opening the book may leave boxes behind, and the next check compares the whole list, so
        // it has to start empty in each language.
        cajas_->clear();
        libro->Cmd[4]->click();
        EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("PAN", 5, idioma)});
        EXPECT_EQ(cajas_->titles()[0], libro->windowTitle().toStdString());
        EXPECT_EQ(visible<F_RECT_NUEVA>(), nullptr);
        EXPECT_TRUE(libro->isVisible());
    }
    EXPECT_EQ(filas("RECTIFICADAS"), 0);
}

TEST_F(LibrosRectificacion, OpeningOnAnInvoiceNoLongerStoredTellsAndSavesNothing) {
    guardarEmitida(5, "A", 7, 7);
    auto libro = abrirLibro<F_PR_FAC_EMI>();
    // The grid was loaded before the delete, so its row still offers code 5 while the table no
    // longer has it. That is how the opening gets as far as looking for the invoice and failing.
    escritura_->execute("DELETE FROM EMITIDAS");
    libro->Cmd[4]->click();
    QApplication::processEvents();
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("ERR", 31, "C")});
    EXPECT_EQ(visible<F_RECT_NUEVA>(), nullptr);
    EXPECT_TRUE(libro->isVisible());
    EXPECT_EQ(filas("RECTIFICADAS"), 0);
}

// ---- the number choice -------------------------------------------------------------------

TEST_F(LibrosRectificacion, TheNumberChoiceTakesOnlyAWholeNumberOfTheRun) {
    auto fila = Collection::create();
    objGestorObjetos->booCrearObjeto("CABECERA_EMITIDAS", *fila);
    objGestorObjetos->AsignarValor("CABECERA_EMITIDAS", "N_INICIO", largoV(5), *fila);
    objGestorObjetos->AsignarValor("CABECERA_EMITIDAS", "N_FIN", largoV(9), *fila);
    struct Caso {
        const char* texto;
        bool aceptado;
        int numero;
    };
    // The run is 5 to 9: both ends are accepted, 4 and 10 lie just outside, and blanks around a
    // number are ignored. 7.4 and 7,4 are refused and not rounded to 7, and 9999999999 does not
    // fit in 32 bits.
    const Caso casos[] = {{"5", true, 5},     {"9", true, 9},          {" 7 ", true, 7},
                          {"4", false, 0},    {"10", false, 0},        {"", false, 0},
                          {"6abc", false, 0}, {"7.4", false, 0},       {"7,4", false, 0},
                          {"-6", false, 0},   {"9999999999", false, 0}};
    for (const char* idioma : {"C", "E"}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(idioma) + " '" + c.texto + "'");
            F_SEL_SUBFAC s;
            s.Datos = datos_;
            s.colFacturaSeleccionada = fila;
            s.strIdioma = idioma;
            s.show();
            QApplication::processEvents();
            cajas_->clear();
            s.Txt0()->Text(c.texto);
            // The focus is taken away from the box first, so that finding it there after a refusal
            // shows that the window put it back.
            s.Cmd(0)->setFocus();
            s.Cmd(1)->click();
            EXPECT_EQ(s.booAceptar, c.aceptado);
            EXPECT_EQ(s.isVisible(), !c.aceptado);
            if (c.aceptado) {
                EXPECT_EQ(s.lngNumFacturaSeleccionada, c.numero);
                EXPECT_TRUE(cajas_->shown().empty());
            } else {
                EXPECT_EQ(cajas_->texts(),
                          std::vector<std::string>{strObtenerMensaje("ERR", 9, idioma)});
                EXPECT_EQ(cajas_->titles()[0], s.windowTitle().toStdString());
                // The focus belongs to a widget inside the ctlTextBox, not to the box itself,
                // hence the ancestor check.
                EXPECT_TRUE(s.Txt0()->isAncestorOf(s.focusWidget()));
                s.Cmd(0)->click();  // after a refusal Cancel still leaves, unaccepted
                EXPECT_FALSE(s.booAceptar);
                EXPECT_FALSE(s.isVisible());
            }
        }
    }
}

TEST_F(LibrosRectificacion, TheNumberChoiceShowsItsTextsAndEnterMovesOn) {
    auto fila = Collection::create();
    objGestorObjetos->booCrearObjeto("CABECERA_EMITIDAS", *fila);
    F_SEL_SUBFAC s;
    s.colFacturaSeleccionada = fila;
    s.strIdioma = "E";
    s.show();
    QApplication::processEvents();
    EXPECT_EQ(s.windowTitle().toStdString(), "Tarte bateko hautaketa");
    EXPECT_EQ(s.Cmd(1)->text().toStdString(), "Onartu");
    EXPECT_EQ(s.findChild<QLabel*>("lbl_13")->text().toStdString(), "Hautatu zenbaki bat:");
    // Basque texts can be longer than the Spanish ones; measuring each label with its own font
    // catches one that would be cut.
    for (QLabel* l : s.findChildren<QLabel*>()) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
            << l->objectName().toStdString();
    }
    ASSERT_TRUE(s.Txt0()->isAncestorOf(s.focusWidget()));
    s.Txt0()->Text("0");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The key goes to the inner widget that has the focus, as a real one would. Enter moves to the
    // next control and neither accepts the number nor closes the window.
    QApplication::sendEvent(s.focusWidget(), &enter);
    EXPECT_FALSE(s.Txt0()->isAncestorOf(s.focusWidget()));
    EXPECT_FALSE(s.booAceptar);
    EXPECT_TRUE(s.isVisible());
}

// ---- the book of rectifying invoices -----------------------------------------------------

TEST_F(LibrosRectificacion, TheBookListsTheYearsRectificationsInOrder) {
    // Codes 3, 1, 2 carry numbers 2, 1, 3, so the order by number is 1, 3, 2. It differs from both
    // the code order and the order of storing, and rows 1 and 3 are enough to tell them apart.
    rectificada(3, 2, {{"MARCA_RAPPEL", Variant("X")}});
    rectificada(1, 1, {{"MARCA_ANTER", Variant("X")}});
    rectificada(2, 3);
    // Period 0 is outside the selected 1 to 12, so this fourth row must not be listed.
    guardarRectificada(9, {{"N_RECTIFICACION", largoV(4)}, {"PERIODO", largoV(0)}});
    auto libro = abrirLibro<F_PR_FAC_RTF>();
    EXPECT_EQ(libro->windowTitle().toStdString(), "Mantenimiento de Facturas Rectificadas 2003");
    ASSERT_EQ(libro->objGestorGrid->lngNumFilas(), 3);
    auto filas = libro->objGestorGrid->colFilas();
    int32_t c1 = 0, c3 = 0;
    const char* tipo = "CABECERA_RECTIFICADAS";
    objGestorObjetos->RecuperarValor(tipo, "CODIGO", c1, *filas->collectionAt(1));
    objGestorObjetos->RecuperarValor(tipo, "CODIGO", c3, *filas->collectionAt(3));
    EXPECT_EQ(c1, 1);
    EXPECT_EQ(c3, 2);
    EXPECT_TRUE(libro->lblDat[3]->isVisibleTo(libro.get()));
    EXPECT_FALSE(libro->lblDat[4]->isVisibleTo(libro.get()));
    EXPECT_EQ(libro->Cmd[5]->text().toStdString(), "Ejer. Anteriores");
    for (int i : {6, 7, 8, 9}) EXPECT_EQ(libro->Cmd[size_t(i)], nullptr);
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

TEST_F(LibrosRectificacion, NewPreviousYearAndRappelRectificationsAreSelectedAfterTheReload) {
    rectificada(1, 1);
    struct Caso {
        int boton;
        int tipo;
        const char* marca;
    };
    // The order of the cases matters, as the second finds the row the first saved. Code 1 is
    // stored already, so kind 2 gets code 2 and leaves two rows, and kind 3 gets code 3 and leaves
    // three.
    for (const Caso& c : {Caso{5, 2, "MARCA_ANTER"}, Caso{3, 3, "MARCA_RAPPEL"}}) {
        SCOPED_TRACE(c.tipo);
        auto libro = abrirLibro<F_PR_FAC_RTF>();
        CuentaCargas cuenta;
        bool visto = false;
        alAbrir<F_RECT_NUEVA>([&](F_RECT_NUEVA& e) {
            visto = true;
            EXPECT_TRUE(libro->isHidden());
            EXPECT_EQ(e.intTipoRectificacion, c.tipo);
            EXPECT_TRUE(e.booALTA);
            EXPECT_EQ(e.lngNumFactura, 0);
            EXPECT_FALSE(e.colFacturaSeleccionada);
            escribir(e, "FECHA", "30/06/2003");
            if (c.tipo == 2) escribir(e, "BASE_IMP_16_ANT", "100,00");
            escribir(e, "BASE_IMP_16_NUE", "80,00");
            e.Cmd_Click(1);
        });
        libro->Cmd[size_t(c.boton)]->click();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
        EXPECT_TRUE(libro->isVisible());
        EXPECT_EQ(cuenta.cargas, 1);
        const int nuevo = c.tipo;  // codes 2, then 3
        EXPECT_EQ(columna("RECTIFICADAS", nuevo, c.marca), "X");
        EXPECT_EQ(libro->objGestorGrid->lngNumFilas(), c.tipo);
        EXPECT_EQ(codigoSeleccionado(*libro), nuevo);
    }
}

TEST_F(LibrosRectificacion, ModifyOpensTheKindOfTheRowAndEmptyGridOpensNothing) {
    {
        // Nothing is stored yet, so both the button and the double click act on an empty grid. The
        // block closes this book before rows are added for the next one.
        auto libro = abrirLibro<F_PR_FAC_RTF>();
        libro->Cmd[4]->click();
        libro->grdFacturasRectificadas_DblClick();
        QApplication::processEvents();
        EXPECT_EQ(visible<F_RECT_NUEVA>(), nullptr);
        EXPECT_TRUE(cajas_->shown().empty());
    }
    cajas_->clear();
    guardarEmitida(5, "A", 7, 7);
    // With both marks the previous-year one wins and the row opens as kind 2. The rappel mark
    // alone gives kind 3, and a mark of blanks counts as no mark, so row 3 opens as kind 1.
    rectificada(1, 1, {{"MARCA_ANTER", Variant("X")}, {"MARCA_RAPPEL", Variant("X")}});
    rectificada(2, 2, {{"MARCA_RAPPEL", Variant("X")}});
    rectificada(3, 3,
                {{"MARCA_ANTER", Variant("  ")},
                 {"COD_EMITIDA", largoV(5)},
                 {"N_FACTURA_EMI", largoV(7)}});
    auto libro = abrirLibro<F_PR_FAC_RTF>();
    for (int fila : {1, 2, 3}) {
        SCOPED_TRACE(fila);
        seleccionar(*libro, fila);
        CuentaCargas cuenta;
        // 0 is none of the kinds, so the check below also fails if the editor does not open.
        int16_t tipo = 0;
        alAbrir<F_RECT_NUEVA>([&](F_RECT_NUEVA& e) {
            tipo = e.intTipoRectificacion;
            EXPECT_FALSE(e.booALTA);
            EXPECT_EQ(largo("CODIGO"), fila);
        });
        if (fila == 2)
            libro->grdFacturasRectificadas_DblClick();
        else
            libro->Cmd[4]->click();
        EXPECT_EQ(tipo, fila == 3 ? 1 : fila == 1 ? 2 : 3);
        EXPECT_EQ(cuenta.cargas, 0);  // left without saving
        EXPECT_EQ(libro->objGestorGrid->lngFilaSeleccionada(), fila);
    }
    // A saved modification reloads the grid with the row selected again.
    seleccionar(*libro, 2);
    CuentaCargas cuenta;
    alAbrir<F_RECT_NUEVA>([&](F_RECT_NUEVA& e) {
        escribir(e, "BASE_IMP_16_NUE", "55,00");
        e.Cmd_Click(1);
    });
    libro->Cmd[4]->click();
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->titles()[0] << ": " << cajas_->texts()[0];
    // The amount typed as "55,00" is stored as a number and comes back without its decimals.
    EXPECT_EQ(columna("RECTIFICADAS", 2, "BASE_IMP_16_NUE"), "55");
    EXPECT_EQ(cuenta.cargas, 1);
    EXPECT_EQ(codigoSeleccionado(*libro), 2);
}

TEST_F(LibrosRectificacion, TheSelectionOpensTheRectifyingBookAndBasqueShowsItsTexts) {
    // crearLibro finds the book by name, so the books have to be registered first.
    registrarLibros();
    ventanas::AperturaLibro a{datos_, "E", 2003, 2, 4};
    std::unique_ptr<QWidget> w = ventanas::crearLibro("RECTIFICADA", a);
    auto libro = qobject_cast<F_PR_FAC_RTF*>(w.get());
    ASSERT_NE(libro, nullptr);
    EXPECT_EQ(libro->Datos, datos_);
    EXPECT_EQ(libro->lngPeriodoInicio, 2);
    libro->show();
    QApplication::processEvents();
    EXPECT_EQ(libro->windowTitle().toStdString(), "Faktura zuzentzaileen kudeaketa 2003");
    EXPECT_EQ(libro->Cmd[3]->text().toStdString(), "Rappelak eta deskontuak");
    // The reverse of the Spanish case: label 3 is hidden and label 4 shown.
    EXPECT_FALSE(libro->lblDat[3]->isVisibleTo(libro));
    EXPECT_TRUE(libro->lblDat[4]->isVisibleTo(libro));
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

}  // namespace
