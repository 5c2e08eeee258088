// Number validator: parts, counts and values from the examples, errors, the separator list,
// thousands grouping and the trap of an overflowing analysis.
#include <gtest/gtest.h>

#include <string>

#include "general/val_numero.h"
#include "platform/msgbox.h"

namespace {

// Feeds texts to a clsValNumero and compares what its getters report with expected parts, counts
// and verdicts. The table test builds a fresh object per row, so no result can come from an
// earlier text. The other tests reuse one object on purpose, to show that a new text or separator
// list replaces the stored results. The failure test sets up the scripted boxes first, then reads
// the recorded title, text and style after the call.
struct NumberCase {
    const char* text;
    bool ok;
    // 1 for a bad first character, as in "a1"; 2 for one after the whole digits, as in "12x"; 3
    // for one among the decimals: in "1,234.5" the comma is taken as the separator, so the later
    // point is the bad character.
    int error;
    // A leading space is reported as the sign, as in " 5".
    const char* sign;  // strSigno
    bool negative;
    // The last zero is kept as the number itself, so "000" counts 2 zeros and has "0" as its whole
    // part.
    int zeros;          // intNum_Ceros_Izquierda
    const char* whole;  // strValor_Entero
    int wholeDigits;
    // A space when an accepted text has no separator, empty when the text is rejected.
    const char* separator;  // strSeparador_Decimal
    const char* decimals;   // strValor_Decimal
    // The decimal digits read as a whole number: "50" gives 50 and "05" gives 5, not 0.05.
    double decimalValue;
    double value;
    bool zero;
};

const NumberCase cases[] = {
    {"-0012.50", true, 0, "-", true, 2, "12", 2, ".", "50", 50, -12.5, false},
    {"000", true, 0, "", false, 2, "0", 1, " ", "", 0, 0, true},
    {"0.5", true, 0, "", false, 0, "0", 1, ".", "5", 5, 0.5, false},
    {"+", true, 0, "+", false, 0, "", 0, " ", "", 0, 0, true},
    {" 5", true, 0, " ", false, 0, "5", 1, " ", "", 0, 5, false},
    {"-.5", true, 0, "-", true, 0, "", 0, ".", "5", 5, -0.5, false},
    {"5.", true, 0, "", false, 0, "5", 1, ".", "", 0, 5, false},
    {"1205", true, 0, "", false, 0, "1205", 4, " ", "", 0, 1205, false},
    {"0,05", true, 0, "", false, 0, "0", 1, ",", "05", 5, 0.05, false},
    {"5 ", false, 2, "", false, 0, "", 0, "", "", 0, 0, false},
    {".5", false, 1, "", false, 0, "", 0, "", "", 0, 0, false},
    {"a1", false, 1, "", false, 0, "", 0, "", "", 0, 0, false},
    {"1,234.5", false, 3, "", false, 0, "", 0, "", "", 0, 0, false},
    {"12x", false, 2, "", false, 0, "", 0, "", "", 0, 0, false},
};

}  // namespace

TEST(ValNumero, Examples) {
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        clsValNumero v;
        v.strValor(c.text);
        EXPECT_EQ(v.strValor(), c.text);
        EXPECT_EQ(v.booFmt_Correcto(), c.ok);
        EXPECT_EQ(v.booVal_Correcto(), c.ok);
        EXPECT_EQ(v.intError(), c.error);
        EXPECT_EQ(v.strSigno(), c.sign);
        EXPECT_EQ(v.booNegativo(), c.negative);
        // Zero and a lone "+" count as positive; a rejected text is neither positive nor negative.
        EXPECT_EQ(v.booPositivo(), c.ok && !c.negative);
        EXPECT_EQ(v.intNum_Ceros_Izquierda(), c.zeros);
        EXPECT_EQ(v.strValor_Entero(), c.whole);
        EXPECT_EQ(v.intNum_Enteros(), c.wholeDigits);
        EXPECT_EQ(v.strSeparador_Decimal(), c.separator);
        EXPECT_EQ(v.strValor_Decimal(), c.decimals);
        EXPECT_DOUBLE_EQ(v.dblValor_Decimal(), c.decimalValue);
        EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), c.value);
        EXPECT_EQ(v.booEs_Cero(), c.zero);
    }
}

TEST(ValNumero, NewObjectAndEmptyText) {
    clsValNumero v;
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_EQ(v.strSeparadores_Decimales_Validos(), ".,");
    EXPECT_EQ(v.strEntero_con_miles(), "");
    v.strValor("12.5");
    ASSERT_TRUE(v.booVal_Correcto());
    // The object holds a valid result at this point, so the checks below prove that an empty text
    // clears it without setting an error.
    v.strValor("");
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 0);
    EXPECT_EQ(v.strValor(), "");
    EXPECT_EQ(v.strValor_Entero(), "");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 0);
    EXPECT_FALSE(v.booPositivo());
}

TEST(ValNumero, SeparatorListReanalyses) {
    clsValNumero v;
    v.strValor("12.34");
    ASSERT_TRUE(v.booVal_Correcto());
    // The stored "12.34" is judged again without a new strValor call; its point is no longer a
    // separator, hence error 2.
    v.strSeparadores_Decimales_Validos(",");
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 2);
    v.strSeparadores_Decimales_Validos(".,");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 12.34);

    // With an empty list even a letter can serve as the separator.
    v.strSeparadores_Decimales_Validos("");
    v.strValor("12a34");
    EXPECT_TRUE(v.booVal_Correcto());
    EXPECT_EQ(v.strSeparador_Decimal(), "a");
    EXPECT_DOUBLE_EQ(v.dblValor_Numerico(), 12.34);
}

TEST(ValNumero, ThousandsGrouping) {
    clsValNumero v;
    v.strValor("1234567");
    EXPECT_EQ(v.strEntero_con_miles(), "1.234.567");
    EXPECT_EQ(v.strEntero_con_miles(Variant(" ")), "1 234 567");
    // The first character of the argument is used and the rest ignored.
    EXPECT_EQ(v.strEntero_con_miles(Variant("'x")), "1'234'567");
    EXPECT_EQ(v.strEntero_con_miles(Variant("")), "1234567");
    v.strValor("123");
    EXPECT_EQ(v.strEntero_con_miles(), "123");
    v.strValor("123456.7");
    EXPECT_EQ(v.strEntero_con_miles(), "123.456");
    v.strValor("000");
    EXPECT_EQ(v.strEntero_con_miles(), "0");
    v.strValor("x");
    EXPECT_EQ(v.strEntero_con_miles(), "");
}

TEST(ValNumero, UnexpectedFailuresShowTheirBox) {
    ui::ScriptedMessageBoxes boxes;
    clsValNumero v;
    // More than 32767 integer digits overflows a 16-bit counter.
    v.strValor(std::string(40000, '1'));
    EXPECT_FALSE(v.booFmt_Correcto());
    EXPECT_FALSE(v.booVal_Correcto());
    EXPECT_EQ(v.intError(), 100);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "Analizar");
    EXPECT_EQ(boxes.shown()[0].text, "[6]:Overflow");
    EXPECT_EQ(boxes.shown()[0].style, 10);

    // A value beyond the range of a double.
    v.strValor(std::string(400, '9'));
    EXPECT_EQ(v.intError(), 100);
    EXPECT_FALSE(v.booVal_Correcto());

    // A Null separator cannot be read as text.
    boxes.clear();
    // A text that groups normally, so the empty result below comes from the Null argument.
    v.strValor("1234");
    EXPECT_EQ(v.strEntero_con_miles(Variant::null()), "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].title, "[ValNumero]strEntero_con_miles");
    EXPECT_EQ(v.intError(), 100);
}
