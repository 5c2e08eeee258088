// Amount type: signed 64-bit count of ten-thousandths, exact arithmetic, named rounding.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Rounding { HalfAwayFromZero, HalfEven };

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromRaw(int64_t tenThousandths) { return Currency(tenThousandths); }
    // Whole units; overflow raises error 6.
    static Currency fromUnits(int64_t units);
    // Nearest amount to a double, ties by the rounding given; overflow or NaN raises error 6.
    static Currency fromDouble(double value, Rounding mode = Rounding::HalfEven);
    // Reads "1234.5", "-0.25", "16", "+3", ".5" ("." decimal point, no grouping, blanks around
    // allowed); more than four decimals are rounded by `mode`. nullopt for anything else or
    // for a value out of range.
    static std::optional<Currency> parse(std::string_view text,
                                         Rounding mode = Rounding::HalfAwayFromZero);

    constexpr int64_t raw() const { return v_; }
    double toDouble() const { return static_cast<double>(v_) / Scale; }
    bool isZero() const { return v_ == 0; }

    // Database and file text: "." point, no grouping, trailing zeros dropped ("1234.5", "16").
    std::string toDbText() const;

    // Rounded to `decimals` (0..4) places.
    Currency rounded(int decimals, Rounding mode = Rounding::HalfAwayFromZero) const;

    // Checked arithmetic: overflow raises error 6, division by zero error 11.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o);
    Currency& operator-=(Currency o);
    Currency operator*(int64_t n) const;
    // Exact product of two amounts, brought back to four decimals by `mode`.
    Currency mul(Currency o, Rounding mode = Rounding::HalfAwayFromZero) const;
    // Exact quotient of two amounts, brought to four decimals by `mode`.
    Currency div(Currency o, Rounding mode = Rounding::HalfAwayFromZero) const;
    // this * num / den computed exactly (128-bit), rounded once to four decimals.
    Currency mulDiv(Currency num, Currency den, Rounding mode = Rounding::HalfAwayFromZero) const;

    constexpr auto operator<=>(const Currency&) const = default;

    static constexpr Currency max() { return Currency(INT64_MAX); }
    static constexpr Currency min() { return Currency(INT64_MIN); }

private:
    constexpr explicit Currency(int64_t v) : v_(v) {}
    int64_t v_ = 0;
};

// Integer division of a 128-bit numerator rounded by `mode` (helper shared by the arithmetic).
int64_t roundedDivide(__int128 numerator, __int128 denominator, Rounding mode);
