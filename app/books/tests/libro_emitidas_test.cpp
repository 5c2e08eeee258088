// The issued-invoice book, headless: opening under the progress window, the caption with the
// year, the series range, the labels by language, a selection that cannot be kept, the modal
// showing and a copy. What both books do alike is tested over both in
// libro_emitidas_recibidas_test.cpp.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/editor_factura.h"
#include "components/gestor_pantallas.h"
#include "components/clsGestorGrid.h"
#include "components/tests/bd_prueba.h"
#include "platform/qt/test_app.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/qt/ui_helpers.h"

namespace fs = std::filesystem;

namespace {

// The issued book over the common fixture.
class LibroEmitidas : public EntornoLibro {
protected:
    // The declarant and the year are fixed to those the fixture selects, so that only the month or
    // the series can keep a row out of the book. The number fills both N_INICIO and N_FIN: each
    // invoice stands for a single number.
    void factura(int codigo, int periodo, const std::string& serie, int numero) {
        escritura_->execute(
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NOMBRE) VALUES (?, '12345678Z', 2003, ?, ?, ?, ?, '2003-01-10', 'Cliente')",
            db::positional(
                {int32_t(codigo), int32_t(periodo), serie, int32_t(numero), int32_t(numero)}));
    }

    // Returns the concrete class, where crearLibro gives the base one, since the tests read
    // grdFacturasEmitidas. The window is not shown yet: showing it is what starts the load.
    std::unique_ptr<F_PR_FAC_EMI> libro(const std::string& idioma = "C") {
        auto w = std::make_unique<F_PR_FAC_EMI>();
        preparar(*w, idioma);
        return w;
    }
};

// The fixture selects months 1 to 6 and series A to B, which leaves codes 1, 2 and 5. Series comes
// before number in the order: A 1 is code 2, A 2 is code 1 and B 1 is code 5, so rows 1 and 3 hold
// codes 2 and 5.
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
    // Nothing of the load may remain: the progress window is gone, not just hidden, and the wait
    // cursor is back at depth 0.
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
    // GoogleTest evaluates the streamed part on failure only, so front() is not reached while the
    // list is empty.
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->titles().front();
}

TEST_F(LibroEmitidas, ABlankEndOfTheSeriesRangeIsNoLimit) {
    factura(1, 1, "A", 1);
    factura(2, 2, "B", 1);
    factura(3, 3, "C", 1);
    factura(4, 9, "C", 2);  // outside the months
    // Within the months there is one invoice each in A, B and C. From B with no end gives B and C,
    // 2 rows; no start up to B gives A and B, 2 rows. A single space counts as blank too, so " "
    // to A gives 1.
    struct Caso {
        const char *desde, *hasta;
        long filas;
    } casos[] = {{"", "", 3}, {"B", "", 2}, {"", "B", 2}, {" ", "A", 1}, {"B", "B", 1}};
    // A reference into Datos itself: each book made below gets the same collection from preparar
    // and so loads with the limits just assigned.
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

TEST_F(LibroEmitidas, ASelectionThatCannotBeKeptStillLoadsTheGrid) {
    for (int i = 1; i <= 3; ++i) factura(i, 1, "A", i);
    auto w = libro();
    w->show();
    // Takes away the instance by which the reload would find the selected row again.
    if (datos_->Exists("EMITIDAS")) datos_->Remove("EMITIDAS");
    cajas_->clear();
    bool mantener = true;
    w->CargarGridDeclaracion(mantener);
    // The missing instance is reported, and the rows are there all the same.
    EXPECT_FALSE(cajas_->shown().empty());
    EXPECT_EQ(w->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(avancesVivos(), 0);
}

TEST_F(LibroEmitidas, ShownModallyUntilSalir) {
    // The book needs a row here: salir waits for a filled grid, and over an empty one it would
    // re-arm forever and showModal would not return.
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
        // Read while the modal loop still runs, as the caller is visible again once showModal has
        // returned.
        llamadorOculto = !llamador.isVisible();
        w->Cmd[0]->click();
    };
    // Queued before showModal, which returns only when the window closes; the timer fires inside
    // its event loop.
    QTimer::singleShot(0, salir);
    ui::showModal(w.get(), &llamador);
    EXPECT_TRUE(llamadorOculto);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(llamador.isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Mantenimiento de Facturas Emitidas 2003");
}

// Codes 1 and 2 are taken, so the saved copy gets code 3 and comes as row 3. The further invoice
// the editor prepares is left unsaved when accion closes it, so the count is 3 and not 4.
TEST_F(LibroConEditor, CopyFromTheIssuedBookAddsARow) {
    guardarFactura(libroEmitidas(), 1, 1, 1);
    guardarFactura(libroEmitidas(), 2, 2, 2);
    abrirLibro(libroEmitidas());
    libro_->objGestorGrid->CambioSeleccion(*libro_->grid(), 1);
    EXPECT_TRUE(accion(
        [&](EditorFactura& e) {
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

}  // namespace
