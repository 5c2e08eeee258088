// Helpers shared by the object manager's sources: boxes and the reading of number texts.
#include "objects/internal.h"

#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace objetos {

// Turns number texts into exact whole numbers and amounts without passing through floating point,
// and shows information boxes. readLiteral scans a text into a Decimal, a run of digits with a
// power of ten, and scaleRounded shifts it to the scale the caller wants. leerEntero needs the
// entire text to be one plain literal, while leerNumeroInicial and leerEnteroInicial take the
// number at the start and ignore what follows. The range is checked on the rounded value.
void mostrarError(const std::exception& e, const std::string& title) {
    ui::MsgBox(e.what(), ui::OKOnly | ui::Information, title);
}

void mostrarAviso(const std::string& text, const std::string& title) {
    ui::MsgBox(text, ui::OKOnly | ui::Information, title);
}

namespace {

// An exact decimal: value = digits * 10^exponent, with a sign.
struct Decimal {
    bool negative = false;
    __int128 digits = 0;
    int exponent = 0;
    bool any = false;  // at least one digit seen
    bool overflow = false;
};

// Leaves headroom in 128 bits: digits below this limit can take one more decimal digit, and the
// products in scaleRounded still fit.
constexpr __int128 DigitLimit = static_cast<__int128>(1) << 100;

void pushDigit(Decimal& d, char c, bool fractional) {
    d.any = true;
    if (d.digits < DigitLimit) {
        d.digits = d.digits * 10 + (c - '0');
        if (fractional) --d.exponent;
    } else if (!fractional) {
        ++d.exponent;  // a digit beyond our precision still counts in magnitude
    }
}

// value * 10^shift rounded half to even to a whole number; overflow when it cannot fit.
__int128 scaleRounded(const Decimal& d, int shift, bool& overflow) {
    __int128 v = d.digits;
    int e = d.exponent + shift;
    overflow = false;
    if (e >= 0) {
        for (int i = 0; i < e; ++i) {
            // Tested before multiplying, so v cannot wrap. A zero passes any number of turns.
            if (v > (static_cast<__int128>(INT64_MAX) * 10)) {
                overflow = true;
                return 0;
            }
            v *= 10;
        }
    } else {
        __int128 div = 1;
        for (int i = 0; i < -e; ++i) {
            // The divisor is already over ten times the largest digits value, so the quotient
            // would round to 0.
            if (div > DigitLimit) {
                v = 0;
                div = 1;
                break;
            }
            div *= 10;
        }
        if (div > 1) {
            // "2.5" read with shift 0 gives 25 / 10: q = 2, r = 5, a tie, and the even 2 stays.
            // "3.5" gives q = 3, which is odd, so it becomes 4.
            __int128 q = v / div, r = v % div;
            if (r * 2 > div || (r * 2 == div && (q % 2) != 0)) ++q;
            v = q;
        }
    }
    return d.negative ? -v : v;
}

Decimal readLiteral(const std::string& s, bool allowExponent, bool ignoreBlanks, size_t& used) {
    Decimal d;
    size_t i = 0, n = s.size();
    auto skip = [&] {
        while (ignoreBlanks && i < n && (s[i] == ' ' || s[i] == '\t')) ++i;
    };
    skip();
    if (i < n && (s[i] == '-' || s[i] == '+')) {
        d.negative = s[i] == '-';
        ++i;
    }
    skip();
    bool point = false;
    for (; i < n; ++i) {
        char c = s[i];
        if (ignoreBlanks && (c == ' ' || c == '\t')) continue;
        if (c >= '0' && c <= '9')
            pushDigit(d, c, point);
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    if (allowExponent && d.any && i < n
        && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        while (ignoreBlanks && j < n && s[j] == ' ') ++j;
        bool negExp = false;
        if (j < n && (s[j] == '-' || s[j] == '+')) {
            negExp = s[j] == '-';
            ++j;
        }
        long e = 0;
        bool expDigits = false;
        for (; j < n; ++j) {
            if (ignoreBlanks && s[j] == ' ') continue;
            if (s[j] < '0' || s[j] > '9') break;
            expDigits = true;
            if (e < 100000) e = e * 10 + (s[j] - '0');
        }
        // An exponent letter without digits is not consumed, so "12E" reads as 12 with used = 2.
        // "1.5E3" has digits 15 and exponent -1 + 3 = 2, which is 1500.
        if (expDigits) {
            if (e > 400) {
                if (negExp) {
                    d.digits = 0;
                    d.exponent = 0;
                } else
                    d.overflow = d.digits != 0;
            } else {
                d.exponent += static_cast<int>(negExp ? -e : e);
            }
            i = j;
        }
    }
    used = i;
    return d;
}

}  // namespace

int32_t leerEntero(const std::string& t) {
    size_t used = 0;
    Decimal d = readLiteral(t, false, false, used);
    // Blanks, an exponent or trailing text leave used short of the end and raise, whereas "5." and
    // ".5" are accepted.
    if (!d.any || used != t.size()) vbRaise(vberr::TypeMismatch);
    bool overflow = false;
    __int128 v = scaleRounded(d, 0, overflow);
    if (overflow || v > INT32_MAX || v < INT32_MIN) vbRaise(vberr::Overflow);
    return static_cast<int32_t>(v);
}

Currency leerNumeroInicial(const std::string& t) {
    size_t used = 0;
    Decimal d = readLiteral(t, true, true, used);
    if (!d.any) return Currency();
    bool overflow = d.overflow;
    // Shift 4 gives ten-thousandths: "12,50" stops at the comma and yields the raw value 120000,
    // which is 12.
    __int128 v = overflow ? 0 : scaleRounded(d, 4, overflow);
    if (overflow || v > INT64_MAX || v < INT64_MIN) vbRaise(vberr::Overflow);
    return Currency::fromRaw(static_cast<int64_t>(v));
}

int64_t leerEnteroInicial(const std::string& t) {
    size_t used = 0;
    Decimal d = readLiteral(t, true, true, used);
    if (!d.any) return 0;
    bool overflow = d.overflow;
    __int128 v = overflow ? 0 : scaleRounded(d, 0, overflow);
    if (overflow || v > INT64_MAX || v < INT64_MIN) vbRaise(vberr::Overflow);
    return static_cast<int64_t>(v);
}

std::string claveK(long long n) { return "K_" + std::to_string(n); }

}  // namespace objetos
