// The listings' short ways of reading, showing and fitting amounts give exactly what the
// general routines give, on the database's texts and on the odd ones that take the long way.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/core/BFG_FOR.h"
#include "app/core/BFG_STR.h"
#include "app/listings/listado_comun.h"
#include "platform/currency.h"

namespace {

// The expected values are not written out: the general routine is run on the same text and serves
// as the reference. The list mixes plain amounts with signs, rounding cases of three and more
// decimals, long digit strings and texts that are not numbers.
TEST(ImportesListado, ReadsEveryTextAsTheGeneralRoutine) {
    const char* textos[] = {"",
                            "0",
                            "-0",
                            "7",
                            "-7",
                            "116",
                            "116.5",
                            "116.50",
                            "0.05",
                            "-0.05",
                            "12.345",
                            "12.344",
                            "-12.345",
                            "0.995",
                            "-0.995",
                            "9.9999",
                            "99999999999999.99",
                            "12345678901234",
                            "123456789012345",
                            "1234567890123456.5",
                            "007.10",
                            "1.",
                            ".5",
                            "-",
                            "+5",
                            " 5",
                            "5 ",
                            "1,5",
                            "1.2.3",
                            "12.34567",
                            "abc",
                            "1e5",
                            "--1"};
    for (const char* t : textos) {
        // The brackets make an empty text, or one with blanks at its ends, visible in a failure
        // message.
        SCOPED_TRACE(std::string("[") + t + "]");
        // Raw values are compared, so a difference of one ten-thousandth fails even where both
        // would be shown alike.
        EXPECT_EQ(listado::importe(t).raw(), BFG_FOR::curBAS_VAL(t, "E").raw());
    }
}

// Raw amounts count ten-thousandths, so 100 is one cent and 1234567800 is 123.456,78. The values
// stand at the edges: half a cent (49, 50), one cent (99, 100), a new leading digit, and both ends
// of the range.
TEST(ImportesListado, ShowsEveryAmountAsTheGeneralRoutine) {
    const int64_t brutos[] = {0,
                              1,
                              49,
                              50,
                              99,
                              100,
                              -100,
                              10000,
                              -10000,
                              123456,
                              1234567800,
                              -1234567800,
                              99999999999900,
                              100000000000000000 - 100,
                              100000000000000000,
                              -100000000000000000,
                              Currency::max().raw(),
                              -Currency::max().raw()};
    for (int64_t b : brutos) {
        SCOPED_TRACE(b);
        EXPECT_EQ(listado::pantalla(Currency::fromRaw(b)),
                  BFG_FOR::strCurrencyVAL_PAN(Currency::fromRaw(b), "E"));
    }
    // Every count of digits, both signs, whole cents and not.
    for (int64_t b = 1; b < 1000000000000000000 / 7; b = b * 7 + 3) {
        // From b = 514 come 514, -514, 500 and -500: the amount as it is and cut to whole cents,
        // with both signs. The loop's limit keeps b * 7 + 3 near 10^18, well inside an int64_t.
        for (int64_t v : {b, -b, b - b % 100, -(b - b % 100)}) {
            SCOPED_TRACE(v);
            EXPECT_EQ(listado::pantalla(Currency::fromRaw(v)),
                      BFG_FOR::strCurrencyVAL_PAN(Currency::fromRaw(v), "E"));
        }
    }
}

// anexarAjustado appends a fitted cell to a line and ajustar returns one; both must give the same
// text.
TEST(ImportesListado, FitsEveryCellAsTheGeneralRoutine) {
    // The texts lie around the widths below: "abc" fills 3 exactly, "exactly10!" fills 10 and
    // "eleven char" is one too long. The accented ones take more bytes than characters in UTF-8,
    // so counting bytes would give another result.
    const char* textos[] = {
        "",           " ",           "abc",           "  abc  ", "1.234,50",    "-1.234,50",
        "exactly10!", "eleven char", "12.345.678,90", "año",     "ñññññññññññ", " x y "};
    // Two alignments, three widths and twelve texts give 72 combinations; width 0 leaves no room
    // for any character.
    for (int16_t alineacion : {BFG_STR::intAlineacionIzquierda, BFG_STR::intAlineacionDerecha})
        for (int32_t ancho : {0, 3, 10}) {
            listado::Columna c;
            c.ancho = ancho;
            c.alineacion = alineacion;
            for (const char* t : textos) {
                SCOPED_TRACE(std::string("[") + t + "] " + std::to_string(ancho));
                // The line starts with an "x" to show that the routine adds to what is there and
                // does not replace it.
                std::string r = "x";
                listado::anexarAjustado(r, t, c);
                EXPECT_EQ(r, "x" + listado::ajustar(t, c));
            }
        }
}

}  // namespace
