// Number-text conversions: splitting, normalising, amounts by kind, screen texts, justifying
// to a column and the screen readers of amounts and whole numbers.
#include <gtest/gtest.h>

#include "app/core/BFG_FOR.h"
#include "app/core/BFG_STR.h"
#include "app/core/FuncConversionYColecciones.h"
#include "platform/msgbox.h"

using namespace BFG_FOR;
using BFG_STR::strJustificar;
using FuncConversionYColecciones::curPAN_MEM;
using FuncConversionYColecciones::lngPAN_MEM;

namespace {

// Checks the number conversions with tables of input and expected result, from splitting a text
// into sign, integer and decimals up to the texts shown on screen. Expected amounts go through
// this helper, so amounts are compared by value and not by spelling; it dereferences the parse
// result, so its text must be a valid amount. In these tables kind "E" keeps two decimals and kind
// "P" none. Scripted message boxes stand in where a conversion can report a number out of range.
Currency cur(const char* s) { return *Currency::parse(s); }

struct Parts {
    const char* text;
    const char* sign;
    const char* integer;
    const char* decimal;
};

}  // namespace

// With the separator given, just the last one splits: "1.234.5" becomes 1234 and 5. Leading zeros
// of the integer and trailing zeros of the decimals go, a missing part becomes "0" and a missing
// sign "+".
TEST(TrocearNumero, SplitsAtTheLastSeparator) {
    const Parts cases[] = {
        {"-001.2300", "-", "1", "23"}, {"12", "+", "12", "0"}, {"1.234.5", "+", "1234", "5"},
        {".5", "+", "0", "5"},         {"", "+", "0", "0"},    {"  +7.  ", "+", "7", "0"},
    };
    for (const Parts& c : cases) {
        std::string s, i, d;
        voidTrocearNumero(c.text, s, i, d, ".");
        EXPECT_EQ(s, c.sign) << c.text;
        EXPECT_EQ(i, c.integer) << c.text;
        EXPECT_EQ(d, c.decimal) << c.text;
    }
}

// Here the separator is worked out from the text. A lone dot is decimal (1.5), a repeated one
// marks thousands (1.234.567), and a comma after a dot is decimal. Unlike the split above, missing
// parts stay empty and zeros are kept.
TEST(TrocearNumero, GuessesTheSeparatorOfTypedText) {
    const Parts cases[] = {
        {"1.234,5", "", "1234", "5"}, {"1.5", "", "1", "5"}, {"1.234.567", "", "1234567", ""},
        {"-12", "-", "12", ""},       {"+,5", "+", "", "5"}, {"", "", "", ""},
        {"007,50", "", "007", "50"},
    };
    for (const Parts& c : cases) {
        // The outputs start as "x" because empty is an expected result: one left unwritten would
        // otherwise pass.
        std::string s = "x", i = "x", d = "x";
        voidTrocearNumeroAuto(c.text, s, i, d);
        EXPECT_EQ(s, c.sign) << c.text;
        EXPECT_EQ(i, c.integer) << c.text;
        EXPECT_EQ(d, c.decimal) << c.text;
    }
}

TEST(DigitTexts, ZerosAndDigits) {
    EXPECT_EQ(strEliminarCerosDerecha("1500"), "15");
    EXPECT_EQ(strEliminarCerosIzquierda("0012"), "12");
    // A text of zeros keeps one of them, while an empty text stays empty.
    EXPECT_EQ(strEliminarCerosDerecha("000"), "0");
    EXPECT_EQ(strEliminarCerosIzquierda("000"), "0");
    EXPECT_EQ(strEliminarCerosDerecha(""), "");
    EXPECT_EQ(strEliminarCerosIzquierda(""), "");
    EXPECT_EQ(strEliminarCaracteresNoNumericos("a1-2.3b"), "123");
    // No digits at all gives "0", so the result can still be read as a number.
    EXPECT_EQ(strEliminarCaracteresNoNumericos("abc"), "0");
    EXPECT_EQ(strCeroSiVacio("  "), "0");
    EXPECT_EQ(strCeroSiVacio(" 12 "), "12");
    EXPECT_EQ(strIncorporarSeparadoresDeMiles("1234567", "."), "1.234.567");
    EXPECT_EQ(strIncorporarSeparadoresDeMiles("123", "."), "123");
    EXPECT_EQ(strIncorporarSeparadoresDeMiles(" 1000 ", "."), "1.000");
    EXPECT_EQ(lngPotencia(10, 3), 1000.0);
    EXPECT_EQ(lngPotencia(10, 0), 1.0);
    // A negative exponent gives 0, not 0.1.
    EXPECT_EQ(lngPotencia(10, -1), 0.0);
}

// The digits are those after the decimal point, so "5" is 0.5 and "995" to two places is 0.995,
// which carries over to 1. Rounding happens once: "0049" to two places is 0, where going through
// 0.005 first would give 0.01.
TEST(RedondearDecimales, HalfUpOnTheDigits) {
    struct {
        const char* digits;
        int16_t decimals;
        const char* value;
    } const cases[] = {
        {"456", 2, "0.46"},
        {"5", 2, "0.5"},
        {"995", 2, "1"},
        {"4999", 0, "0"},
        {"5", 0, "1"},
        {"", 2, "0"},
        {"12", 2, "0.12"},
        {"0049", 2, "0"},
        // Far more digits than any amount holds: no overflow.
        {"99999999999999999999999995", 2, "1"},
    };
    // The result is parsed before comparing, so the test does not fix how many zeros it carries.
    for (const auto& c : cases)
        EXPECT_EQ(*Currency::parse(strRedondearDecimales(c.digits, c.decimals)), cur(c.value))
            << c.digits << " to " << c.decimals;
}

// The output has a dot as decimal mark, no thousands and no spare zeros. A zero loses its sign
// ("-0,00" gives "0"), and text without digits counts as zero.
TEST(FormalizarValorBaseDatos, Examples) {
    const std::pair<const char*, const char*> cases[] = {
        {"1234,50", "1234.5"},
        {"-0012.300", "-12.3"},
        {"1.234,56", "1234.56"},
        {"-0,00", "0"},
        {"12.", "12"},
        {"+7", "7"},
        {"", "0"},
        {"abc", "0"},
        {"-", "0"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(strFormalizarValorBaseDatos(in), out) << in;
}

// Halves round away from zero: -0.005 gives -0.01 and -2.5 without decimals gives -3. A lone dot
// is decimal, so "1.234" is 1.23 and not 1234.
TEST(CurBasVal, RoundsToTheKind) {
    struct {
        const char* text;
        const char* kind;
        const char* amount;
    } const cases[] = {
        {"1234.567", "E", "1234.57"}, {"-0.005", "E", "-0.01"}, {"12,5", "E", "12.5"},
        {"12,5", "P", "13"},          {"", "E", "0"},           {"1234,56", "E", "1234.56"},
        {"1234.56", "E", "1234.56"},  {"1.234", "E", "1.23"},   {"-2.5", "P", "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(curBAS_VAL(c.text, c.kind), cur(c.amount)) << c.text << " " << c.kind;
}

// The decimals 345 round to 35 without a box. When the integer part does not fit, it alone counts
// as zero: the decimals survive, giving 0.5, and one information box reports it.
TEST(CurCrearCurrency, IntegerBeyondRangeCountsAsZero) {
    ui::ScriptedMessageBoxes boxes;
    EXPECT_EQ(curCrearCurrency("-", "12", "345", "E"), cur("-12.35"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(curCrearCurrency("+", "99999999999999999999", "5", "E"), cur("0.5"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title,
              "Funciones generales de conversión de formatos:curCrearCurrency");
    EXPECT_EQ(boxes.shown()[0].style, ui::Information);
}

// Rounding comes before the sign is written, so -0.004 becomes "0" and not "-0".
TEST(CurrencyTexts, DatabaseText) {
    struct {
        const char* amount;
        const char* kind;
        const char* text;
    } const cases[] = {
        {"1234.5", "E", "1234.5"}, {"1234.567", "E", "1234.57"},
        {"-0.004", "E", "0"},      {"2.5", "P", "3"},
        {"0", "E", "0"},           {"-12.25", "E", "-12.25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strCurrencyVAL_BAS(cur(c.amount), c.kind), c.text) << c.amount;
}

TEST(CurrencyTexts, ScreenText) {
    struct {
        const char* amount;
        const char* kind;
        const char* text;
    } const cases[] = {
        {"1234.5", "E", "1.234,50"}, {"-1234567.891", "E", "-1.234.567,89"},
        {"0.05", "E", "0,05"},       {"0", "E", ""},
        {"0.004", "E", ""},          {"-0.004", "E", ""},
        {"1234.5", "P", "1.235"},    {"-0.05", "E", "-0,05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strCurrencyVAL_PAN(cur(c.amount), c.kind), c.text) << c.amount;
}

// A stored zero, however spelled, shows as blank like a missing value; other amounts are filled
// out to two decimals.
TEST(CurrencyTexts, DatabaseTextToScreenText) {
    EXPECT_EQ(strCurrencyBAS_PAN("", "E"), "");
    EXPECT_EQ(strCurrencyBAS_PAN("0", "E"), "");
    EXPECT_EQ(strCurrencyBAS_PAN("0.00", "E"), "");
    EXPECT_EQ(strCurrencyBAS_PAN("1234.5", "E"), "1.234,50");
    EXPECT_EQ(strCurrencyBAS_PAN("-16", "E"), "-16,00");
}

// The pieces arrive already split and the decimals are cut to the count asked for. With none kept,
// "-", "0" and "7" leave just a zero, so the result is blank and the sign is dropped too.
TEST(StrValorPantalla, Examples) {
    EXPECT_EQ(StrValorPantalla("-", "0", "5", 2, true), "-0,50");
    EXPECT_EQ(StrValorPantalla("+", "1234567", "8", 2, true), "1.234.567,80");
    EXPECT_EQ(StrValorPantalla("-", "0", "0", 2, true), "");
    EXPECT_EQ(StrValorPantalla("+", "12", "999", 2, false), "12,99");  // cut, not rounded
    EXPECT_EQ(StrValorPantalla("-", "001234", "", 0, true), "-1.234");
    EXPECT_EQ(StrValorPantalla("-", "0", "7", 0, true), "");
    EXPECT_EQ(StrValorPantalla("", "", "", 2, true), "");
}

// In these cases align 10 pads on the left, 11 on the right and 12 on both sides with the odd
// space on the right: "AB" in 5 gets one before and two after. Align 99 leaves the text unpadded.
// Kind 33 drops the sign and fills with zeros, so -123 in 6 is "000123".
TEST(Justificar, PadsAndCutsToTheWidth) {
    struct {
        const char* text;
        int16_t kind;
        int16_t align;
        int32_t width;
        const char* result;
    } const cases[] = {
        {"ABC", 31, 11, 5, "ABC  "},
        {"1.234,50", 31, 10, 10, "  1.234,50"},
        {"ABCDEFG", 31, 11, 4, "ABCD"},
        {"-123", 33, 10, 6, "000123"},
        {"AB", 31, 12, 5, " AB  "},
        {"ABCD", 31, 11, 4, "ABCD"},
        {"ABC", 31, 11, 0, ""},
        {"ABC", 31, 99, 6, "ABC"},
        {"AB CDE", 31, 11, 3, "AB"},      // the kept part is trimmed again
        {"ñandú", 31, 10, 7, "  ñandú"},  // counted in characters
        // A number wider than its column is printed whole.
        {"1234567", 33, 10, 4, "1234567"},
        {"-1.234.567,89", 31, 10, 8, "-1.234.567,89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strJustificar(c.text, c.kind, c.align, c.width), c.result) << c.text;
}

// On screen a dot is a thousands mark wherever it stands, so "12.5" reads as 125. The count of
// decimals is held between 0 and 4: 9 acts as 4 and -1 as 0. A 5 in the fifth decimal does not
// round up in these cases: 7,12345 gives 7.1234.
TEST(PanMem, Amounts) {
    struct {
        const char* text;
        int32_t decimals;
        const char* amount;
    } const cases[] = {
        {"1.234,567", 2, "1234.57"},
        {"-0,005", 2, "-0.01"},
        {"12.5", 2, "125"},
        {"abc", 2, "0"},
        {"", 2, "0"},
        {"0,00005", 4, "0"},
        {"7,12345", 9, "7.1234"},
        {"2,5", -1, "3"},
    };
    for (const auto& c : cases) EXPECT_EQ(curPAN_MEM(c.text, c.decimals), cur(c.amount)) << c.text;
}

// Here a dot is decimal and halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Blanks and
// tabs between digits are skipped, and reading stops at the first letter, so "7abc" is 7.
TEST(PanMem, WholeNumbers) {
    ui::ScriptedMessageBoxes boxes;
    const std::pair<const char*, int32_t> cases[] = {
        {"12", 12}, {"2.5", 2},       {"3.5", 4},   {"7abc", 7},
        {"", 0},    {" 1 2\t3", 123}, {"-4.5", -4}, {"abc", 0},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(lngPAN_MEM(in), out) << in;
    EXPECT_TRUE(boxes.shown().empty());

    // Three thousand million is above the 32-bit limit of 2147483647: the answer is 0 and the box
    // tells it apart from a real zero.
    EXPECT_EQ(lngPAN_MEM("3000000000"), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "PAN->MEM (long)");
}
