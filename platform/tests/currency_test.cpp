// Currency: exact arithmetic, both roundings at their tie points, texts and overflow.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/currency.h"
#include "platform/tests/error_capture.h"

namespace {

// A text that does not parse is recorded as a failure and becomes zero, so the test goes on and
// reports its other cases too.
Currency cur(const char* text) {
    auto c = Currency::parse(text);
    EXPECT_TRUE(c.has_value()) << text;
    return c.value_or(Currency());
}

TEST(CurrencyRounding, TiePointsInBothModes) {
    struct Case {
        const char* value;
        int decimals;
        const char* awayFromZero;
        const char* toEven;
    };
    // A tie lies exactly between two results: 2.345 to two decimals is 234.5 hundredths, giving
    // 235 away from zero and 234 to even. Where the upper neighbour is even, both modes agree:
    // -0.015 is -1.5 hundredths and gives -2 either way. The values 2.3449 and 2.3451 lie just off
    // the tie and must ignore the mode.
    const Case cases[] = {
        {"2.345", 2, "2.35", "2.34"},
        {"-2.345", 2, "-2.35", "-2.34"},
        {"0.5", 0, "1", "0"},
        {"-0.5", 0, "-1", "0"},
        {"999.995", 2, "1000", "1000"},
        {"1.5", 0, "2", "2"},
        {"2.5", 0, "3", "2"},
        {"0.025", 2, "0.03", "0.02"},
        {"-0.015", 2, "-0.02", "-0.02"},
        {"2.3449", 2, "2.34", "2.34"},
        {"2.3451", 2, "2.35", "2.35"},
        {"12.3456", 4, "12.3456", "12.3456"},
        {"0.35", 1, "0.4", "0.4"},
        {"0.45", 1, "0.5", "0.4"},
    };
    for (const Case& c : cases) {
        Currency v = cur(c.value);
        EXPECT_EQ(v.rounded(c.decimals, Rounding::HalfAwayFromZero).toDbText(), c.awayFromZero)
            << c.value;
        EXPECT_EQ(v.rounded(c.decimals, Rounding::HalfEven).toDbText(), c.toEven) << c.value;
    }
    EXPECT_EQ(cur("2.345").rounded(2), cur("2.35"));  // half away from zero unless named
}

TEST(CurrencyRounding, FifthDecimalTiesFromTextAndDouble) {
    struct Case {
        const char* text;
        double number;
        const char* awayFromZero;
        const char* toEven;
    };
    // The type keeps four decimals, so a fifth one makes the tie: 1.23445 is 12344.5
    // ten-thousandths, which gives 12345 or 12344.
    const Case cases[] = {
        {"0.00005", 0.00005, "0.0001", "0"},      {"-0.00005", -0.00005, "-0.0001", "0"},
        {"0.00015", 0.00015, "0.0002", "0.0002"}, {"1.23445", 1.23445, "1.2345", "1.2344"},
        {"2.34565", 2.34565, "2.3457", "2.3456"}, {"0.000051", 0.000051, "0.0001", "0.0001"},
        {"0.000049999", 0.000049999, "0", "0"},   {"16", 16.0, "16", "16"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Currency::parse(c.text, Rounding::HalfAwayFromZero)->toDbText(), c.awayFromZero)
            << c.text;
        EXPECT_EQ(Currency::parse(c.text, Rounding::HalfEven)->toDbText(), c.toEven) << c.text;
        // The double nearest to 1.23445 is not exactly that number, yet it must round as the
        // decimal text does; rounding its exact binary value could fall on the wrong side of the
        // tie.
        EXPECT_EQ(Currency::fromDouble(c.number, Rounding::HalfAwayFromZero).toDbText(),
                  c.awayFromZero)
            << c.text;
        EXPECT_EQ(Currency::fromDouble(c.number, Rounding::HalfEven).toDbText(), c.toEven)
            << c.text;
    }
}

TEST(CurrencyText, ParseAcceptsPlainDecimalsOnly) {
    struct Case {
        const char* text;
        int64_t raw;
    };
    // The raw value counts ten-thousandths, so "1234.5" is 12345000. Outer blanks, a sign, leading
    // zeros and a missing whole part are accepted, and the last two rows are the ends of the
    // 64-bit range.
    const Case good[] = {
        {"1234.5", 12345000},
        {"-0.25", -2500},
        {"16", 160000},
        {"+3", 30000},
        {".5", 5000},
        {"  7  ", 70000},
        {"-0", 0},
        {"007.10", 71000},
        {"922337203685477.5807", INT64_MAX},
        {"-922337203685477.5808", INT64_MIN},
    };
    for (const Case& c : good) {
        auto v = Currency::parse(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(v->raw(), c.raw) << c.text;
    }
    // A comma, an exponent, a blank inside the number or a sign or point without digits makes the
    // whole text invalid. Numbers one step past either end also give no value, where arithmetic
    // would raise error 6.
    const char* bad[] = {"",
                         "   ",
                         "1,5",
                         "1.234,5",
                         "1e3",
                         "abc",
                         "1.2.3",
                         "--1",
                         "+",
                         ".",
                         "1 2",
                         "12a",
                         "- 1",
                         "922337203685477.5808",
                         "-922337203685477.5809",
                         "99999999999999999999"};
    for (const char* text : bad) EXPECT_FALSE(Currency::parse(text).has_value()) << text;
}

TEST(CurrencyText, DatabaseTextDropsTrailingZeros) {
    struct Case {
        int64_t raw;
        const char* text;
    };
    // The minus sign must survive when the whole part is zero: -2500 is "-0.25". INT64_MIN needs
    // care as well, because its magnitude does not fit in a signed 64-bit number.
    const Case cases[] = {
        {12345000, "1234.5"},
        {-2500, "-0.25"},
        {160000, "16"},
        {0, "0"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {-10000, "-1"},
        {123456789, "12345.6789"},
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    for (const Case& c : cases) EXPECT_EQ(Currency::fromRaw(c.raw).toDbText(), c.text);
}

TEST(CurrencyArithmetic, SumsAreExact) {
    Currency sum;
    // Ten binary doubles of 0.01 do not add up to exactly 0.1; whole ten-thousandths do, 10 times
    // 100 being 1000.
    for (int i = 0; i < 10; ++i) sum += cur("0.01");
    EXPECT_EQ(sum, cur("0.1"));
    EXPECT_EQ(cur("0.1") + cur("0.2"), cur("0.3"));
    EXPECT_EQ(cur("1000000.05") - cur("0.06"), cur("999999.99"));
    EXPECT_EQ(-cur("2.5"), cur("-2.5"));
    EXPECT_EQ(cur("19.99") * 3, cur("59.97"));
    EXPECT_EQ(cur("-0.0001") * 7, cur("-0.0007"));
    EXPECT_EQ(Currency::fromUnits(-12), cur("-12"));
}

TEST(CurrencyArithmetic, ProductsAndQuotientsRoundOnce) {
    struct Case {
        const char* a;
        const char* b;
        const char* mulAway;
        const char* mulEven;
    };
    // A product of two raw values has eight decimals and is brought back to four in one rounding.
    // 0.0001 by 0.5 is half a ten-thousandth, so the mode decides between 0.0001 and 0; 0.0003 by
    // 0.5 is 1.5 of them and gives 2 in both modes.
    const Case cases[] = {
        {"100", "0.16", "16", "16"},
        {"123.45", "0.07", "8.6415", "8.6415"},
        {"0.0001", "0.5", "0.0001", "0"},
        {"-0.0001", "0.5", "-0.0001", "0"},
        {"0.0003", "0.5", "0.0002", "0.0002"},
        {"1.0001", "1.0001", "1.0002", "1.0002"},  // 1.00020001
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cur(c.a).mul(cur(c.b), Rounding::HalfAwayFromZero).toDbText(), c.mulAway)
            << c.a << " * " << c.b;
        EXPECT_EQ(cur(c.a).mul(cur(c.b), Rounding::HalfEven).toDbText(), c.mulEven)
            << c.a << " * " << c.b;
    }
    // Quotients are rounded, not cut: 2/3 ends in 7, and the negative one mirrors it.
    EXPECT_EQ(cur("1").div(cur("3")).toDbText(), "0.3333");
    EXPECT_EQ(cur("2").div(cur("3")).toDbText(), "0.6667");
    EXPECT_EQ(cur("-2").div(cur("3")).toDbText(), "-0.6667");
    // The exact result is half of the smallest step, and the even neighbour is zero.
    EXPECT_EQ(cur("0.0001").div(cur("2"), Rounding::HalfEven).toDbText(), "0");
    // A quota from base and rate without an intermediate rounding.
    EXPECT_EQ(cur("123.45").mulDiv(cur("16"), cur("100")).toDbText(), "19.752");
    // A product far beyond 64 bits before the division still comes out exact.
    EXPECT_EQ(cur("900000000000").mulDiv(cur("900000"), cur("1000000")).toDbText(),
              "810000000000");
}

TEST(CurrencyArithmetic, RoundedDivideHelper) {
    // The sign of the quotient counts, not that of each operand: 5 / -2 is -2.5 and goes to -2,
    // while -7 / -2 is 3.5 and goes to 4. 11 / 4 is 2.75, no tie, so it goes to the nearest, 3.
    EXPECT_EQ(roundedDivide(5, 2, Rounding::HalfEven), 2);
    EXPECT_EQ(roundedDivide(5, 2, Rounding::HalfAwayFromZero), 3);
    EXPECT_EQ(roundedDivide(-5, 2, Rounding::HalfAwayFromZero), -3);
    EXPECT_EQ(roundedDivide(5, -2, Rounding::HalfEven), -2);
    EXPECT_EQ(roundedDivide(7, 2, Rounding::HalfEven), 4);
    EXPECT_EQ(roundedDivide(-7, -2, Rounding::HalfEven), 4);
    EXPECT_EQ(roundedDivide(10, 4, Rounding::HalfEven), 2);
    EXPECT_EQ(roundedDivide(11, 4, Rounding::HalfEven), 3);
}

TEST(CurrencyErrors, OverflowIsError6AndDivisionByZero11) {
    const Currency big = Currency::max();
    const Currency small = Currency::min();
    const Currency tick = Currency::fromRaw(1);
    // Each call leaves the range by its own route. Negating the minimum fails because its
    // magnitude is one step above the maximum; dividing by raw 5000, which is 0.5, doubles the
    // value; rounding the maximum to units would need 922337203685478.
    const std::pair<const char*, std::function<void()>> overflows[] = {
        {"max + tick", [&] { (void)(big + tick); }},
        {"min - tick", [&] { (void)(small - tick); }},
        {"-min", [&] { (void)(-small); }},
        {"max * 2", [&] { (void)(big * 2); }},
        {"min * -1", [&] { (void)(small * -1); }},
        {"+= past max",
         [&] {
             // Works on a copy, since += changes its left side and the limits are shared by the
             // other cases.
             Currency c = big;
             c += tick;
         }},
        {"-= past min",
         [&] {
             Currency c = small;
             c -= tick;
         }},
        {"fromUnits", [] { (void)Currency::fromUnits(INT64_MAX / 1000); }},
        {"fromDouble 1e16", [] { (void)Currency::fromDouble(1e16); }},
        {"fromDouble -1e15", [] { (void)Currency::fromDouble(-1e15); }},
        {"fromDouble NaN", [] { (void)Currency::fromDouble(std::nan("")); }},
        {"fromDouble inf", [] { (void)Currency::fromDouble(INFINITY); }},
        {"mul", [&] { (void)big.mul(Currency::fromUnits(2)); }},
        {"div", [&] { (void)big.div(Currency::fromRaw(5000)); }},
        {"rounded up past max", [&] { (void)big.rounded(0); }},
        {"roundedDivide",
         [] { (void)roundedDivide(static_cast<__int128>(INT64_MAX) + 1, 1, Rounding::HalfEven); }},
    };
    // The name goes into the failure message, as the calls themselves cannot be printed.
    for (const auto& [name, call] : overflows) EXPECT_EQ(errorOf(call), 6) << name;

    // A zero divisor raises 11 and is kept apart from overflow, in div, in mulDiv and in the
    // helper beneath them.
    EXPECT_EQ(errorOf([] { (void)Currency::fromUnits(5).div(Currency()); }), 11);
    EXPECT_EQ(
        errorOf([] { (void)Currency::fromUnits(5).mulDiv(Currency::fromUnits(1), Currency()); }),
        11);
    EXPECT_EQ(errorOf([] { (void)roundedDivide(1, 0, Rounding::HalfEven); }), 11);
    // Decimals outside 0 to 4 are a bad argument, error 5; the type has no fifth decimal to round
    // to.
    EXPECT_EQ(errorOf([] { (void)Currency::fromUnits(5).rounded(5); }), 5);
    EXPECT_EQ(errorOf([] { (void)Currency::fromUnits(5).rounded(-1); }), 5);
    // The last representable values themselves are fine.
    EXPECT_EQ(errorOf([&] { (void)(big - tick + tick); }), 0);
    // The largest whole amount that fits: one unit more would pass the maximum of
    // 922337203685477.5807.
    EXPECT_EQ(Currency::fromUnits(922337203685477).toDbText(), "922337203685477");
}

}  // namespace
