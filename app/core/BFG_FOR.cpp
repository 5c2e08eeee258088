// Number-text conversions of the program: splitting, normalising, amounts by currency kind and
// their database and screen texts. Each procedure traps its own errors and goes on.
#include "app/core/BFG_FOR.h"

#include <exception>

#include "app/core/trampa.h"
#include "objects/conversion.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace BFG_FOR {

namespace {

// Turns number texts into Currency and back by working on their digits, not on floating point. A
// text is split into sign, integer and decimal digits, curCrearCurrency rounds and joins them, and
// the amount is written either with a point and no padding for the database or with a comma,
// thousands points and fixed decimals for the screen. The BAS, VAL and PAN functions chain those
// steps. Work done through trapped writes to a result that was set beforehand, so after an error
// the caller gets whatever it held at that moment.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Signs, marks and spaces simply vanish: "-1.234" gives "1234", and a text without digits gives an
// empty one that callers must replace with "0".
std::string digitsOf(const std::string& s) {
    std::string out;
    for (char c : s)
        if (isDigit(c)) out += c;
    return out;
}

// Shows a failure the way this module reports it and lets the caller go on.
template <class Body> void trapped(const char* ending, Body body) {
    trampa::paso(std::string(strDescripcionModulo) + ending, body);
}

// Kind "P" has no decimals; any other kind, the empty one included, has two.
int decimalsOfKind(const std::string& kind) { return kind == "P" ? 0 : 2; }

// Whole units of a text of digits; beyond the amount's range raises overflow.
Currency unitsOf(const std::string& digits) {
    if (digits.empty()) return Currency();
    // The raw value counts fractions of a unit, so dividing by the scale gives the largest whole
    // amount.
    const int64_t limit = Currency::max().raw() / Currency::Scale;
    int64_t units = 0;
    for (char c : digits) {
        if (!isDigit(c)) vbRaise(vberr::TypeMismatch);
        // Tested before multiplying, so that units itself cannot overflow. With a limit of 125, 12
        // followed by 5 passes because (125 - 5) / 10 is 12, while 12 followed by 6 gives 11 and
        // raises.
        if (units > (limit - (c - '0')) / 10) vbRaise(vberr::Overflow);
        units = units * 10 + (c - '0');
    }
    return Currency::fromUnits(units);
}

}  // namespace

void voidTrocearNumero(const std::string& p_strTexto, std::string& p_strSigno,
                       std::string& p_strEntero, std::string& p_strDecimal,
                       const std::string& p_strSeparador) {
    // An empty or failing text thus leaves +, 0 and 0. As the results are written before the text
    // is read, p_strTexto must not be one of the output strings.
    p_strSigno = "+";
    p_strEntero = "0";
    p_strDecimal = "0";
    trapped(":voidTrocearNumero", [&] {
        std::string t = text::trim(p_strTexto);
        if (t.empty()) return;
        if (t[0] == '+' || t[0] == '-') {
            p_strSigno = std::string(1, t[0]);
            t = text::trim(t.substr(1));
        }
        std::string entero = t;
        std::string decimal = "0";
        // The last separator splits: with ".", "1.234.5" gives 1234 and 5. An empty separator
        // means that there is no decimal part.
        const size_t at = p_strSeparador.empty() ? std::string::npos : t.rfind(p_strSeparador);
        if (at != std::string::npos) {
            entero = t.substr(0, at);
            decimal = t.substr(at + p_strSeparador.size());
        }
        entero = digitsOf(entero);
        decimal = digitsOf(decimal);
        p_strEntero = strEliminarCerosIzquierda(entero.empty() ? "0" : entero);
        p_strDecimal = strEliminarCerosDerecha(decimal.empty() ? "0" : decimal);
    });
}

// Finds the decimal mark by itself and returns the parts raw: a blank text leaves all three empty,
// a missing sign stays empty and zeros are not trimmed.
void voidTrocearNumeroAuto(const std::string& p_strTexto, std::string& p_strSigno,
                           std::string& p_strEntero, std::string& p_strDecimal) {
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    trapped(":voidTrocearNumero", [&] {
        const std::string t = text::trim(p_strTexto);
        if (t.empty()) return;
        // A comma, if present, is the decimal mark. Without one, a single point is ("1.5" gives 1
        // and 5), but several points are thousands marks, so "1.234.567" is all integer.
        char separator = ',';
        if (t.find(',') == std::string::npos) {
            const size_t first = t.find('.');
            if (first != std::string::npos && t.find('.', first + 1) == std::string::npos)
                separator = '.';
        }
        if (t[0] == '+' || t[0] == '-') p_strSigno = std::string(1, t[0]);
        bool afterSeparator = false;
        for (char c : t) {
            if (isDigit(c))
                (afterSeparator ? p_strDecimal : p_strEntero) += c;
            else if (c == separator)
                afterSeparator = true;
        }
    });
}

// Meant for decimal digits, where zeros at the end carry no value: "50" becomes "5". One character
// is kept, so "000" gives "0".
std::string strEliminarCerosDerecha(const std::string& p_strTexto) {
    std::string s = p_strTexto;
    trapped(":strEliminarCerosDerecha", [&] {
        while (s.size() > 1 && s.back() == '0') s.pop_back();
    });
    return s;
}

// The counterpart for integer digits: "007" becomes "7", and the last zero of "000" stays.
std::string strEliminarCerosIzquierda(const std::string& p_strTexto) {
    std::string s = p_strTexto;
    trapped(":strEliminarCerosIzquierda", [&] {
        size_t lead = 0;
        while (s.size() - lead > 1 && s[lead] == '0') ++lead;
        s.erase(0, lead);
    });
    return s;
}

Currency curCrearCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                          const std::string& p_strDecimal, const std::string& p_strTipo) {
    Currency result;
    trapped(":curCrearCurrency", [&] {
        const int16_t decimals = static_cast<int16_t>(decimalsOfKind(p_strTipo));
        Currency units;
        try {
            // Anything but digits raises here, and so does a number too large. The inner catch
            // keeps that from ending the conversion, so the decimals and the sign are still
            // applied.
            units = unitsOf(text::trim(p_strEntero));
        } catch (const VbError& e) {
            // The integer part counts as 0 after its box.
            trampa::mostrar(e, std::string(strDescripcionModulo) + ":curCrearCurrency");
        }
        result = units;
        const auto fraction = Currency::parse(strRedondearDecimales(p_strDecimal, decimals));
        // The rounded fraction can be a whole unit: 12 and "995" with two decimals give 12 + 1 =
        // 13.
        if (fraction) result = units + *fraction;
        // The sign comes last, so rounding works on the magnitude and halves move away from zero:
        // -0.005 becomes -0.01.
        if (p_strSigno == "-") result = -result;
    });
    return result;
}

// Takes the digits after the mark and returns the rounded fraction as a database text between 0
// and 1: "345" to two decimals gives "0.35", "995" gives "1".
std::string strRedondearDecimales(const std::string& p_strDecimal, int16_t p_intDecimales) {
    std::string result = "0";
    trapped(":strRedondearDecimales", [&] {
        // Digit arithmetic, so that any number of typed decimals rounds without overflow.
        const std::string d = digitsOf(text::trim(p_strDecimal));
        const long n = p_intDecimales;
        const long l = static_cast<long>(d.size());
        std::string f;
        if (n >= l) {
            // Pads on the right, since "5" after the mark means 50 hundredths.
            f = d + std::string(static_cast<size_t>(n - l), '0');
        } else {
            f = n > 0 ? d.substr(0, static_cast<size_t>(n)) : std::string();
            const std::string rest = d.substr(static_cast<size_t>(n > 0 ? n : 0));
            // The first dropped digit alone decides, with halves going up.
            if (!rest.empty() && rest[0] >= '5') {
                // Adds one unit of the last kept digit.
                int carry = 1;
                for (size_t i = f.size(); i-- > 0 && carry;) {
                    const int v = (f[i] - '0') + carry;
                    f[i] = static_cast<char>('0' + v % 10);
                    carry = v / 10;
                }
                // A carry left over means that all kept digits were 9, or that none were kept:
                // "99" becomes "100", and an empty text becomes "1".
                if (carry) f.insert(f.begin(), '1');
            }
        }
        // Without decimals the answer is just 0 or 1, the unit to add to the integer part.
        if (n <= 0) {
            result = strEliminarCerosIzquierda(f.empty() ? "0" : f);
            return;
        }
        // Makes sure that a digit stands before the point: "35" becomes "035" and then "0.35",
        // while "100" already has its own.
        if (static_cast<long>(f.size()) <= n)
            f.insert(0, static_cast<size_t>(n + 1 - static_cast<long>(f.size())), '0');
        const size_t point = f.size() - static_cast<size_t>(n);
        result = strFormalizarValorBaseDatos(f.substr(0, point) + "." + f.substr(point));
    });
    return result;
}

// Multiplies by calling itself once per step of the exponent. Exponent 0 gives 1 for any base, and
// a negative one gives 0 instead of a fraction.
double lngPotencia(int32_t p_lngBase, int16_t p_intExponente) {
    double result = 0;
    trapped(":lngPotencia", [&] {
        if (p_intExponente < 0)
            result = 0;
        else if (p_intExponente == 0)
            result = 1;
        else
            result = p_lngBase * lngPotencia(p_lngBase, static_cast<int16_t>(p_intExponente - 1));
    });
    return result;
}

// Accepts either decimal mark and returns a text with a point, no thousands marks and no idle
// zeros: "1.234,50" gives "1234.5".
std::string strFormalizarValorBaseDatos(const std::string& p_strTexto) {
    std::string result = "0";
    trapped(":strFormalizarValorBaseDatos", [&] {
        std::string t = text::trim(p_strTexto);
        if (t.empty()) return;
        std::string sign;
        if (t[0] == '-' || t[0] == '+') {
            if (t[0] == '-') sign = "-";
            t = text::trim(t.substr(1));
            if (t.empty()) return;
        }
        std::string entero = t;
        std::string decimal = "0";
        // Searches from the end, as the last character that is not a digit is taken for the
        // decimal mark, whatever it is. So "1,234" reads as 1.234 and not as a thousand.
        for (size_t i = t.size(); i-- > 0;) {
            if (!isDigit(t[i])) {
                entero = t.substr(0, i);
                decimal = t.substr(i + 1);
                break;
            }
        }
        entero = digitsOf(entero);
        decimal = digitsOf(decimal);
        entero = strEliminarCerosIzquierda(entero.empty() ? "0" : entero);
        decimal = strEliminarCerosDerecha(decimal.empty() ? "0" : decimal);
        // When both parts are 0 the preset "0" stands, so "-0,00" loses its sign.
        if (decimal != "0")
            result = sign + entero + "." + decimal;
        else if (entero != "0")
            result = sign + entero;
    });
    return result;
}

// The sign and the decimal mark go too: "-12,5" becomes "125".
std::string strEliminarCaracteresNoNumericos(const std::string& p_strTexto) {
    std::string result = "0";
    trapped(":strEliminarCaracteresNoNumericos", [&] {
        const std::string d = digitsOf(p_strTexto);
        result = d.empty() ? "0" : d;
    });
    return result;
}

Currency curBAS_VAL(const std::string& p_strTexto, const std::string& p_strTipo) {
    Currency result;
    trapped(":curBAS_VAL", [&] {
        std::string signo, entero, decimal;
        // Normalising first leaves the point as the only possible mark, so the split by "." is
        // right whichever mark the text had: "1.234,567" ends as 1234.57.
        voidTrocearNumero(strFormalizarValorBaseDatos(p_strTexto), signo, entero, decimal, ".");
        result = curCrearCurrency(signo, entero, decimal, p_strTipo);
    });
    return result;
}

std::string strCurrencyVAL_BAS(Currency p_curValor, const std::string& p_strTipo) {
    std::string result;
    trapped(":strCurrencyVAL_BAS", [&] {
        // Passing through text applies the rounding of the kind: 12.345 becomes 12.35, or 12 for
        // kind "P".
        const Currency rounded = curBAS_VAL(p_curValor.toDbText(), p_strTipo);
        result = strFormalizarValorBaseDatos(rounded.toDbText());
    });
    return result;
}

std::string strCurrencyVAL_PAN(Currency p_curValor, const std::string& p_strTipo) {
    std::string result;
    trapped(":strCurrencyVAL_PAN", [&] {
        std::string signo, entero, decimal;
        // Rounds before splitting, because StrValorPantalla only cuts decimals. 1234.5 is shown as
        // "1.234,50".
        voidTrocearNumero(strCurrencyVAL_BAS(p_curValor, p_strTipo), signo, entero, decimal, ".");
        const int16_t decimals = static_cast<int16_t>(decimalsOfKind(p_strTipo));
        result = StrValorPantalla(signo, entero, decimal, decimals, true);
    });
    return result;
}

std::string strCurrencyBAS_PAN(const std::string& p_strTexto, const std::string& p_strTipo) {
    std::string result;
    trapped(":strCurrencyBAS_PAN",
            [&] { result = strCurrencyVAL_PAN(curBAS_VAL(p_strTexto, p_strTipo), p_strTipo); });
    return result;
}

// Expects parts that are already rounded: surplus decimals are cut, so "129" to two places shows
// 12. Zero gives an empty text, which leaves the field blank.
std::string StrValorPantalla(const std::string& p_strSigno, const std::string& p_strEntero,
                             const std::string& p_strDecimal, int16_t p_intDecimales,
                             bool p_booMiles) {
    std::string result;
    trapped(":StrValorPantalla", [&] {
        const std::string sign = p_strSigno == "-" ? "-" : "";
        std::string entero = text::trim(p_strEntero);
        entero = strEliminarCerosIzquierda(entero.empty() ? "0" : entero);
        if (p_booMiles) entero = strIncorporarSeparadoresDeMiles(entero, ".");
        if (p_intDecimales > 0) {
            std::string decimal = text::trim(p_strDecimal);
            // Trimming lets "00" be recognised as zero in the next test; the zeros needed for
            // display are added back afterwards.
            decimal = strEliminarCerosDerecha(decimal.empty() ? "0" : decimal);
            if (entero == "0" && decimal == "0") return;
            const size_t n = static_cast<size_t>(p_intDecimales);
            if (decimal.size() > n)
                decimal.resize(n);
            else
                decimal.append(n - decimal.size(), '0');
            result = sign + entero + "," + decimal;
        } else {
            if (entero == "0") return;
            result = sign + entero;
        }
    });
    return result;
}

std::string strCeroSiVacio(const std::string& p_strTexto) {
    const std::string t = text::trim(p_strTexto);
    return t.empty() ? "0" : t;
}

std::string strIncorporarSeparadoresDeMiles(const std::string& p_strTexto,
                                            const std::string& p_strSeparador) {
    // Starts as the given text, so a failure in the grouping returns the number without
    // separators.
    std::string result = p_strTexto;
    trapped(":strIncorporarSeparadoresDeMiles", [&] {
        result = FuncConversionYColecciones::agruparMiles(p_strTexto, p_strSeparador);
    });
    return result;
}

}  // namespace BFG_FOR
