// The rate texts that the issued-invoice detail listing prints beside each base: every VAT
// rate with its own surcharge rate, on the printed page, read back column by column.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/listings/ImprimirDetalles.h"
#include "app/listings/tests/entorno_listados.h"
#include "platform/text.h"

namespace {

using Celdas = std::vector<std::string>;

// The columns of the page, as the heading's dash line marks them: start and width.
std::vector<std::pair<size_t, size_t>> columnas(const std::string& guiones) {
    std::vector<std::pair<size_t, size_t>> c;
    for (size_t i = 0; i < guiones.size();) {
        if (guiones[i] != '-') {
            ++i;
            continue;
        }
        // A run ends at the next character that is not a dash, so "--- --" gives the pairs {0, 3}
        // and {4, 2}.
        size_t fin = guiones.find_first_not_of('-', i);
        // A run that touches the end of the line has no character after it; its end is then the
        // line's length, otherwise the width and the next i would come from npos.
        if (fin == std::string::npos) fin = guiones.size();
        c.emplace_back(i, fin - i);
        i = fin;
    }
    return c;
}

// A blank line is refused for lack of a dash, and a title that merely contains a hyphen for its
// other characters.
bool esGuiones(const std::string& l) {
    return l.find('-') != std::string::npos && l.find_first_not_of("- ") == std::string::npos;
}

class TiposDetalleEmitidas : public EntornoListados {
protected:
    // The printed lines after the headings, cut into the heading's columns.
    std::vector<Celdas> impreso() {
        std::vector<Celdas> out;
        const std::vector<std::string> lineas = impresora_->allLines();
        size_t i = 0;
        while (i < lineas.size() && !esGuiones(lineas[i])) ++i;
        // The expectation records the failure but lets the method go on, so the return below keeps
        // lineas[i] from being read past the end.
        EXPECT_LT(i, lineas.size()) << "no heading dash line";
        if (i == lineas.size()) return out;
        const auto cols = columnas(lineas[i]);
        EXPECT_EQ(cols.size(), 15u);
        // Reading starts two lines below the dashes: the line right under them is not taken as
        // data.
        for (size_t l = i + 2; l < lineas.size(); ++l) {
            Celdas c;
            // Lines may be shorter than the heading. A column that starts beyond the end gives an
            // empty cell, since substr throws when its start is past the text.
            for (const auto& [desde, ancho] : cols)
                c.push_back(desde < lineas[l].size() ? text::trim(lineas[l].substr(desde, ancho))
                                                     : std::string());
            out.push_back(c);
        }
        return out;
    }
};

TEST_F(TiposDetalleEmitidas, EachRateAndSurchargeRateIsPrintedBesideItsBase) {
    // Each line total is base plus quota plus surcharge quota, without the surcharge base: 1000 +
    // 40 + 3 = 1043.
    factura({{"BASE_IMP_4", "1000"},     {"CUOTA_4", "40"},       {"BASE_RE_05", "600"},
             {"CUOTA_RE_05", "3"},       {"TOTAL_LIN1", "1043"},  {"BASE_IMP_7", "200"},
             {"CUOTA_7", "14"},          {"BASE_RE_1", "150"},    {"CUOTA_RE_1", "1.5"},
             {"TOTAL_LIN2", "215.5"},    {"BASE_IMP_16", "100"},  {"CUOTA_16", "16"},
             {"BASE_RE_4", "60"},        {"CUOTA_RE_4", "2.4"},   {"TOTAL_LIN3", "118.4"},
             {"BASE_RE_175", "40"},      {"CUOTA_RE_175", "0.7"}, {"TOTAL_LIN6", "0.7"},
             {"BASE_IMP_SIN_TIPO", "5"}, {"TOTAL_LIN4", "5"}});
    ASSERT_TRUE(booImprimirDetalleEmitidas(datos(), "C"));
    // Seven identification cells and the eight of a rate line make the fifteen columns; only the
    // invoice's first line carries the identification.
    const Celdas id = {"", "", "A", "1", "1", "15/01/2003", ""};
    const Celdas sinId(7, "");
    auto linea = [](Celdas c, const Celdas& tramo) {
        c.insert(c.end(), tramo.begin(), tramo.end());
        return c;
    };
    // TOTAL_LIN6 is expected before TOTAL_LIN4, and the last row is a line with nothing in any
    // column. Whole vectors are compared, so an extra printed line fails too.
    const std::vector<Celdas> esperado = {
        linea(id, {"", "1.000,00", "4%", "40,00", "600,00", "0,5%", "3,00", "1.043,00"}),
        linea(sinId, {"", "200,00", "7%", "14,00", "150,00", "1%", "1,50", "215,50"}),
        linea(sinId, {"", "100,00", "16%", "16,00", "60,00", "4%", "2,40", "118,40"}),
        linea(sinId, {"", "", "", "", "40,00", "1,75%", "0,70", "0,70"}),
        linea(sinId, {"", "5,00", "--", "", "", "", "", "5,00"}),
        Celdas(15, ""),
    };
    EXPECT_EQ(impreso(), esperado);
}

}  // namespace
