// The issued and the received book, headless, in what both do alike: each test runs over the
// table of both books, which says where they differ (the message turn before the first load,
// the pointer while the grid reloads, the buttons, the totals' kind and reload, the editor).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <optional>

#include "app/books/libro_facturas.h"
#include "app/books/tests/libro_fixture.h"
#include "app/calc/F_RESUMEN.h"
#include "app/core/VELNO_MAIN.h"
#include "app/editors/editor_factura.h"
#include "components/clsGestorGrid.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/qt/ui_helpers.h"

namespace {

class AmbosLibros : public EntornoLibro {};

// The issued book lets window messages run once between binding its grid and loading it;
// the received book does not: what was waiting runs only under the progress window.
TEST_F(AmbosLibros, MessageTurnBeforeTheFirstLoadOnlyInTheIssuedBook) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        auto w = crearLibro(*l);
        bool corrio = false, avance = false;
        QTimer::singleShot(0, [&] {
            corrio = true;
            avance = avancesVivos() > 0;
        });
        w->show();
        EXPECT_TRUE(corrio);
        EXPECT_EQ(avance, !l->turnoMensajes);
        w->Cmd_Click(0);
    }
}

// The issued book shows the hourglass while it reloads; the received book leaves the pointer
// alone. Both select again the invoice Datos holds under their own key.
TEST_F(AmbosLibros, ReloadSelectsTheInvoiceHeldInDatos) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        for (int i = 1; i <= 4; ++i) guardarFactura(*l, i, 1, 5 - i);  // row order 4, 3, 2, 1
        auto w = crearLibro(*l);
        w->show();
        w->objGestorGrid->CambioSeleccion(*w->grid(), 1);
        enDatos(l->clave, 2);
        enDatos(l->otraClave, 4);  // not this book's key
        ObservadorAvance observador;
        bool mantener = true;
        w->CargarGridDeclaracion(mantener);
        EXPECT_EQ(observador.mostrados, 1);
        EXPECT_EQ(observador.relojAlMostrar, l->relojRecarga);
        EXPECT_EQ(ui::WaitCursor::depth(), 0);
        EXPECT_EQ(w->objGestorGrid->lngFilaSeleccionada(), 3);
        EXPECT_EQ(codigoDeFila(*w, 3), 2);
        EXPECT_EQ(avancesVivos(), 0);
        // After a new invoice or a deletion no row is asked for.
        mantener = false;
        w->CargarGridDeclaracion(mantener);
        EXPECT_EQ(w->objGestorGrid->lngFilaSeleccionada(), 1);
        EXPECT_TRUE(cajas_->shown().empty());
    }
}

TEST_F(AmbosLibros, OnlySalirClosesTheWindow) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        auto w = crearLibro(*l);
        w->show();
        // A close asked for from outside (the window manager) is refused.
        QCloseEvent desdeFuera;
        QCoreApplication::sendEvent(w.get(), &desdeFuera);
        EXPECT_FALSE(desdeFuera.isAccepted());
        EXPECT_TRUE(w->isVisible());
        w->Cmd_Click(0);
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(AmbosLibros, EmptyGridRowActionsDoNothingTotalsAndPrintStillRun) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        cajas_->clear();
        std::optional<prn::RecordingPrinter> impresora;
        if (l->impresoraDePrueba) impresora.emplace();
        auto w = crearLibro(*l);
        w->show();
        ASSERT_EQ(w->objGestorGrid->lngNumFilas(), 0);
        EXPECT_FALSE(w->booHayFilaSeleccionada());
        for (int i : l->accionesFila) w->Cmd[size_t(i)]->click();
        w->grid_DblClick();
        w->Cmd_Click(l->sinBoton);  // no such button: nothing
        EXPECT_TRUE(cajas_->shown().empty());
        for (int i : {1, 2}) EXPECT_TRUE(w->Cmd[size_t(i)]->isEnabled());
        // Totals run without a row: the book hides while the totals window is open; the
        // received book loads its grid again after it while it is still hidden, the issued
        // book does not.
        ObservadorAvance avance;
        bool libroOculto = false;
        int16_t tipo = 0;
        QTimer::singleShot(0, [&] {
            libroOculto = !w->isVisible();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<F_RESUMEN*>(t); r && r->isVisible()) {
                    tipo = r->intTipoFacturaResumen;
                    r->Cmd_Click(0);
                }
        });
        w->Cmd[2]->click();
        EXPECT_TRUE(libroOculto);
        EXPECT_EQ(tipo, l->tipoTotales);
        EXPECT_EQ(avance.mostrados, l->cargasTrasTotales);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
        // The print runs with no row selected: the listing says where it went.
        w->Cmd[1]->click();
        ASSERT_FALSE(cajas_->shown().empty());
        EXPECT_EQ(cajas_->texts().back().rfind("El listado se ha enviado a:", 0), 0u)
            << cajas_->texts().back();
    }
}

TEST_F(LibroConEditor, NewInvoicesSavedFromTheBookReloadWithoutReselection) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        guardarFactura(*l, 1, 1, 1);
        guardarFactura(*l, 2, 2, 2);
        abrirLibro(*l);
        ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 2);
        libro_->objGestorGrid->CambioSeleccion(*libro_->grid(), 2);
        bool alta = false;
        EXPECT_TRUE(accion(
            [&](EditorFactura& e) {
                alta = e.booALTA && !e.booMODIFICACION && !e.booCOPIA && e.Datos == datos_;
                for (int i = 0; i < l->altas; ++i) {
                    escribir(e, "FECHA", "15/04/2003");
                    escribir(e, l->base, "10");
                    e.Cmd_Click(1);
                }
            },
            l->nueva));
        EXPECT_TRUE(alta);
        EXPECT_TRUE(libroOculto_);
        EXPECT_TRUE(libro_->isVisible());
        EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
        // The new invoices, the next numbers, are the grid's last rows; nothing re-selected.
        const long filas = 2 + l->altas;
        ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), filas);
        EXPECT_EQ(codigoDeFila(*libro_, filas), filas);
        EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 1);
        EXPECT_EQ(avancesVivos(), 0);
    }
}

TEST_F(LibroConEditor, ModifiedInvoiceIsSelectedAgainAfterTheReload) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        for (int i = 1; i <= 3; ++i) guardarFactura(*l, i, i, i);
        abrirLibro(*l);
        libro_->objGestorGrid->CambioSeleccion(*libro_->grid(), 2);
        ASSERT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
        int32_t codigo = 0;
        // Through the grid's double click, as "Modificar_" does.
        EXPECT_TRUE(accion(
            [&](EditorFactura& e) {
                ASSERT_TRUE(e.colFacturaSeleccionada);
                objGestorObjetos->RecuperarValor(libro_->definicion().tipoFila, "CODIGO", codigo,
                                                 *e.colFacturaSeleccionada);
                EXPECT_TRUE(!e.booALTA && e.booMODIFICACION && !e.booCOPIA);
                escribir(e, l->base, "20");
                e.Cmd_Click(1);  // a saved modification closes the editor
            },
            -1));
        EXPECT_EQ(codigo, 2);
        EXPECT_TRUE(libroOculto_);
        EXPECT_TRUE(libro_->isVisible());
        EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
        {
            // Closed before the next save: an open read would hold the database.
            auto rs = escritura_->openRecordset(std::string("SELECT ") + l->base + " FROM "
                                                + l->clave + " WHERE CODIGO = 2");
            EXPECT_EQ(rs.field(0).text, "20");
        }
        // The grid was loaded again (three rows) with the modified invoice selected.
        EXPECT_EQ(libro_->objGestorGrid->lngNumFilas(), 3);
        EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
        EXPECT_EQ(codigoDeFila(*libro_, 2), 2);
        // Select the third, then modify it through "Modificar_", with a change and without:
        // the third stays selected.
        libro_->objGestorGrid->CambioSeleccion(*libro_->grid(), 3);
        for (const char* importe : {"30", ""}) {
            SCOPED_TRACE(importe);
            EXPECT_TRUE(accion(
                [&](EditorFactura& e) {
                    if (*importe) escribir(e, l->base, importe);
                    e.Cmd_Click(1);
                },
                l->modificar));
            EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
            EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 3);
        }
    }
}

TEST_F(LibroConEditor, EditorLeftWithoutSavingKeepsTheGridAndSelection) {
    for (const LibroDePrueba* l : ambosLibros()) {
        SCOPED_TRACE(l->nombre);
        guardarFactura(*l, 1, 1, 1);
        guardarFactura(*l, 2, 2, 2);
        abrirLibro(*l);
        libro_->objGestorGrid->CambioSeleccion(*libro_->grid(), 2);
        ObservadorAvance observador;
        for (int boton : {l->nueva, l->modificar, l->copia})
            EXPECT_TRUE(accion([](EditorFactura&) {}, boton)) << boton;
        EXPECT_EQ(observador.mostrados, 0);  // no reload
        EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
        EXPECT_TRUE(libro_->isVisible());
    }
}

}  // namespace
