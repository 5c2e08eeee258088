// Variant: conversions by the system's rules, texts of numbers, Empty, Null and type names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collection.h"
#include "platform/tests/error_capture.h"
#include "platform/variant.h"

namespace {

// The member lets a test check that the object taken out of a Variant can still be cast back and
// read.
struct Thing : Object {
    int n = 3;
};

TEST(VariantConversion, TextReadsWithCommaOrPoint) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12,5", 12.5},  {"12.5", 12.5}, {" -3 ", -3}, {"1.234,56", 1234.56},
        {"+0,25", 0.25}, {"0", 0},       {",5", 0.5},
    };
    // Blanks around the number and a leading plus are accepted, and both "12,5" and "12.5" mean
    // twelve and a half.
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Variant(c.text).toDouble(), c.value) << c.text;
    // Amounts are read from the text itself, with no binary fraction on the way.
    EXPECT_EQ(Variant("0,1").toCurrency().raw(), 1000);
    // The raw value counts ten-thousandths, so 1234.5678 is 12345678. Four decimals are the finest
    // step an amount can hold.
    EXPECT_EQ(Variant("1.234,5678").toCurrency().raw(), 12345678);
    EXPECT_EQ(Variant("-12.34").toCurrency().raw(), -123400);
    // This is exactly half of the smallest step, so it goes to the even neighbour, 0.
    EXPECT_EQ(Variant("0.00005").toCurrency().raw(), 0);  // half to even
    EXPECT_EQ(Variant("7").toLong(), 7);
    // -7.5 lies midway between -7 and -8, and the even one is -8.
    EXPECT_EQ(Variant("-7,5").toInteger(), -8);
}

TEST(VariantConversion, FractionsToWholeNumbersRoundHalfToEven) {
    struct Case {
        Variant value;
        int16_t expected;
    };
    // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Anything off the half
    // goes to the nearest, so 2.5001 gives 3. Doubles, amounts and texts must all agree. True
    // converts to -1, not 1.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999, 2},
        {2.5001, 3},
        {Variant("2,5"), 2},
        {Currency::parse("2.5").value(), 2},
        {Currency::parse("3.5").value(), 4},
        {Currency::parse("-0.5").value(), 0},
        {-32768.4, -32768},
        {32767.4, 32767},
        {true, -1},
        {false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toInteger(), c.expected) << c.value.toString();
        EXPECT_EQ(c.value.toLong(), c.expected) << c.value.toString();
    }
    // The even neighbour is also the one that still fits comfortably in a Long, so no overflow is
    // raised.
    EXPECT_EQ(Variant(2147483646.5).toLong(), 2147483646);
}

TEST(VariantConversion, OutOfRangeIsOverflow) {
    // The range is checked after rounding. 32767.5 becomes 32768 and overflows, while 32767.4 in
    // the previous test rounds down and is accepted. NaN counts as an overflow too, not as a type
    // mismatch.
    const std::pair<const char*, std::function<void()>> overflows[] = {
        {"Double 32767.5", [] { (void)Variant(32767.5).toInteger(); }},
        {"Double -32768.6", [] { (void)Variant(-32768.6).toInteger(); }},
        {"Long 40000", [] { (void)Variant(int32_t{40000}).toInteger(); }},
        {"Long -32769", [] { (void)Variant(int32_t{-32769}).toInteger(); }},
        {"text 40000", [] { (void)Variant("40000").toInteger(); }},
        {"Currency 32768", [] { (void)Variant(Currency::fromUnits(32768)).toInteger(); }},
        {"Double to Long", [] { (void)Variant(2147483647.5).toLong(); }},
        {"Currency to Long", [] { (void)Variant(Currency::fromUnits(1LL << 31)).toLong(); }},
        {"NaN", [] { (void)Variant(std::nan("")).toInteger(); }},
        {"Double to Currency", [] { (void)Variant(1e300).toCurrency(); }},
        {"Double to Date", [] { (void)Variant(1e10).toDate(); }},
        {"huge text to Currency", [] { (void)Variant("99999999999999999999").toCurrency(); }},
    };
    // The calls are stored as functions and run only inside errorOf, which yields the number of
    // the error raised. The name tells which entry failed.
    for (const auto& [name, call] : overflows) EXPECT_EQ(errorOf(call), 6) << name;
    // The two limits themselves are valid. The explicit int32_t makes the source a Long, so a real
    // narrowing takes place.
    EXPECT_EQ(Variant(int32_t{-32768}).toInteger(), -32768);
    EXPECT_EQ(Variant(int32_t{32767}).toInteger(), 32767);
}

TEST(VariantConversion, EmptyIsZeroBlankOrFalse) {
    // A default-constructed Variant is Empty, which converts to every type below without an error.
    // Null, tested next, refuses these conversions.
    Variant e;
    EXPECT_TRUE(e.isEmpty());
    EXPECT_TRUE(e.isNumeric());
    EXPECT_EQ(e.toInteger(), 0);
    EXPECT_EQ(e.toLong(), 0);
    EXPECT_EQ(e.toDouble(), 0);
    EXPECT_TRUE(e.toCurrency().isZero());
    EXPECT_FALSE(e.toBool());
    EXPECT_EQ(e.toString(), "");
    EXPECT_EQ(e.toDate().serial(), 0);
}

TEST(VariantConversion, NullAndNonNumbersAreMismatches) {
    // The first group of lambdas captures this object by reference, so it has to outlive the
    // table.
    const Variant null = Variant::null();
    EXPECT_TRUE(null.isNull());
    EXPECT_FALSE(null.isNumeric());
    // A text must be a number from end to end: "12a" and blank texts fail instead of counting as
    // 12 or 0. A date has to exist in the calendar, so 31/02/2003 is refused.
    const std::pair<const char*, std::function<void()>> mismatches[] = {
        {"Null toInteger", [&] { (void)null.toInteger(); }},
        {"Null toLong", [&] { (void)null.toLong(); }},
        {"Null toDouble", [&] { (void)null.toDouble(); }},
        {"Null toCurrency", [&] { (void)null.toCurrency(); }},
        {"Null toBool", [&] { (void)null.toBool(); }},
        {"Null toDate", [&] { (void)null.toDate(); }},
        {"text abc", [] { (void)Variant("abc").toLong(); }},
        {"text 12a", [] { (void)Variant("12a").toDouble(); }},
        {"blank text", [] { (void)Variant("  ").toCurrency(); }},
        {"empty text", [] { (void)Variant("").toInteger(); }},
        {"text to Boolean", [] { (void)Variant("quizá").toBool(); }},
        {"text to Date", [] { (void)Variant("31/02/2003").toDate(); }},
        {"object to Long", [] { (void)Variant(std::make_shared<Thing>()).toLong(); }},
        {"Missing to text", [] { (void)Variant::missing().toString(); }},
    };
    for (const auto& [name, call] : mismatches) EXPECT_EQ(errorOf(call), 13) << name;
    // Turning Null into text has its own number, 94, where the other conversions of Null give 13.
    EXPECT_EQ(errorOf([&] { (void)null.toString(); }), 94);
    // Asking a plain value for an object or a collection raises 424, not the 13 of a failed value
    // conversion.
    EXPECT_EQ(errorOf([] { (void)Variant(int32_t{1}).toObject(); }), 424);
    EXPECT_EQ(errorOf([] { (void)Variant("x").toCollection(); }), 424);
}

TEST(VariantText, NumbersPrintWithPointAndNoExponent) {
    struct Case {
        Variant value;
        const char* text;
    };
    // Doubles are rounded to 15 significant digits, which hides binary residue: 0.1 + 0.2 prints
    // "0.3", and 123456789012345.6 loses its fraction and ends in 346. Large and small values are
    // written out in full, and negative zero loses its sign. Texts pass through with their blanks
    // intact.
    const Case cases[] = {
        {1234.5, "1234.5"},
        {-0.25, "-0.25"},
        {16.0, "16"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789012345.6, "123456789012346"},
        {Currency::parse("1234.50").value(), "1234.5"},
        {Currency::fromUnits(16), "16"},
        {int16_t{-16}, "-16"},
        {int32_t{2000000}, "2000000"},
        {true, "True"},
        {false, "False"},
        {Date::fromYMD(2000, 2, 29), "29/02/2000"},
        {Date::fromYMD(2003, 1, 5), "05/01/2003"},
        {"tal cual ", "tal cual "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.toString(), c.text);
}

TEST(VariantConversion, BooleansDatesAndAmounts) {
    EXPECT_TRUE(Variant("True").toBool());
    EXPECT_FALSE(Variant("false").toBool());
    // A text that is neither True nor False is read as a number, and any value other than zero is
    // true. "0,0" is therefore false.
    EXPECT_TRUE(Variant("-1").toBool());
    EXPECT_FALSE(Variant("0,0").toBool());
    // Raw 1 is 0.0001, the smallest amount. It must still count as true, so the test for zero
    // cannot go through a rounded whole number.
    EXPECT_TRUE(Variant(Currency::fromRaw(1)).toBool());
    EXPECT_EQ(Variant(true).toCurrency(), Currency::fromUnits(-1));
    EXPECT_EQ(Variant(int16_t{12}).toCurrency(), Currency::fromUnits(12));
    // 0.1 has no exact binary form, so the conversion has to round to four decimals to reach
    // exactly 1000.
    EXPECT_EQ(Variant(0.1).toCurrency().raw(), 1000);
    EXPECT_EQ(Variant("29/02/2000").toDate(), Date::fromYMD(2000, 2, 29));
    // A date is a count of days in which 1 January 1900 is 2, so day 0 falls on 30 December 1899.
    // The leap day of 2000 is then 36585.
    EXPECT_EQ(Variant(36585.0).toDate(), Date::fromYMD(2000, 2, 29));
    EXPECT_EQ(Variant(Date::fromYMD(1900, 1, 1)).toDouble(), 2);
}

TEST(VariantTypes, NamesAndEquality) {
    auto col = Collection::create();
    struct Case {
        Variant value;
        VarType type;
        const char* name;
    };
    // The C++ type of each initializer picks the Variant type, so the integer widths are spelled
    // out: int16_t makes an Integer and int32_t a Long.
    const Case cases[] = {
        {Variant(), VarType::Empty, "Empty"},
        {Variant::null(), VarType::Null, "Null"},
        {Variant::missing(), VarType::Missing, "Missing"},
        {true, VarType::Boolean, "Boolean"},
        {int16_t{1}, VarType::Integer, "Integer"},
        {int32_t{1}, VarType::Long, "Long"},
        {1.0, VarType::Double, "Double"},
        {Currency::fromUnits(1), VarType::Currency, "Currency"},
        {Date::fromYMD(2003, 1, 1), VarType::Date, "Date"},
        {"1", VarType::String, "String"},
        {std::make_shared<Thing>(), VarType::Object, "Object"},
        {col, VarType::Collection, "Collection"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.type(), c.type) << c.name;
        EXPECT_EQ(typeName(c.value), c.name);
    }
    EXPECT_EQ(Variant(int16_t{1}), Variant(int16_t{1}));
    EXPECT_FALSE(Variant(int16_t{1}) == Variant(int32_t{1}));  // same value, other type
    EXPECT_FALSE(Variant("a") == Variant("A"));
    // Null equals Null here, as plain C++ equality needs, but it does not equal Empty.
    EXPECT_EQ(Variant::null(), Variant::null());
    EXPECT_FALSE(Variant() == Variant::null());
    auto thing = std::make_shared<Thing>();
    Variant held(thing);
    // The Variant hands back the same shared object, not a copy of it.
    EXPECT_EQ(held.toObject(), thing);
    EXPECT_EQ(std::dynamic_pointer_cast<Thing>(held.toObject())->n, 3);
    EXPECT_EQ(Variant(col).toCollection(), col);
}

// A text is held in place up to its limit and on the heap past it: both sides of the limit,
// bytes that are not characters, copies and moves that leave each text its own, and a
// reused text that keeps its block or goes back in place.
TEST(VariantText, TextsOnBothSidesOfTheInPlaceLimit) {
    // The length is given because the text holds a zero byte. Without it the string would end
    // after "a".
    const std::string nul("a\0b", 3);
    // The sizes sit just below, at and just above the limit, where an error of one byte in
    // choosing the storage would show.
    const std::vector<std::string> textos = {
        "",
        "a",
        nul,
        std::string(SmallText::InPlace - 1, 'x'),
        std::string(SmallText::InPlace, 'y'),
        std::string(SmallText::InPlace + 1, 'z'),
        "Zuzentzaileak ñ áéíóú " + std::string(100, 'w'),
    };
    // Pins the size of a Variant, so a change to its layout or to the in-place limit that makes it
    // grow is noticed.
    EXPECT_EQ(sizeof(Variant), 32u);
    for (const std::string& t : textos) {
        SCOPED_TRACE(t.size());
        Variant v(t);
        ASSERT_TRUE(v.isString());
        EXPECT_EQ(v.toString(), t);
        EXPECT_EQ(Variant(std::string_view(t)), v);
        Variant copia = v;
        // The copy is moved from and not read again. The checks that follow show that neither step
        // touched the text of v.
        Variant movida = std::move(copia);
        EXPECT_EQ(movida.toString(), t);
        EXPECT_EQ(v.toString(), t);
        // Pairs each text with every other, so a value is overwritten by shorter and longer ones
        // in all four directions: in place to in place, in place to heap, heap to in place and
        // heap to heap.
        for (const std::string& otro : textos) {
            Variant w(t);
            w.get<SmallText>()->assign(otro);
            EXPECT_EQ(w.toString(), otro);
            w = Variant(t);
            EXPECT_EQ(w.toString(), t);
            w = v;
            // The source is a view of the very text being replaced. assign must not release or
            // overwrite those bytes before it has copied them.
            w.get<SmallText>()->assign(w.get<SmallText>()->view());
            EXPECT_EQ(w.toString(), t);
        }
    }
    // A longer text reuses its block for another that fits it.
    Variant largo(std::string(60, 'l'));
    // Remembers where the characters are stored. Both 60 and 40 characters exceed the 32 bytes of
    // a whole Variant, so each text has to be on the heap, and an unchanged address shows that the
    // block was kept.
    const char* bloque = largo.get<SmallText>()->view().data();
    largo.get<SmallText>()->assign(std::string(40, 'm'));
    EXPECT_EQ(largo.get<SmallText>()->view().data(), bloque);
    EXPECT_EQ(largo.toString(), std::string(40, 'm'));
}

}  // namespace
