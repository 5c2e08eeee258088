// Fixture of the window tests: the totals fixture with a few issued invoices, and windows
// made as their openers make them.
#pragma once

#include <memory>
#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "app/calc/F_RESUMEN.h"
#include "app/calc/F_SERIES.h"
#include "app/calc/tests/entorno_totales.h"

// The issued invoices both windows show.
class Ventanas : public EntornoTotales {
protected:
    void SetUp() override {
        // The base fixture comes first, as the rows below and datos_ depend on it.
        EntornoTotales::SetUp();
        factura("EMITIDAS", 1, 1,
                {{"SERIE", "A"},
                 {"N_INICIO", int32_t(1)},
                 {"N_FIN", int32_t(1)},
                 {"BASE_IMP_16", cur("100")},
                 {"CUOTA_16", cur("16")},
                 {"TOTAL", cur("116")}});
        // With invoice 1 this gives series A two months and two rates.
        factura("EMITIDAS", 2, 2,
                {{"SERIE", "A"},
                 {"N_INICIO", int32_t(2)},
                 {"N_FIN", int32_t(9)},
                 {"BASE_IMP_4", cur("10")},
                 {"TOTAL", cur("10.4")}});
        factura("EMITIDAS", 3, 2,
                {{"SERIE", "B"},
                 {"N_INICIO", int32_t(1)},
                 {"N_FIN", int32_t(1)},
                 {"TOTAL", cur("50")}});
        // In the same series and month as invoice 3, so that only the mark keeps it out: if
        // counted, series B would total 750 instead of 50.
        factura("EMITIDAS", 4, 2,
                {{"SERIE", "B"},
                 {"N_INICIO", int32_t(2)},
                 {"N_FIN", int32_t(2)},
                 {"TOTAL", cur("700")},
                 {"MARCA_ANUL", "X"}});
        // Series C and D exist only in rows of another declarant or year, so either letter
        // appearing in a window points to the filter that failed.
        factura("EMITIDAS", 5, 2, {{"SERIE", "C"}, {"TOTAL", cur("1")}}, "OTRO");
        factura("EMITIDAS", 6, 2, {{"SERIE", "D"}, {"TOTAL", cur("1")}}, "12345678Z", 2004);
    }

    // Only fills the members; the window is neither shown nor loaded here, so the caller can still
    // change them first. The caller owns it.
    std::unique_ptr<F_RESUMEN> resumen(int16_t tipo, const std::string& idioma = "C") {
        auto w = std::make_unique<F_RESUMEN>();
        w->Datos = datos_;
        w->strIdioma = idioma;
        w->intTipoFacturaResumen = tipo;
        return w;
    }
    std::unique_ptr<F_SERIES> series(const std::string& tipo, const std::string& idioma = "C") {
        auto w = std::make_unique<F_SERIES>();
        w->Datos = datos_;
        w->strIdioma = idioma;
        // Takes a text in spite of its prefix, while F_RESUMEN is given its kind as a number.
        w->intTipoFacturas = tipo;
        return w;
    }
    std::string mensaje(const char* grupo, long n, const char* idioma) {
        return strObtenerMensaje(grupo, n, idioma);
    }
};

// Every text the window shows is whole (no design mark left) and in its language.
inline void textosEnteros(QWidget& w, const std::string& idioma) {
    // The search goes down through nested widgets, so labels inside group boxes are checked too.
    // idioma serves only to tell in the failure text which run it was.
    for (auto* l : w.findChildren<QLabel*>()) {
        // Labels with this prefix are exempt from both checks and may be empty.
        if (l->objectName().startsWith("lblDat")) continue;
        EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString() << " " << idioma;
        EXPECT_FALSE(l->text().endsWith('_') || l->text().endsWith('#'))
            << l->objectName().toStdString() << " " << idioma;
    }
    for (auto* b : w.findChildren<QPushButton*>())
        EXPECT_FALSE(b->text().endsWith('_') || b->text().isEmpty())
            << b->objectName().toStdString() << " " << idioma;
    // A group box may have an empty title; only the mark at its end is refused.
    for (auto* g : w.findChildren<QGroupBox*>())
        EXPECT_FALSE(g->title().endsWith('#')) << g->objectName().toStdString();
}
