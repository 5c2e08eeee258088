// The totals window, headless on real databases: captions by kind and language, fresh
// totals at each opening, the series window over it, and its opening from a book.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/calc/F_RESUMEN.h"
#include "app/calc/F_SERIES.h"
#include "app/calc/tests/ventanas_prueba.h"

namespace {

// Drives the totals window through its own buttons and checks both what it shows and the TOTALES
// object it leaves in datos_. Cmd_Click(0) closes the window; Cmd_Click(1) and TotalizarFacturas
// do not return until the window they open is closed. Tests of those calls therefore queue a
// zero-delay timer first, whose callback runs inside the call, looks at the windows and closes the
// inner one. Without that callback the call would wait forever.
TEST_F(Ventanas, TotalsCaptionAndLabelsByKindAndLanguage) {
    struct Caso {
        int16_t tipo;
        const char* idioma;
        long pan;  // 0: empty caption
    };
    const Caso casos[] = {{1, "C", 17}, {2, "E", 18}, {3, "C", 19}, {3, "E", 19}, {0, "C", 0}};
    for (const auto& c : casos) {
        auto w = resumen(c.tipo, c.idioma);
        w->show();
        std::string esperado = c.pan ? mensaje("PAN", c.pan, c.idioma) : "";
        EXPECT_EQ(w->windowTitle().toStdString(), esperado) << c.tipo << c.idioma;
        // Without this check, a message lookup that returned an empty text would match an empty
        // caption and pass.
        if (c.pan) {
            EXPECT_FALSE(esperado.empty());
        }
        bool cas = std::string(c.idioma) == "C";
        // Labels 2 and 3 take turns: "C" shows the first and "E" the second.
        EXPECT_EQ(w->lblDat[2]->isVisibleTo(w.get()), cas);
        EXPECT_EQ(w->lblDat[3]->isVisibleTo(w.get()), !cas);
        textosEnteros(*w, c.idioma);
        EXPECT_EQ(w->lblDat[0]->text().toStdString(), "12345678Z");
        // Only kind 1 has an amount here; the other kinds leave the label empty instead of showing
        // a zero.
        EXPECT_EQ(w->lblDat[8]->text().toStdString(), c.tipo == 1 ? "100,00" : "");
        EXPECT_EQ(w->Cmd[1]->text().toStdString(), cas ? "Series" : "Serieak");
        EXPECT_EQ(w->lblCte[3]->text().toStdString(), cas ? "0,5%" : "%0,5");
        w->Cmd_Click(0);
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
}

TEST_F(Ventanas, EachOpeningComputesTheTotalsAfresh) {
    // Both rounds use the same datos_, so totals added onto the earlier ones would give 200 and
    // 352.80 the second time, not 100 and 176.40.
    for (int vez = 0; vez < 2; ++vez) {
        auto w = resumen(1);
        w->show();
        EXPECT_EQ(total("BASE_IMP_16"), *Currency::parse("100")) << vez;
        EXPECT_EQ(total("TOTAL"), *Currency::parse("176.4")) << vez;
        EXPECT_EQ(w->lblDat[28]->text().toStdString(), "176,40");
        w->Cmd_Click(0);
    }
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
}

TEST_F(Ventanas, SeriesWindowOverTheHiddenTotalsWindow) {
    auto w = resumen(2);
    w->show();
    bool ocultoDurante = false, seriesVisible = false;
    std::string tipo;
    // Queued before the click because Cmd_Click(1) blocks; the callback runs once the series
    // window is processing events.
    QTimer::singleShot(0, [&] {
        ocultoDurante = !w->isVisible();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<F_SERIES*>(t); s && s->isVisible()) {
                seriesVisible = true;
                tipo = s->intTipoFacturas;
                s->Cmd_Click(0);
            }
    });
    w->Cmd_Click(1);
    EXPECT_TRUE(ocultoDurante);
    EXPECT_TRUE(seriesVisible);
    EXPECT_EQ(tipo, "RECIBIDAS");
    EXPECT_TRUE(w->isVisible());
    w->Cmd_Click(0);
}

// How a book opens the totals: hidden meanwhile, its reload (when it has one) while still
// hidden, shown again afterwards.
TEST_F(Ventanas, BookHiddenWhileTheTotalsAreOpen) {
    for (bool recarga : {false, true}) {
        QWidget libro;
        libro.show();
        bool ocultoDurante = false, ocultoAlRecargar = false;
        int recargas = 0;
        int16_t tipo = 0;
        QTimer::singleShot(0, [&] {
            ocultoDurante = !libro.isVisible();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<F_RESUMEN*>(t); r && r->isVisible()) {
                    tipo = r->intTipoFacturaResumen;
                    r->Cmd_Click(0);
                }
        });
        // Stays an empty function in the first round, which stands for a book without a reload.
        std::function<void()> recargar;
        if (recarga)
            recargar = [&] {
                ++recargas;
                ocultoAlRecargar = !libro.isVisible();
            };
        TotalizarFacturas(libro, datos_, "C", recarga ? 2 : 1, recargar);
        EXPECT_TRUE(ocultoDurante);
        EXPECT_EQ(tipo, recarga ? 2 : 1);
        EXPECT_EQ(recargas, recarga ? 1 : 0);
        // In the round without a reload the flag keeps its initial false, so one comparison serves
        // both rounds.
        EXPECT_EQ(ocultoAlRecargar, recarga);
        EXPECT_TRUE(libro.isVisible());
        EXPECT_TRUE(datos_->Exists("TOTALES"));
    }
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
}

}  // namespace
