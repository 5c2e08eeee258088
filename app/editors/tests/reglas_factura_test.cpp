// The invoice amount rules without a window: the tables by prefix and the sign, surcharge and
// 1.75 % checks on amounts given by name.
#include "app/editors/reglas_factura.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The parse result is dereferenced at once, so the text must be a valid amount. The literals use a
// decimal point and go down to four decimals, as in 100.0001.
Currency c(const char* texto) { return *Currency::parse(texto); }

// The amounts of an invoice by name; any other amount is zero.
reglas::LectorImporte importes(std::map<std::string, Currency> m) {
    // The map is captured by value, so the reader still works once the argument is gone. A name
    // that is not in it gives a default Currency, which is how a row leaves a box empty.
    return [m](const std::string& n) {
        auto it = m.find(n);
        return it == m.end() ? Currency() : it->second;
    };
}

TEST(ReglasFactura, TablesCarryThePartsPrefix) {
    // Both names of a pair take the prefix. The order matters too: the checks report the first
    // pair that fails, and the 16 base comes last with BASE_RE_175.
    auto pares = reglas::paresRecargo("NO_DED_");
    ASSERT_EQ(pares.size(), 4u);
    EXPECT_EQ(pares[0].primero, "NO_DED_BASE_IMP_4");
    EXPECT_EQ(pares[0].segundo, "NO_DED_BASE_RE_05");
    EXPECT_EQ(pares[3].primero, "NO_DED_BASE_IMP_16");
    EXPECT_EQ(pares[3].segundo, "NO_DED_BASE_RE_175");
    EXPECT_EQ(reglas::bases("DED_").back(), "DED_BASE_IMP_SIN_TIPO");
    EXPECT_EQ(reglas::observaciones("")[2].segundo, "DESC_DET_16");
}

TEST(ReglasFactura, ChecksOfOnePartByPrefix) {
    // The last three strings are the box each check should name, empty when that check passes.
    struct Caso {
        const char* nombre;
        std::string prefijo;
        std::map<std::string, Currency> importes;
        std::string signo, recargo, re175;
    };
    // Sizes are compared without their sign: -100 with 50 fails the sign check but not the
    // surcharge one. For the 1.75 check, 60 + 40 just fits in 100, while 60 + 40.0001 does not,
    // and the base is named. In the last row both pairs of the 16 base fail, and the first,
    // BASE_RE_4, is reported.
    const Caso casos[] = {
        {"sin importes", "", {}, "", "", ""},
        {"un cero nunca tiene signo", "", {{"BASE_IMP_4", c("-100")}}, "", "", ""},
        {"signos opuestos",
         "",
         {{"BASE_IMP_4", c("-100")}, {"BASE_RE_05", c("50")}},
         "BASE_RE_05",
         "",
         ""},
        {"recargo igual a la base",
         "",
         {{"BASE_IMP_7", c("100")}, {"BASE_RE_1", c("100")}},
         "",
         "",
         ""},
        {"recargo mayor",
         "",
         {{"BASE_IMP_7", c("100")}, {"BASE_RE_1", c("100.0001")}},
         "",
         "BASE_RE_1",
         ""},
        {"4 y 1,75 justos",
         "NO_DED_",
         {{"NO_DED_BASE_IMP_16", c("100")},
          {"NO_DED_BASE_RE_4", c("60")},
          {"NO_DED_BASE_RE_175", c("40")}},
         "",
         "",
         ""},
        {"4 y 1,75 de más",
         "NO_DED_",
         {{"NO_DED_BASE_IMP_16", c("100")},
          {"NO_DED_BASE_RE_4", c("60")},
          {"NO_DED_BASE_RE_175", c("40.0001")}},
         "",
         "",
         "NO_DED_BASE_IMP_16"},
        {"otra parte no cuenta", "DED_", {{"NO_DED_BASE_RE_4", c("60")}}, "", "", ""},
        {"el primer par que falla",
         "",
         {{"BASE_IMP_16", c("-1")}, {"BASE_RE_4", c("2")}, {"BASE_RE_175", c("3")}},
         "BASE_RE_4",
         "BASE_RE_4",
         "BASE_IMP_16"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto leer = importes(k.importes);
        auto pares = reglas::paresRecargo(k.prefijo);
        EXPECT_EQ(reglas::signoOpuesto(leer, pares), k.signo);
        EXPECT_EQ(reglas::recargoSobreBase(leer, pares), k.recargo);
        // This check takes the prefix instead of the pairs, as it adds two surcharge bases against
        // one base.
        EXPECT_EQ(reglas::recargo175(leer, k.prefijo), k.re175);
    }
}

TEST(ReglasFactura, AmountsAndTheGroupedLimit) {
    // Any amount other than zero counts, even a negative one of a cent.
    EXPECT_FALSE(reglas::hayImportes(importes({}), reglas::bases("")));
    EXPECT_TRUE(
        reglas::hayImportes(importes({{"BASE_IMP_SIN_TIPO", c("-0.01")}}), reglas::bases("")));
    // The limit itself is admitted and a ten-thousandth more is not. The sign is kept here, so a
    // large negative total passes.
    EXPECT_TRUE(reglas::totalAgrupadaAdmitido(c("2253.80")));
    EXPECT_FALSE(reglas::totalAgrupadaAdmitido(c("2253.8001")));
    EXPECT_TRUE(reglas::totalAgrupadaAdmitido(c("-99999")));
    // The text has a decimal comma, no trailing zero and the euro sign as UTF-8 bytes.
    EXPECT_EQ(reglas::textoLimiteAgrupada(), "2253,8 \xE2\x82\xAC");
}

}  // namespace
