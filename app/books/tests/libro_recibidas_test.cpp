// The received-invoice book, headless, and what it does differently from the issued book: its
// buttons and frames, four filters, 18 columns, a copy saved and copied again. What both books
// do alike is tested over both in libro_emitidas_recibidas_test.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <map>

#include "app/books/F_PR_FAC_EMI.h"
#include "app/books/F_PR_FAC_REC.h"
#include "app/books/tests/libro_fixture.h"
#include "app/core/F_AVANCE.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/editor_factura.h"
#include "components/gestor_pantallas.h"
#include "components/clsGestorGrid.h"
#include "platform/qt/ui_helpers.h"

namespace {

class LibroRecibidas : public EntornoLibro {
protected:
    // A received invoice of the declarant (or another one) and year.
    void factura(int codigo, int periodo, int inicio, int fin, const std::string& serie = "REC",
                 const std::string& nifDec = "12345678Z", int ejercicio = 2003) {
        escritura_->execute(
            "INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NOMBRE, DED_BASE_IMP_4) VALUES (?, ?, ?, ?, ?, ?, ?, '2003-01-10',"
            " 'Proveedor', 1000000)",
            db::positional({int32_t(codigo), nifDec, int32_t(ejercicio), int32_t(periodo), serie,
                            int32_t(inicio), int32_t(fin)}));
    }
    std::unique_ptr<F_PR_FAC_REC> libro(const std::string& idioma = "C") {
        auto w = std::make_unique<F_PR_FAC_REC>();
        preparar(*w, idioma);
        return w;
    }
};

TEST_F(LibroRecibidas, ListsEverySeriesOfTheMonthsInNumberOrder) {
    factura(1, 2, 3, 3);
    factura(2, 1, 1, 2, "OTRA");  // a series outside the issued book's range is listed
    factura(3, 9, 4, 4);          // outside the months
    factura(4, 1, 5, 5, "REC", "87654321X");
    factura(5, 1, 6, 6, "REC", "12345678Z", 2002);
    factura(6, 6, 7, 9);
    auto w = libro();
    ObservadorAvance observador;
    w->show();
    const int mostrados = observador.mostrados;
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(observador.titulo, "Cargando facturas...");
    EXPECT_TRUE(observador.autoIncremento);
    EXPECT_EQ(avancesVivos(), 0);
    EXPECT_EQ(w->windowTitle().toStdString(), "Mantenimiento de Facturas Recibidas 2003");
    ASSERT_EQ(w->objGestorGrid->lngNumFilas(), 3);
    EXPECT_EQ(codigoDeFila(*w, 1), 2);
    EXPECT_EQ(codigoDeFila(*w, 2), 1);
    EXPECT_EQ(codigoDeFila(*w, 3), 6);
    QTableView* g = w->grdFacturasRecibidas;
    EXPECT_EQ(g->objectName().toStdString(), "grdFacturasRecibidas");
    ASSERT_EQ(g->model()->columnCount(), 18);
    const std::map<int, int> anchos = {{1, 600},  {2, 900},  {3, 900},   {4, 1000},
                                       {5, 1150}, {6, 3000}, {11, 2300}, {17, 2300}};
    for (int c : {0, 7, 8, 9, 10}) EXPECT_TRUE(g->isColumnHidden(c)) << c;
    // The designed widths, grown where a heading or a cell would be cut.
    for (const auto& [c, ancho] : anchos) {
        EXPECT_FALSE(g->isColumnHidden(c)) << c;
        EXPECT_GE(g->columnWidth(c), ancho / 15) << c;
        EXPECT_GE(g->columnWidth(c), static_cast<QAbstractItemView*>(g)->sizeHintForColumn(c))
            << c;
        EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->sectionSizeHint(c)) << c;
    }
    EXPECT_EQ(g->columnWidth(6), 3000 / 15);
    EXPECT_EQ(w->lblDat[0]->text().toStdString(), "12345678Z");
    EXPECT_TRUE(w->lblDat[3]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->lblDat[4]->isVisibleTo(w.get()));
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->titles().front();
}

TEST_F(LibroRecibidas, ButtonsFramesAndLabelsInBothLanguages) {
    struct Caso {
        const char* idioma;
        const char* titulo;
        std::map<int, const char*> botones;
        const char* lbl3;
    };
    const Caso casos[] = {
        {"C",
         "Mantenimiento de Facturas Recibidas 2003",
         {{0, "Salir"},
          {1, "Imprimir"},
          {2, "Totales"},
          {3, "Borrar"},
          {4, "Anu./React."},
          {5, "Modificar"},
          {6, "Nueva"},
          {8, "Copia De..."}},
         "Situación tributaria:"},
        {"E",
         "Jasotako fakturen kudeaketa 2003",
         {{0, "Irten"},
          {1, "Inprimatu"},
          {2, "Guztizkoak"},
          {3, "Ezabatu"},
          {4, "Baliogabetu/Berraktibatu"},
          {5, "Aldatu"},
          {6, "Berria"},
          {8, "Honen kopia..."}},
         "Zerga-egoera:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.idioma);
        auto w = libro(c.idioma);
        w->show();
        EXPECT_EQ(w->windowTitle().toStdString(), c.titulo);
        EXPECT_EQ(w->Cmd[7], nullptr);
        EXPECT_EQ(w->Cmd[9], nullptr);
        for (const auto& [i, texto] : c.botones) {
            ASSERT_NE(w->Cmd[size_t(i)], nullptr) << i;
            EXPECT_EQ(w->Cmd[size_t(i)]->text().toStdString(), texto);
            // Every caption whole on its button.
            const QPushButton* b = w->Cmd[size_t(i)];
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width()) << i;
        }
        auto lbl = w->findChild<QLabel*>("lbl_3");
        ASSERT_NE(lbl, nullptr);
        EXPECT_EQ(lbl->text().toStdString(), c.lbl3);
        // Every caption whole, and clear of the value beside it.
        for (const char* n : {"lbl_0", "lbl_1", "lbl_3", "lbl_7", "lbl_9"}) {
            auto l = w->findChild<QLabel*>(n);
            ASSERT_NE(l, nullptr) << n;
            EXPECT_GE(l->width(), l->sizeHint().width()) << n;
        }
        EXPECT_LT(w->findChild<QLabel*>("lbl_9")->geometry().right(),
                  w->lblDat[6]->geometry().left());
        EXPECT_LT(w->findChild<QLabel*>("lbl_7")->geometry().right(),
                  w->lblDat[5]->geometry().left());
        EXPECT_EQ(w->lblDat[3]->isVisibleTo(w.get()), std::string(c.idioma) == "C");
        EXPECT_EQ(w->lblDat[4]->isVisibleTo(w.get()), std::string(c.idioma) != "C");
    }
    // Left to right: new, copy, annul, modify | delete | totals, print | exit.
    auto w = libro();
    w->show();
    std::vector<std::pair<int, int>> sitio;  // (x on the window, index)
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8})
        sitio.push_back({w->Cmd[size_t(i)]->mapTo(w.get(), QPoint(0, 0)).x(), i});
    std::sort(sitio.begin(), sitio.end());
    std::vector<int> orden;
    for (auto& s : sitio) orden.push_back(s.second);
    EXPECT_EQ(orden, (std::vector<int>{6, 8, 4, 5, 3, 2, 1, 0}));
    EXPECT_EQ(w->Cmd[3]->parentWidget(), w->findChild<QGroupBox*>("fraAcciones_1"));
    // The shared layout keeps the issued book's nine captions whole too, and inside the window.
    for (const char* idioma : {"C", "E"}) {
        auto emi = std::make_unique<F_PR_FAC_EMI>();
        preparar(*emi, idioma);
        emi->show();
        for (QPushButton* b : emi->Cmd) {
            if (!b) continue;
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 6, b->width())
                << idioma << " " << b->text().toStdString();
            EXPECT_LE(b->mapTo(emi.get(), QPoint(b->width(), 0)).x(), emi->width());
        }
    }
}

TEST_F(LibroConEditor, CopySavedAndCopiedAgainFromTheReceivedBook) {
    for (int i = 1; i <= 3; ++i) guardarFactura(libroRecibidas(), i, i, i);
    abrirLibro(libroRecibidas());
    // A copy of the first, saved and copied again: the last copy on screen is selected.
    libro_->objGestorGrid->CambioSeleccion(*libro_->grid(), 1);
    EXPECT_TRUE(accion(
        [](EditorFactura& e) {
            EXPECT_TRUE(e.booALTA && e.booCOPIA);
            e.Cmd_Click(2);
        },
        8));
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    ASSERT_EQ(libro_->objGestorGrid->lngNumFilas(), 4);
    EXPECT_EQ(codigoDeFila(*libro_, 4), 4);
    // The editor leaves the unsaved copy (code 5) in Datos: no row is found for it.
    EXPECT_EQ(libro_->objGestorGrid->lngFilaSeleccionada(), 1);
}

}  // namespace
