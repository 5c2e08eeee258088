// The conversion helpers against the examples of their rules.
#include <gtest/gtest.h>

#include "objects/conversion.h"
#include "platform/msgbox.h"

using namespace FuncConversionYColecciones;

namespace {

// The result of parse is dereferenced unchecked, so the literals must be amounts that it accepts,
// written with a decimal point.
Currency amt(const char* text) { return *Currency::parse(text); }

struct RoundCase {
    const char* amount;
    int decimals;
    const char* expected;
};

// Ties move away from zero on both sides: 2.345 to 2 places is 2.35 and -2.345 is -2.35. Places
// outside the range of an amount are covered too: 5 leaves 7.1234 as it is, and -1 acts like 0, so
// 2.5 becomes 3.
TEST(CurRedondear, HalfAwayFromZero) {
    const RoundCase cases[] = {
        {"2.345", 2, "2.35"},     {"-2.345", 2, "-2.35"},
        {"2.3449", 2, "2.34"},    {"1.9951", 2, "2"},
        {"0.5", 0, "1"},          {"-0.5", 0, "-1"},
        {"7.1234", 4, "7.1234"},  {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"},   {"0.0049", 2, "0"},
        {"999.995", 2, "1000"},   {"10.125", 2, "10.13"},
        {"-10.125", 2, "-10.13"}, {"7.1234", 5, "7.1234"},
        {"2.5", -1, "3"},         {"0", 2, "0"},
        {"1.45", 1, "1.5"},       {"-1.44", 1, "-1.4"},
    };
    // Amounts are compared, not texts, so the expected "2" matches 2.00.
    for (const auto& c : cases)
        EXPECT_EQ(curRedondear(amt(c.amount), static_cast<int16_t>(c.decimals)), amt(c.expected))
            << c.amount << " to " << c.decimals;
}

TEST(CurRedondear, ExtremesOfTheRange) {
    // Records the message boxes shown while it exists, so it must be created before the calls
    // under test.
    ui::ScriptedMessageBoxes boxes;
    // Already on a whole unit: nothing to carry.
    EXPECT_EQ(curRedondear(Currency::fromRaw(-9223372036850000LL * 1000), 0),
              Currency::fromRaw(-9223372036850000LL * 1000));
    // The smallest amount ends in .5808; to 2 places that is .58, which lies nearer zero and
    // therefore still fits.
    EXPECT_EQ(curRedondear(Currency::min(), 2), *Currency::parse("-922337203685477.58"));
    EXPECT_TRUE(boxes.shown().empty());
    // To whole units the most negative amount rounds beyond the range: a box and 0, never a
    // wrong amount of the other sign.
    EXPECT_EQ(curRedondear(Currency::min(), 0), Currency());
    // ASSERT stops the test when the count is wrong; otherwise the next line could index an empty
    // list.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Redondear");
}

struct PanCase {
    const char* amount;
    bool miles;
    int decimals;
    // Whether a zero amount is written out instead of left blank.
    bool zero;
    const char* text;
};

// Blank and "0,00" are different results: 0 without the zero flag is blank, but 0.004 is not zero
// before rounding and shows "0,00", and -0.004 loses its sign. Decimals are held between 0 and 4,
// so 9 gives "1,5000" and -3 gives "2".
TEST(StrCurrencyMEM_PAN, ScreenTexts) {
    const PanCase cases[] = {
        {"1234.5", true, 2, false, "1.234,50"},
        {"-1234567.891", true, 2, false, "-1.234.567,89"},
        {"1234.5", false, 0, false, "1235"},
        {"0", true, 2, false, ""},
        {"0", false, 0, false, ""},
        {"0", false, 2, true, "0,00"},
        {"0.004", false, 2, false, "0,00"},
        {"-0.004", false, 2, false, "0,00"},
        {"0.001", false, 2, false, "0,00"},
        {"16", false, 2, false, "16,00"},
        {"1.5", false, 9, false, "1,5000"},
        {"1.5", false, -3, false, "2"},
        {"999", true, 2, false, "999,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            strCurrencyMEM_PAN(amt(c.amount), c.miles, static_cast<int16_t>(c.decimals), c.zero),
            c.text)
            << c.amount;
}

struct BasCase {
    const char* amount;
    long decimals;
    const char* text;
};

// Zero is an empty text whatever the decimals, which strValorFIC relies on when it substitutes
// "0". A small amount that rounds to zero still gives "0.00", without a minus sign.
TEST(StrCurrencyMEM_BAS, DatabaseAndFileTexts) {
    const BasCase cases[] = {
        {"1234.5", 2, "1234.50"},
        {"-0.125", 2, "-0.13"},
        {"7", 0, "7"},
        {"0", 2, ""},
        {"0", 0, ""},
        {"12", 2, "12.00"},
        {"-12", 0, "-12"},
        {"1234567.891", 2, "1234567.89"},
        {"0.004", 2, "0.00"},
        {"-0.004", 2, "0.00"},
    };
    // The same table runs through both functions, so a change to the format of one alone fails
    // here.
    for (const auto& c : cases) {
        EXPECT_EQ(strCurrencyMEM_BAS(amt(c.amount), c.decimals), c.text) << c.amount;
        EXPECT_EQ(strCurrencyMEM_FIC(amt(c.amount), c.decimals), c.text) << c.amount;
    }
}

struct SplitCase {
    const char* text;
    const char* sep;
    int max;
    const char* sign;
    const char* ent;
    const char* dec;
};

// Extra decimals are cut, not rounded: "12,34567" with a maximum of 4 gives "3456". A maximum of 0
// means no cut. Later separators are dropped, so "1,2,3" has decimals "23". A minus counts only in
// front, so "5-3" gives the integer part "53", and a leading plus leaves the sign empty.
TEST(VoidSepararNumeroEnPartes, Parts) {
    const SplitCase cases[] = {
        {"-1.234,567", ",", 4, "-", "1234", "567"},
        {"12,34567", ",", 4, "", "12", "3456"},
        {"abc", ",", 4, "", "0", "0"},
        {"1,2,3", ",", 4, "", "1", "23"},
        {"+5", ",", 4, "", "5", "0"},
        {"", ",", 4, "", "0", "0"},
        {"1,23456", ",", 2, "", "1", "23"},
        {"1,23456", ",", 0, "", "1", "23456"},
        {"  -7  ", ",", 4, "-", "7", "0"},
        {"5-3", ",", 4, "", "53", "0"},
        {"1234.5", ".", 4, "", "1234", "5"},
    };
    for (const auto& c : cases) {
        // The outputs start as "x" so that a part the function fails to write, or appends to, is
        // noticed.
        std::string s = "x", e = "x", d = "x";
        voidSepararNumeroEnPartes(c.text, c.sep, s, e, d, static_cast<int16_t>(c.max));
        EXPECT_EQ(s, c.sign) << c.text;
        EXPECT_EQ(e, c.ent) << c.text;
        EXPECT_EQ(d, c.dec) << c.text;
    }
}

// Decimal digits count from the left: "5" means five tenths and "05" five hundredths. Blanks
// around the parts are ignored.
TEST(CurFormarCurrency, BuildsAmounts) {
    EXPECT_EQ(curFormarCurrency("", "12", "05"), amt("12.05"));
    EXPECT_EQ(curFormarCurrency("", "12", "5"), amt("12.5"));
    EXPECT_EQ(curFormarCurrency("-", "1234", "5678"), amt("-1234.5678"));
    EXPECT_EQ(curFormarCurrency("+", "3", ""), amt("3"));
    EXPECT_EQ(curFormarCurrency(" - ", " 3 ", " 1 "), amt("-3.1"));
    EXPECT_EQ(curFormarCurrency("", "", ""), Currency());
    // The negative range reaches one ten-thousandth further than the positive one, so this amount
    // cannot be built as a positive number and negated afterwards.
    EXPECT_EQ(curFormarCurrency("-", "922337203685477", "5808"), Currency::min());
    EXPECT_EQ(curFormarCurrency("", "922337203685477", "5807"), Currency::max());
}

TEST(CurFormarCurrency, TooLargeFailsWhole) {
    ui::ScriptedMessageBoxes boxes;
    // Never the decimal part alone.
    EXPECT_EQ(curFormarCurrency("", "99999999999999999999", "25"), Currency());
    // One ten-thousandth above the maximum: the integer part fits by itself, and only the sum with
    // the decimals goes beyond the range.
    EXPECT_EQ(curFormarCurrency("", "922337203685477", "5808"), Currency());
    ASSERT_EQ(boxes.shown().size(), 2u);
    for (const auto& b : boxes.shown()) {
        EXPECT_EQ(b.text, "Importe demasiado grande");
        EXPECT_EQ(b.title, "");
        EXPECT_EQ(ui::iconOf(b.style), ui::Information);
    }
}

// Groups are counted from the right, and lengths of three and six digits check that no point is
// put in front of the first group.
TEST(Separators, AreFixed) {
    EXPECT_EQ(strSeparadorDecimal(), ",");
    EXPECT_EQ(strSeparadorMiles(), ".");
    EXPECT_EQ(strPonerSeparadoresMiles("1234567"), "1.234.567");
    EXPECT_EQ(strPonerSeparadoresMiles("123456"), "123.456");
    EXPECT_EQ(strPonerSeparadoresMiles("1000"), "1.000");
    EXPECT_EQ(strPonerSeparadoresMiles("123"), "123");
    EXPECT_EQ(strPonerSeparadoresMiles("100"), "100");
    EXPECT_EQ(strPonerSeparadoresMiles(""), "");
}

// A text without a point gives an empty text, not the text itself. strValorTablaPartidas therefore
// asks for two decimals before calling this, and an empty zero amount passes through as empty.
TEST(StrQuitarPuntoDecimal, FirstPointOnly) {
    EXPECT_EQ(strQuitarPuntoDecimal("1234.50"), "123450");
    EXPECT_EQ(strQuitarPuntoDecimal("12.34.5"), "1234.5");
    EXPECT_EQ(strQuitarPuntoDecimal("1234"), "");
    EXPECT_EQ(strQuitarPuntoDecimal(""), "");
}

struct DateCase {
    const char* text;
    const char* screen;
};

// Two-digit years up to 50 belong to 2000 and from 51 to 1900; a missing year becomes 2000. Six or
// eight digits need no separators. 1900 is no leap year but 2000 is, so 29 February is refused in
// the first and accepted in the second.
TEST(StrNormalizarFecha, RealDaysOnly) {
    const DateCase cases[] = {
        {"1/3/04", "01-03-2004"},
        {"010304", "01-03-2004"},
        {"01032004", "01-03-2004"},
        {"7.7.51", "07-07-1951"},
        {"5-3", "05-03-2000"},
        {"29-2-2004", "29-02-2004"},
        {"29.2.2003", ""},
        {"31-4-2004", ""},
        {"12/13/2004", ""},
        {"abc", ""},
        {"32-1-2004", ""},
        {"1-1-10000", ""},
        {"1-1-50", "01-01-2050"},
        {"1-1-51", "01-01-1951"},
        {"", ""},
        {"   ", ""},
        {" 31/12/2003 ", "31-12-2003"},
        {"29-2-1900", ""},
        {"29-2-2000", "29-02-2000"},
        {"0-1-2004", ""},
        {"31122003", "31-12-2003"},
    };
    for (const auto& c : cases) EXPECT_EQ(strNormalizarFecha(c.text), c.screen) << c.text;
}

TEST(VoidDescomponerFecha, Parts) {
    int32_t d = -1, m = -1, y = -1;
    voidDescomponerFecha("5-3", d, m, y);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(y, 2000);
    // Whatever follows the second separator is joined into the year: "3" and "4" make "34", which
    // becomes 2034.
    voidDescomponerFecha("1/2/3/4", d, m, y);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(y, 2034);
    // A day too large for the integer type becomes 0 while the other parts are kept. Day 0 is no
    // real day, and strNormalizarFecha refuses it.
    voidDescomponerFecha("99999999999-1-2004", d, m, y);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(y, 2004);
    voidDescomponerFecha("311299", d, m, y);
    EXPECT_EQ(d, 31);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(y, 1999);
}

// The eight characters are moved by position without a check that they are digits, as "abcdefgh"
// shows. Outer blanks are trimmed before the length is judged.
TEST(StrFechaAAAAMMDD, EightCharactersOnly) {
    EXPECT_EQ(strFechaAAAAMMDD("31122004"), "20041231");
    EXPECT_EQ(strFechaAAAAMMDD(" 31122004 "), "20041231");
    EXPECT_EQ(strFechaAAAAMMDD("31-12-2004"), "");
    EXPECT_EQ(strFechaAAAAMMDD("abcdefgh"), "efghcdab");
    EXPECT_EQ(strFechaAAAAMMDD(""), "");
}

// The first number is the day, so "01/03/2004" is 1 March; one-digit parts are padded and
// impossible days give an empty text.
TEST(StrFormatearFecha, DayFirst) {
    EXPECT_EQ(strFormatearFecha("01/03/2004"), "01-03-2004");
    EXPECT_EQ(strFormatearFecha("1-3-2004"), "01-03-2004");
    EXPECT_EQ(strFormatearFecha("31/04/2004"), "");
    EXPECT_EQ(strFormatearFecha("hoy"), "");
}

}  // namespace
