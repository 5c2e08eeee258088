// The issued book's new, modify and copy actions: what they hand to the editor, the book
// hidden meanwhile, and the reload (with or without re-selection) after a save.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/acciones_emitidas.h"
#include "app/editors/tests/editor_fixture.h"

namespace {

// A book with a grid of given row codes.
class LibroDePrueba : public LibroEmitidas {
public:
    std::unique_ptr<QWidget> w;
    CollectionPtr datos;
    std::vector<CollectionPtr> filas;
    long seleccionada = 0;
    // What the book looked like at the moment of each reload. It is recorded because both the
    // window and the data can change again before the test checks them.
    struct Recarga {
        bool mantener;
        bool libroOculto;
        int codigoEnDatos;
    };
    std::vector<Recarga> recargas;

    QWidget& ventanaLibro() override { return *w; }
    CollectionPtr& datosLibro() override { return datos; }
    std::string idiomaLibro() const override { return "C"; }
    long lngNumFilas() override { return long(filas.size()); }
    long lngFilaSeleccionada() override { return seleccionada; }
    // Row numbers start at 1 and the vector at 0. Nothing checks the range here, so the action
    // must do it before asking for a row.
    CollectionPtr filaLibro(long n) override { return filas[size_t(n - 1)]; }
    void CargarGridDeclaracion(bool mantener) override {
        // Stays 0 when the data hold no issued invoice, which tells that case apart from the codes
        // used in the tests.
        int codigo = 0;
        if (datos->Exists("EMITIDAS")) {
            codigo = datos->Item("EMITIDAS").toCollection()->Item("CODIGO").toLong();
        }
        // Read during the call: true shows that the reload came before the book was shown again.
        recargas.push_back({mantener, w->isHidden(), codigo});
    }
};

F_EMI_NUEVA* editorAbierto() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Requires visibility, since a closed editor may still be among the top-level widgets.
        if (auto e = qobject_cast<F_EMI_NUEVA*>(w); e && e->isVisible()) return e;
    }
    return nullptr;
}

}  // namespace

class AccionesEmitidas : public EntornoEditor {
protected:
    void SetUp() override {
        EntornoEditor::SetUp();
        libro_.datos = datos_;
        libro_.w = std::make_unique<QWidget>();
        // Shown before any action runs: a window that was never shown already reports isHidden(),
        // and the tests could not see the book being hidden.
        libro_.w->show();
    }
    // Runs the action; `enEditor` acts on the open editor, which it must close.
    bool ejecutar(void (*accion)(LibroEmitidas&), std::function<void(F_EMI_NUEVA&)> enEditor) {
        bool abierto = false;
        // Acts once the editor runs its own modal loop.
        QTimer reloj;
        // The action blocks while the editor is open, so the test can only act from a timer that
        // fires inside the editor's own loop.
        reloj.setInterval(10);
        QObject::connect(&reloj, &QTimer::timeout, [&] {
            F_EMI_NUEVA* e = editorAbierto();
            // Too early: the timer stays on and tries again at the next tick, until the editor is
            // modal and loaded.
            if (!e || !e->isModal() || !e->booCargado()) return;
            // Stopped before acting, because the test's code may run events and a second tick
            // would enter it again.
            reloj.stop();
            abierto = true;
            libroOcultoDurante_ = libro_.w->isHidden();
            enEditor(*e);
            // "Salir_" once this handler has returned, as a user's click would come.
            QTimer::singleShot(0, e, [e] {
                // Saving a modification already closes the editor, so the button is pressed only
                // if it is still open. With the editor as context, the call is dropped if it was
                // destroyed.
                if (e->isVisible()) e->Cmd_Click(0);
            });
        });
        reloj.start();
        accion(libro_);
        QApplication::processEvents();
        // False means that no editor was reached, which is how the tests see that an action did
        // nothing.
        return abierto;
    }
    void rellenar(F_EMI_NUEVA& e) {
        // The least that passes validation from a new invoice: a date, which must fall in the
        // selected year, and one amount other than zero.
        escribir(e, "FECHA", "15/04/2003", false);
        escribir(e, "BASE_IMP_4", "10", false);
    }
    LibroDePrueba libro_;
    bool libroOcultoDurante_ = false;
    F_EMI_NUEVA* ultimo_ = nullptr;
};

TEST_F(AccionesEmitidas, EmptyGridModifyAndCopyDoNothing) {
    EXPECT_FALSE(ejecutar(ModificarFactura, [](F_EMI_NUEVA&) {}));
    EXPECT_FALSE(ejecutar(NuevaFacturaEmitidaDeCopia, [](F_EMI_NUEVA&) {}));
    // Nothing is shown either: an empty grid is not treated as an error.
    EXPECT_TRUE(cajas_->shown().empty());
    EXPECT_TRUE(libro_.recargas.empty());
    EXPECT_FALSE(libro_.w->isHidden());
}

TEST_F(AccionesEmitidas, SelectionOutOfRangeDoesNothing) {
    guardar({1, "A", 1, 1});
    libro_.filas = {fila(1)};
    // With a single row, 0 and 2 are the values just outside the valid range on each side.
    for (long s : {0L, 2L}) {
        libro_.seleccionada = s;
        EXPECT_FALSE(ejecutar(ModificarFactura, [](F_EMI_NUEVA&) {})) << s;
    }
}

TEST_F(AccionesEmitidas, NewInvoiceClosedWithoutSavingLeavesGrid) {
    bool alta = false;
    EXPECT_TRUE(ejecutar(NuevaFactura, [&](F_EMI_NUEVA& e) {
        // Copied out while the editor is open and checked afterwards, when the editor may no
        // longer exist.
        alta = e.booALTA && !e.booCOPIA && !e.booMODIFICACION;
    }));
    EXPECT_TRUE(alta);
    EXPECT_TRUE(libroOcultoDurante_);
    EXPECT_TRUE(libro_.recargas.empty());
    EXPECT_FALSE(libro_.w->isHidden());
}

TEST_F(AccionesEmitidas, SavedNewInvoicesReloadWithoutReselection) {
    EXPECT_TRUE(ejecutar(NuevaFactura, [&](F_EMI_NUEVA& e) {
        rellenar(e);
        e.Cmd_Click(1);
        // After saving a new invoice the editor stays open on another one, so the boxes must be
        // filled again before the second save.
        rellenar(e);
        e.Cmd_Click(1);
    }));
    EXPECT_EQ(cuenta(), 2);
    // Two saves give a single reload, made after the editor closes and not after each save.
    ASSERT_EQ(libro_.recargas.size(), 1u);
    EXPECT_FALSE(libro_.recargas[0].mantener);
    EXPECT_TRUE(libro_.recargas[0].libroOculto);
    EXPECT_FALSE(libro_.w->isHidden());
}

TEST_F(AccionesEmitidas, SavedModificationReloadsAndReselectsIt) {
    guardar({1, "A", 1, 1});
    guardar({2, "A", 2, 2});
    libro_.filas = {fila(1), fila(2)};
    // The second row is chosen so that an action that took the first one by mistake would fail the
    // checks on code 2.
    libro_.seleccionada = 2;
    bool modo = false;
    EXPECT_TRUE(ejecutar(ModificarFactura, [&](F_EMI_NUEVA& e) {
        modo = !e.booALTA && e.booMODIFICACION && !e.booCOPIA;
        escribir(e, "BASE_IMP_4", "20", false);
        e.Cmd_Click(1);
    }));
    EXPECT_TRUE(modo);
    EXPECT_EQ(campo(2, "BASE_IMP_4"), "20");
    ASSERT_EQ(libro_.recargas.size(), 1u);
    EXPECT_TRUE(libro_.recargas[0].mantener);
    EXPECT_TRUE(libro_.recargas[0].libroOculto);
    // The data still hold the modified invoice when the book reloads, which lets the grid find the
    // row to select again.
    EXPECT_EQ(libro_.recargas[0].codigoEnDatos, 2);
}

TEST_F(AccionesEmitidas, SavedCopyReloadsAndReselectsTheCopy) {
    guardar({1, "A", 1, 1});
    libro_.filas = {fila(1)};
    libro_.seleccionada = 1;
    EXPECT_TRUE(ejecutar(NuevaFacturaEmitidaDeCopia, [&](F_EMI_NUEVA& e) {
        EXPECT_TRUE(e.booALTA && e.booCOPIA);
        // Nothing is typed first: the copied data must pass validation as they are.
        e.Cmd_Click(1);
    }));
    EXPECT_EQ(cuenta(), 2) << ::testing::PrintToString(cajas_->texts());
    ASSERT_EQ(libro_.recargas.size(), 1u);
    EXPECT_TRUE(libro_.recargas[0].mantener);
    // The copy saved; the editor then prepared a new invoice, which Datos holds.
    EXPECT_EQ(cuenta("CODIGO = 2 AND N_INICIO = 2"), 1);
}

TEST_F(AccionesEmitidas, ModificationClosedWithoutSavingKeepsSelection) {
    guardar({1, "A", 1, 1});
    libro_.filas = {fila(1)};
    libro_.seleccionada = 1;
    // The empty function leaves the closing to ejecutar, which presses button 0 with nothing
    // saved.
    EXPECT_TRUE(ejecutar(ModificarFactura, [](F_EMI_NUEVA&) {}));
    EXPECT_TRUE(libro_.recargas.empty());
    EXPECT_EQ(libro_.seleccionada, 1);
}
