// The issued-invoice book, headless: opening under the progress window, the caption with the
// year, the labels by language, reloads that keep the selection, and the buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/tests/libro_fixture.h"
#include "app/books/registro_libros.h"
#include "app/core/registro.h"
#include "app/calc/F_RESUMEN.h"
#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/F_EMI_NUEVA.h"
#include "components/gestor_pantallas.h"
#include "components/clsGestorGrid.h"
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/qt/ui_helpers.h"

namespace fs = std::filesystem;

namespace {

// The issued book over the common fixture.
class LibroEmitidas : public EntornoLibro {
protected:
    void factura(int codigo, int periodo, const std::string& serie, int numero) {
        escritura_->execute(
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NOMBRE) VALUES (?, '12345678Z', 2003, ?, ?, ?, ?, '2003-01-10', 'Cliente')",
            db::positional(
                {int32_t(codigo), int32_t(periodo), serie, int32_t(numero), int32_t(numero)}));
    }

    std::unique_ptr<F_PR_FAC_EMI> libro(const std::string& idioma = "C") {
        auto w = std::make_unique<F_PR_FAC_EMI>();
        preparar(*w, idioma);
        return w;
    }
    void emitidaEnDatos(int32_t codigo) { enDatos("EMITIDAS", codigo); }
};

TEST_F(LibroEmitidas, OpensUnderTheProgressWindowWithTheYearInItsCaption) {
    factura(1, 1, "A", 2);
    factura(2, 2, "A", 1);
    factura(3, 9, "A", 3);  // outside the months
    factura(4, 3, "C", 1);  // outside the series
    factura(5, 6, "B", 1);
    auto w = libro();
    ObservadorAvance observador;
    w->show();
    const bool avanceVisible = observador.mostrados == 1;
    const std::string tituloAvance = observador.titulo;
    EXPECT_TRUE(avanceVisible);
    EXPECT_EQ(tituloAvance, "Cargando facturas...");
    EXPECT_TRUE(observador.autoIncremento);
    EXPECT_EQ(avancesVivos(), 0);
    EXPECT_EQ(ui::WaitCursor::depth(), 0);
    EXPECT_EQ(w->windowTitle().toStdString(), "Mantenimiento de Facturas Emitidas 2003");
    EXPECT_EQ(w->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(codigoDeFila(*w, 1), 2);
    EXPECT_EQ(codigoDeFila(*w, 3), 5);
    EXPECT_EQ(w->objGestorGrid->lngFilaSeleccionada(), 1);
    EXPECT_TRUE(w->grdFacturasEmitidas->isColumnHidden(0));
    EXPECT_EQ(w->grdFacturasEmitidas->columnWidth(8), 3000 / 15);
    EXPECT_EQ(w->lblDat[0]->text().toStdString(), "12345678Z");
    EXPECT_EQ(w->Cmd[7]->text().toStdString(), "Nueva");
    EXPECT_TRUE(w->lblDat[3]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblDat[4]->isVisibleTo(w.get()));
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->titles().front();
}

TEST_F(LibroEmitidas, ABlankEndOfTheSeriesRangeIsNoLimit) {
    factura(1, 1, "A", 1);
    factura(2, 2, "B", 1);
    factura(3, 3, "C", 1);
    factura(4, 9, "C", 2);  // outside the months
    struct Caso {
        const char *desde, *hasta;
        long filas;
    } casos[] = {{"", "", 3}, {"B", "", 2}, {"", "B", 2}, {" ", "A", 1}, {"B", "B", 1}};
    Collection& sel = *datos_->Item("SELECCION_FACTURAS").toCollection();
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + ".." + c.hasta);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_DESDE", Variant(c.desde), sel);
        objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "SERIE_HASTA", Variant(c.hasta), sel);
        auto w = libro();
        w->show();
        EXPECT_EQ(w->objGestorGrid->lngNumFilas(), c.filas);
        w->Cmd_Click(0);
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(LibroEmitidas, BasqueShowsItsOwnTaxSituationLabel) {
    auto w = libro("E");
    w->show();
    EXPECT_FALSE(w->lblDat[3]->isVisibleTo(w.get()));
    EXPECT_TRUE(w->lblDat[4]->isVisibleTo(w.get()));
    EXPECT_EQ(w->windowTitle().toStdString(), "Igorritako fakturen kudeaketa 2003");
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(LibroEmitidas, ReloadSelectsTheInvoiceHeldInDatos) {
    for (int i = 1; i <= 4; ++i) factura(i, 1, "A", 5 - i);  // row order 4, 3, 2, 1
    auto w = libro();
    w->show();
    w->objGestorGrid->CambioSeleccion(*w->grdFacturasEmitidas, 1);
    emitidaEnDatos(2);
    bool mantener = true;
    w->CargarGridDeclaracion(mantener);
    EXPECT_EQ(w->objGestorGrid->lngFilaSeleccionada(), 3);
    EXPECT_EQ(codigoDeFila(*w, 3), 2);
    EXPECT_EQ(avancesVivos(), 0);
    // After a new invoice or a deletion no row is asked for.
    mantener = false;
    w->CargarGridDeclaracion(mantener);
    EXPECT_EQ(w->objGestorGrid->lngFilaSeleccionada(), 1);
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(LibroEmitidas, ASelectionThatCannotBeKeptStillLoadsTheGrid) {
    for (int i = 1; i <= 3; ++i) factura(i, 1, "A", i);
    auto w = libro();
    w->show();
    if (datos_->Exists("EMITIDAS")) datos_->Remove("EMITIDAS");
    cajas_->clear();
    bool mantener = true;
    w->CargarGridDeclaracion(mantener);
    // The missing instance is reported, and the rows are there all the same.
    EXPECT_FALSE(cajas_->shown().empty());
    EXPECT_EQ(w->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(avancesVivos(), 0);
}

TEST_F(LibroEmitidas, OnlySalirClosesTheWindow) {
    auto w = libro();
    w->show();
    // A close asked for from outside (the window manager) is refused.
    QCloseEvent desdeFuera;
    QCoreApplication::sendEvent(w.get(), &desdeFuera);
    EXPECT_FALSE(desdeFuera.isAccepted());
    EXPECT_TRUE(w->isVisible());
    w->Cmd_Click(0);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(LibroEmitidas, EmptyGridRowActionsDoNothingPrintAndTotalsStillRun) {
    prn::RecordingPrinter impresora;
    auto w = libro();
    w->show();
    ASSERT_EQ(w->objGestorGrid->lngNumFilas(), 0);
    EXPECT_FALSE(w->booHayFilaSeleccionada());
    for (int i : {3, 4, 5, 6, 8}) w->Cmd[i]->click();
    w->grdFacturasEmitidas_DblClick();
    EXPECT_TRUE(cajas_->shown().empty());
    for (int i : {1, 2}) EXPECT_TRUE(w->Cmd[i]->isEnabled());
    // Totals: the book hides while the totals window is open and does not reload after it.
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
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(avance.mostrados, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    w->Cmd[1]->click();  // print runs with no row selected
    EXPECT_FALSE(cajas_->shown().empty());
}

TEST_F(LibroEmitidas, ShownModallyUntilSalir) {
    factura(1, 1, "A", 1);
    auto w = libro();
    QWidget llamador;
    llamador.show();
    bool llamadorOculto = false;
    // Once the load is over and the modal loop runs, the user presses "Salir_".
    std::function<void()> salir = [&] {
        if (ui::WaitCursor::depth() > 0 || !w->isVisible()
            || w->objGestorGrid->lngNumFilas() == 0) {
            QTimer::singleShot(10, salir);
            return;
        }
        llamadorOculto = !llamador.isVisible();
        w->Cmd[0]->click();
    };
    QTimer::singleShot(0, salir);
    ui::showModal(w.get(), &llamador);
    EXPECT_TRUE(llamadorOculto);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(llamador.isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Mantenimiento de Facturas Emitidas 2003");
}

// The editor opened from the book, driven as its user would once an invoice is on screen.
class LibroConEditor : public LibroEmitidas {
protected:
    static F_EMI_NUEVA* editorAbierto() { return EditorDesdeLibro<F_EMI_NUEVA>::abierto(); }
    static void escribir(F_EMI_NUEVA& e, const std::string& propiedad, const std::string& v) {
        EditorDesdeLibro<F_EMI_NUEVA>::escribir(e, "F_EMI_NUEVA", "EMITIDAS", propiedad, v);
    }
    // Presses the book's button (or double-clicks its grid when -1); `enEditor` acts on the
    // editor, then "Salir_" closes it. False when no editor was opened.
    bool accion(const std::function<void(F_EMI_NUEVA&)>& enEditor, int boton) {
        return EditorDesdeLibro<F_EMI_NUEVA>::accion(*libro_, libroOculto_, enEditor, [&] {
            if (boton < 0)
                libro_->grdFacturasEmitidas_DblClick();
            else
                libro_->Cmd[size_t(boton)]->click();
        });
    }
    void abrirLibro() {
        libro_ = libro();
        libro_->show();
        QApplication::processEvents();
    }
    std::unique_ptr<F_PR_FAC_EMI> libro_;
    bool libroOculto_ = false;
};

TEST_F(LibroConEditor, NewInvoiceSavedFromTheBookReloadsItsGrid) {
    factura(1, 1, "A", 1);
    factura(2, 2, "A", 2);
    abrirLibro();
    ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 2);
    libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, 2);
    bool alta = false;
    EXPECT_TRUE(accion(
        [&](F_EMI_NUEVA& e) {
            alta = e.booALTA && !e.booMODIFICACION && !e.booCOPIA && e.Datos == datos_;
            escribir(e, "FECHA", "15/04/2003");
            escribir(e, "BASE_IMP_4", "10");
            e.Cmd_Click(1);
        },
        7));
    EXPECT_TRUE(alta);
    EXPECT_TRUE(libroOculto_);
    EXPECT_TRUE(libro_->isVisible());
    EXPECT_EQ(cajas_->shown().size(), 0u) << ::testing::PrintToString(cajas_->texts());
    // The new invoice, number 3 of series "A", is the grid's third row; nothing re-selected.
    ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(codigoDeFila(*libro_, 3), 3);
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 1);
    EXPECT_EQ(avancesVivos(), 0);
}

TEST_F(LibroConEditor, ModifiedInvoiceIsSelectedAgainAfterTheReload) {
    factura(1, 1, "A", 1);
    factura(2, 2, "A", 2);
    factura(3, 3, "A", 3);
    abrirLibro();
    libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, 2);
    ASSERT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
    int32_t codigo = 0;
    // Through the grid's double click, as "Modificar_" does.
    EXPECT_TRUE(accion(
        [&](F_EMI_NUEVA& e) {
            ASSERT_TRUE(e.colFacturaSeleccionada);
            objGestorObjetos->RecuperarValor("CABECERA_EMITIDAS", "CODIGO", codigo,
                                             *e.colFacturaSeleccionada);
            EXPECT_TRUE(!e.booALTA && e.booMODIFICACION && !e.booCOPIA);
            escribir(e, "BASE_IMP_4", "20");
            e.Cmd_Click(1);  // a saved modification closes the editor
        },
        -1));
    EXPECT_EQ(codigo, 2);
    EXPECT_TRUE(libroOculto_);
    EXPECT_TRUE(libro_->isVisible());
    EXPECT_EQ(cajas_->shown().size(), 0u) << ::testing::PrintToString(cajas_->texts());
    {
        // Closed before the next save: an open read would hold the database.
        auto rs = escritura_->openRecordset("SELECT BASE_IMP_4 FROM EMITIDAS WHERE CODIGO = 2");
        EXPECT_EQ(rs.field(0).text, "20");
    }
    // The grid was loaded again (three rows) with the modified invoice selected.
    EXPECT_EQ(libro_->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
    EXPECT_EQ(codigoDeFila(*libro_, 2), 2);
    // Select the third, then modify it through "Modificar_": the third stays selected.
    libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, 3);
    EXPECT_TRUE(accion(
        [](F_EMI_NUEVA& e) {
            escribir(e, "BASE_IMP_4", "30");
            e.Cmd_Click(1);
        },
        6));
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 3);
}

TEST_F(LibroConEditor, CopyFromTheBookAddsARow) {
    factura(1, 1, "A", 1);
    factura(2, 2, "A", 2);
    abrirLibro();
    libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, 1);
    EXPECT_TRUE(accion(
        [](F_EMI_NUEVA& e) {
            EXPECT_TRUE(e.booALTA && e.booCOPIA);
            escribir(e, "BASE_IMP_4", "10");
            // The copy is saved; the editor then prepares a further new invoice.
            e.Cmd_Click(1);
        },
        8));
    EXPECT_EQ(cajas_->shown().size(), 0u) << ::testing::PrintToString(cajas_->texts());
    ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(codigoDeFila(*libro_, 3), 3);
    EXPECT_TRUE(libro_->isVisible());
}

TEST_F(LibroConEditor, EditorLeftWithoutSavingKeepsTheGridAndSelection) {
    factura(1, 1, "A", 1);
    factura(2, 2, "A", 2);
    abrirLibro();
    libro_->objGestorGrid->CambioSeleccion(*libro_->grdFacturasEmitidas, 2);
    ObservadorAvance observador;
    EXPECT_TRUE(accion([](F_EMI_NUEVA&) {}, 7));
    EXPECT_TRUE(accion([](F_EMI_NUEVA&) {}, 6));
    EXPECT_EQ(observador.mostrados, 0);  // no reload
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 2);
    EXPECT_TRUE(libro_->isVisible());
}

}  // namespace
