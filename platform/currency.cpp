// Currency: exact fixed-point amounts (ten-thousandths) with checked arithmetic and rounding.
#include "platform/currency.h"

#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace {

using u128 = unsigned __int128;

// Narrows a 128-bit result to the stored 64 bits, raising an overflow error instead of wrapping.
int64_t checkedRaw(__int128 v) {
    if (v > INT64_MAX || v < INT64_MIN) vbRaise(vberr::Overflow);
    return static_cast<int64_t>(v);
}

// Rounds a magnitude `q` with the given remainder information: `cmp` < 0 below half,
// 0 exactly half, > 0 above half.
bool roundsAway(int cmp, bool qOdd, Rounding mode) {
    if (cmp > 0) return true;
    if (cmp < 0) return false;
    // On an exact half, one mode moves away from zero and the other picks the even neighbour: 2.5
    // becomes 3 or 2, while 3.5 becomes 4 in both.
    return mode == Rounding::HalfAwayFromZero || qOdd;
}

// Reads [sign] digits [. digits] [e[sign]digits] exactly into ten-thousandths. The exponent
// form is accepted only when `allowExponent` (the shortest text of a double may use it).
std::optional<Currency> parseDecimal(std::string_view t, Rounding mode, bool allowExponent) {
    size_t b = 0, e = t.size();
    while (b < e && t[b] == ' ') ++b;
    while (e > b && t[e - 1] == ' ') --e;
    t = t.substr(b, e - b);
    if (t.empty()) return std::nullopt;

    size_t i = 0;
    bool negative = false;
    if (t[i] == '+' || t[i] == '-') {
        negative = t[i] == '-';
        ++i;
    }
    // All significant digits and where the decimal point falls among them.
    std::string digits;
    long pointPos = -1;
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            // Zeros are dropped only before the point; after it they hold a place. "0.05" leaves
            // the digits "05" with the point at 0.
            if (digits.empty() && c == '0' && pointPos < 0) continue;  // leading zeros
            digits += c;
        } else if (c == '.' && pointPos < 0) {
            pointPos = static_cast<long>(digits.size());
        } else {
            break;
        }
    }
    // A lone sign or point has no digit and is rejected, while ".5" and "5." pass.
    if (!anyDigit) return std::nullopt;
    if (pointPos < 0) pointPos = static_cast<long>(digits.size());
    long exponent = 0;
    if (i < t.size() && allowExponent && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        bool expNeg = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) expNeg = t[i++] == '-';
        if (i >= t.size()) return std::nullopt;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            exponent = exponent * 10 + (t[i] - '0');
            // Stops a long exponent before it can overflow; such a value is treated as unreadable.
            if (exponent > 100000) return std::nullopt;
        }
        if (expNeg) exponent = -exponent;
    }
    // Leftover characters, such as a comma or a second point, make the whole text invalid.
    if (i != t.size()) return std::nullopt;

    // Digits before index `cut` form the whole ten-thousandths; the rest decide the rounding.
    long cut = pointPos + exponent + 4;
    u128 magnitude = 0;
    // One more than the largest positive value, because the negative range reaches one step
    // further. The sign is applied at the end.
    const u128 limit = static_cast<u128>(INT64_MAX) + 1;
    long n = static_cast<long>(digits.size());
    for (long k = 0; k < cut; ++k) {
        int d = k < n ? digits[k] - '0' : 0;
        magnitude = magnitude * 10 + static_cast<unsigned>(d);
        if (magnitude > limit) return std::nullopt;
    }
    // Below half is the starting point, so an amount with no digits left over is not rounded.
    int cmp = -1;
    long first = cut < 0 ? 0 : cut;
    if (first < n) {
        // The rest of the digits read as a fraction of one unit: compare with one half.
        int lead = cut < 0 ? 0 : digits[first] - '0';
        // With a negative cut, the first dropped place is a zero ahead of the digits, so the rest
        // is always below half.
        if (cut < 0) {
            cmp = -1;
        } else if (lead > 5) {
            cmp = 1;
        } else if (lead < 5) {
            cmp = -1;
        } else {
            cmp = 0;
            for (long k = first + 1; k < n; ++k) {
                if (digits[k] != '0') {
                    cmp = 1;
                    break;
                }
            }
        }
    }
    if (roundsAway(cmp, (magnitude & 1) != 0, mode)) magnitude += 1;
    if (negative) {
        // Checked again because rounding may have added one to a magnitude already at the limit.
        if (magnitude > limit) return std::nullopt;
        return Currency::fromRaw(static_cast<int64_t>(-static_cast<__int128>(magnitude)));
    }
    if (magnitude > static_cast<u128>(INT64_MAX)) return std::nullopt;
    return Currency::fromRaw(static_cast<int64_t>(magnitude));
}

}  // namespace

// Divides magnitudes and puts the sign back last, so both modes treat negative values as mirror
// images of positive ones.
int64_t roundedDivide(__int128 numerator, __int128 denominator, Rounding mode) {
    if (denominator == 0) vbRaise(vberr::DivisionByZero);
    bool negative = (numerator < 0) != (denominator < 0);
    // Negated as unsigned, which also works for the smallest 128-bit number.
    u128 n = numerator < 0 ? -static_cast<u128>(numerator) : static_cast<u128>(numerator);
    u128 d = denominator < 0 ? -static_cast<u128>(denominator) : static_cast<u128>(denominator);
    u128 q = n / d;
    u128 r = n % d;
    if (r != 0) {
        // For 5 / 2 the quotient is 2 and the remainder 1; the rest is also 1, so it is a tie and
        // gives 3 or 2 by mode.
        u128 rest = d - r;  // compare r with d/2 without overflow
        int cmp = r > rest ? 1 : (r < rest ? -1 : 0);
        if (roundsAway(cmp, (q & 1) != 0, mode)) q += 1;
    }
    const u128 limit = static_cast<u128>(INT64_MAX) + 1;
    if (q > limit || (!negative && q == limit)) vbRaise(vberr::Overflow);
    return negative ? static_cast<int64_t>(-static_cast<__int128>(q)) : static_cast<int64_t>(q);
}

Currency Currency::fromUnits(int64_t units) {
    return Currency(checkedRaw(static_cast<__int128>(units) * Scale));
}

Currency Currency::fromDouble(double value, Rounding mode) {
    // Beyond this no amount fits; the check also keeps the fixed text below short.
    if (!std::isfinite(value) || std::fabs(value) > 1e15) vbRaise(vberr::Overflow);
    // The shortest text that reads back as `value`: 0.00005 is then a tie, as the user wrote it.
    char buf[400];
    // Fixed format never writes an exponent, so the parser is called with exponents turned off.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (res.ec != std::errc()) vbRaise(vberr::Overflow);
    auto c = parseDecimal(std::string_view(buf, res.ptr - buf), mode, false);
    if (!c) vbRaise(vberr::Overflow);
    return *c;
}

// Unreadable text and amounts out of range both give an empty result; nothing is raised.
std::optional<Currency> Currency::parse(std::string_view text, Rounding mode) {
    return parseDecimal(text, mode, false);
}

std::string Currency::toDbText() const {
    bool negative = v_ < 0;
    // The unsigned subtraction gives the right magnitude even for INT64_MIN, whose positive form
    // does not fit in 64 bits.
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(v_) : static_cast<uint64_t>(v_);
    std::string s = std::to_string(mag / Scale);
    uint64_t frac = mag % Scale;
    if (frac != 0) {
        std::string f = std::to_string(frac);
        // A fraction of 500 becomes "0500" and then "05" once the trailing zeros go; without the
        // padding 0.05 would read as 0.5.
        f.insert(0, 4 - f.size(), '0');
        while (f.back() == '0') f.pop_back();
        s += '.';
        s += f;
    }
    if (negative) s.insert(0, 1, '-');
    return s;
}

// Two decimals give a step of 100. For -0.125 the raw value -1250 divides to -12.5, which becomes
// -13 away from zero, and multiplying back gives -0.13.
Currency Currency::rounded(int decimals, Rounding mode) const {
    if (decimals < 0 || decimals > 4) vbRaise(vberr::InvalidCall);
    int64_t step = 1;
    for (int i = decimals; i < 4; ++i) step *= 10;
    if (step == 1) return *this;
    __int128 q = roundedDivide(v_, step, mode);
    // Rounding up near the end of the range can leave it, so the product is checked.
    return Currency(checkedRaw(q * step));
}

Currency Currency::operator+(Currency o) const {
    int64_t r;
    if (__builtin_add_overflow(v_, o.v_, &r)) vbRaise(vberr::Overflow);
    return Currency(r);
}

Currency Currency::operator-(Currency o) const {
    int64_t r;
    if (__builtin_sub_overflow(v_, o.v_, &r)) vbRaise(vberr::Overflow);
    return Currency(r);
}

Currency Currency::operator-() const {
    // The smallest value has no positive counterpart.
    if (v_ == INT64_MIN) vbRaise(vberr::Overflow);
    return Currency(-v_);
}

Currency& Currency::operator+=(Currency o) {
    *this = *this + o;
    return *this;
}

Currency& Currency::operator-=(Currency o) {
    *this = *this - o;
    return *this;
}

// The factor is a plain integer, so the scale stays as it is and no rounding is needed.
Currency Currency::operator*(int64_t n) const {
    return Currency(checkedRaw(static_cast<__int128>(v_) * n));
}

// Both raw values carry the scale, so one is divided out: 1.5 by 2 is 15000 * 20000 / 10000 =
// 30000, or 3.
Currency Currency::mul(Currency o, Rounding mode) const {
    return Currency(roundedDivide(static_cast<__int128>(v_) * o.v_, Scale, mode));
}

Currency Currency::div(Currency o, Rounding mode) const {
    if (o.v_ == 0) vbRaise(vberr::DivisionByZero);
    // The dividend is scaled up first, since the two scales would cancel: 1 / 3 gives 3333, or
    // 0.3333.
    return Currency(roundedDivide(static_cast<__int128>(v_) * Scale, o.v_, mode));
}

// Multiplies in 128 bits and rounds once. 100 * 1 / 3 gives 33.3333, whereas dividing first and
// then multiplying 0.3333 by 100 gives 33.33.
Currency Currency::mulDiv(Currency num, Currency den, Rounding mode) const {
    if (den.v_ == 0) vbRaise(vberr::DivisionByZero);
    return Currency(roundedDivide(static_cast<__int128>(v_) * num.v_, den.v_, mode));
}
