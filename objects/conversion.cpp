// Conversions of amounts and dates between memory, screen, database and file texts.
#include "objects/conversion.h"

#include <exception>

#include "platform/date.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace FuncConversionYColecciones {

namespace {

// The largest whole number of units an amount can hold.
constexpr int64_t MaxUnits = INT64_MAX / Currency::Scale;

// Shows the failure and returns, so the caller goes on to its own fallback result.
void showError(const std::exception& e, const std::string& title) {
    ui::MsgBox(e.what(), ui::Information, title);
}

// Takes one element of text::chars; a character of several bytes has a size above 1 and is no
// digit.
bool isDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }

// Digits read as a whole number, saturating just above `limit` (so a long run of digits
// never overflows while reading).
__int128 readDigits(const std::string& digits, __int128 limit) {
    // The limit is tested after each digit, so v never grows past ten times the limit plus 9. With
    // limit 100, "1234" stops at 123 and gives 101, which callers recognise as "greater than
    // limit".
    __int128 v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > limit) return limit + 1;
    }
    return v;
}

// Magnitude written with all its integer digits, "," and exactly four decimal digits.
std::string fourDecimals(Currency c) {
    // Held in 128 bits because the magnitude of the lowest int64 value does not fit in 64.
    __int128 raw = c.raw();
    bool neg = raw < 0;
    if (neg) raw = -raw;
    auto units = static_cast<unsigned long long>(raw / Currency::Scale);
    auto frac = static_cast<long long>(raw % Currency::Scale);
    return std::string(neg ? "-" : "") + std::to_string(units) + "," + text::zeroPad(frac, 4);
}

// -1 becomes 0 and 7 becomes 4; four decimals are all that an amount stores.
int16_t clampDecimals(long n) { return static_cast<int16_t>(n < 0 ? 0 : (n > 4 ? 4 : n)); }

// Database and file texts share one writer; only the error title differs.
std::string amountDbText(Currency value, long decimals, const std::string& title) {
    std::string result;
    try {
        // Written without thousands separators, since those are "." too and would mix with the
        // decimal point put in next. -1234.5 with 2 decimals goes through "-1234,50" to
        // "-1234.50".
        result = strCurrencyMEM_PAN(value, false, clampDecimals(decimals), false);
        result = text::replaceAll(result, ",", ".");
    } catch (const std::exception& e) {
        showError(e, title);
    }
    return result;
}

bool isDateSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

// Value of one part of a date. A missing part counts as 0, and so does a run of digits beyond the
// int32 range.
int32_t partValue(const std::string& digits) {
    if (digits.empty()) return 0;
    __int128 v = readDigits(digits, INT32_MAX);
    return v > INT32_MAX ? 0 : static_cast<int32_t>(v);
}

// 50 gives 2050 and 51 gives 1951; a year from 100 up, such as 1987, is returned as it is.
int32_t twoDigitYear(int32_t year) {
    if (year >= 0 && year <= 50) return year + 2000;
    if (year >= 51 && year <= 99) return year + 1900;
    return year;
}

}  // namespace

std::string strCurrencyMEM_BAS(Currency p_curValor, long p_lngDecimales) {
    return amountDbText(p_curValor, p_lngDecimales, "MEM->BAS (currency)");
}

std::string strCurrencyMEM_PAN(Currency p_curValor, bool p_booSeparadorMiles,
                               int16_t p_intDecimales, bool p_booMostrarCero) {
    std::string result;
    try {
        int16_t n = clampDecimals(p_intDecimales);
        // Zero is tested before rounding: 0.004 still writes 0,00.
        if (p_curValor.isZero() && !p_booMostrarCero) return "";
        // Rounding comes before the split, which only cuts digits. 1.2350 with 2 decimals becomes
        // 1.2400, is split into "1" and "2400", and ends as "1,24". The sign is taken from the
        // rounded value, so -0.004 gives "0,00" without a minus.
        Currency rounded = curRedondear(p_curValor, n);
        std::string sign, integer, decimals;
        voidSepararNumeroEnPartes(fourDecimals(rounded), strSeparadorDecimal(), sign, integer,
                                  decimals, 4);
        // Grouped after the split, so that the sign and the decimals are not counted among the
        // digits.
        if (p_booSeparadorMiles) integer = strPonerSeparadoresMiles(integer);
        decimals = n == 0 ? std::string() : text::left(decimals, n);
        result = sign + integer;
        // With 0 decimals the separator is left out as well: "1235", not "1235,".
        if (!decimals.empty()) result += strSeparadorDecimal() + decimals;
    } catch (const std::exception& e) {
        showError(e, "MEM->PAN (currency)");
    }
    return result;
}

std::string agruparMiles(const std::string& p_strDigitos, const std::string& p_strSeparador) {
    const auto digits = text::chars(text::trim(p_strDigitos));
    const size_t n = digits.size();
    std::string result;
    for (size_t i = 0; i < n; ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three. With 7
        // digits that is before indexes 1 and 4; the test i > 0 keeps "123456" from starting with
        // one.
        if (i > 0 && (n - i) % 3 == 0) result += p_strSeparador;
        result += digits[i];
    }
    return result;
}

std::string strPonerSeparadoresMiles(const std::string& p_strNumero) {
    std::string result;
    try {
        result = agruparMiles(p_strNumero, strSeparadorMiles());
    } catch (const std::exception& e) {
        showError(e, "Poner Separadores Miles");
    }
    return result;
}

void voidSepararNumeroEnPartes(const std::string& p_strNumero, const std::string& p_strSeparador,
                               std::string& p_strSigno, std::string& p_strEntero,
                               std::string& p_strDecimal, int16_t p_intMaxDecimales) {
    // The parts are collected in locals and handed over at the end, so an output may be the same
    // string as an input.
    std::string sign, integer, decimals;
    try {
        auto chars = text::chars(text::trim(p_strNumero));
        // A leading sign is taken and then read as a blank, which the digits skip.
        size_t first = 0;
        if (!chars.empty() && (chars[0] == "-" || chars[0] == "+")) {
            sign = chars[0];
            first = 1;
        }
        bool separatorMet = false;
        for (size_t i = first; i < chars.size(); ++i) {
            const std::string& ch = chars[i];
            // Characters that are neither digit nor separator are skipped: "1.234,5" split at ","
            // gives "1234" and "5". After the first separator the digits go on into the decimals,
            // so "1,2,3" gives "1" and "23".
            if (isDigit(ch)) {
                (separatorMet ? decimals : integer) += ch;
            } else if (ch == p_strSeparador) {
                separatorMet = true;
            }
        }
        if (sign == "+") sign.clear();
        if (integer.empty()) integer.push_back('0');
        if (decimals.empty()) decimals.push_back('0');
        // A limit of 0 or less keeps all the decimal digits.
        if (p_intMaxDecimales > 0 && static_cast<long>(decimals.size()) > p_intMaxDecimales)
            decimals.resize(static_cast<size_t>(p_intMaxDecimales));
    } catch (const std::exception& e) {
        showError(e, "Separar Numero en Partes");
    }
    p_strSigno = sign;
    p_strEntero = integer;
    p_strDecimal = decimals;
}

Currency curRedondear(Currency p_curValor, int16_t p_intDecimales) {
    try {
        int n = clampDecimals(p_intDecimales);
        // Four decimals are the full precision of an amount, so there is nothing to round.
        if (p_curValor.isZero() || n == 4) return p_curValor;
        __int128 q = p_curValor.raw();
        bool neg = q < 0;
        // Rounds the magnitude and puts the sign back afterwards, which sends halves away from
        // zero on both sides.
        if (neg) q = -q;
        __int128 unit = 1;
        // The raw value of one step of the last kept decimal: 100 for 2 decimals, 10000 for none.
        for (int i = n; i < 4; ++i) unit *= 10;
        __int128 rest = q % unit;
        // For -1.2350 and 2 decimals the magnitude is 12350 and the rest 50, which is half of 100,
        // so it becomes 12400 and the result is -1.24.
        __int128 magnitude = q - rest + (rest >= unit / 2 ? unit : 0);
        __int128 result = neg ? -magnitude : magnitude;
        // Rounding up can pass the top of the int64 range, so the test is made on the 128-bit
        // value before it is narrowed.
        if (result > INT64_MAX || result < INT64_MIN) vbRaise(vberr::Overflow);
        return Currency::fromRaw(static_cast<int64_t>(result));
    } catch (const std::exception& e) {
        showError(e, "Redondear");
    }
    // Reached only after a failure, once the box has been shown.
    return Currency();
}

// The parts are trimmed, an empty one counts as zero, and a sign other than "-" is taken as
// positive.
Currency curFormarCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                           const std::string& p_strDecimal) {
    std::string sign = text::trim(p_strSigno);
    std::string integer = text::trim(p_strEntero);
    std::string decimals = text::trim(p_strDecimal);
    __int128 units = 0;
    __int128 fraction = 0;
    try {
        if (!integer.empty()) {
            if (!text::isDigits(integer)) vbRaise(vberr::TypeMismatch);
            units = readDigits(integer, MaxUnits);
            // Out of range: the whole conversion fails; never the decimal part alone.
            if (units > MaxUnits) {
                ui::MsgBox("Importe demasiado grande", ui::Information, "");
                return Currency();
            }
        }
    } catch (const std::exception& e) {
        showError(e, "Formar Currency");
    }
    try {
        if (!decimals.empty()) {
            if (!text::isDigits(decimals)) vbRaise(vberr::TypeMismatch);
            __int128 d = readDigits(decimals, MaxUnits);
            // Bounds the digits before they are scaled, so the product below fits easily in 128
            // bits.
            if (d > MaxUnits) vbRaise(vberr::Overflow);
            // Divided by ten once per digit, each step kept at four decimals.
            fraction = d * Currency::Scale;
            // The count of digits, not their value, fixes the decimal place: "5" goes from 50000
            // to 5000, which is 0.5000, while "05" is divided twice and gives 500, which is
            // 0.0500.
            for (size_t i = 0; i < decimals.size(); ++i)
                fraction = roundedDivide(fraction, 10, Rounding::HalfEven);
        }
    } catch (const std::exception& e) {
        showError(e, "Formar Currency");
        // Decimals that cannot be read are dropped and the whole units are kept.
        fraction = 0;
    }
    __int128 magnitude = units * Currency::Scale + fraction;
    __int128 value = sign == "-" ? -magnitude : magnitude;
    // The units alone were within range, but the fraction added to the largest of them can still
    // pass it.
    if (value > INT64_MAX || value < INT64_MIN) {
        ui::MsgBox("Importe demasiado grande", ui::Information, "");
        return Currency();
    }
    return Currency::fromRaw(static_cast<int64_t>(value));
}

std::string strSeparadorDecimal() { return ","; }

std::string strSeparadorMiles() { return "."; }

std::string strFechaAAAAMMDD(const std::string& p_strFecha) {
    try {
        std::string t = text::trim(p_strFecha);
        if (text::len(t) != 8) return "";
        // Positions count from 1: "25122024" gives "20241225". The characters are only moved, not
        // checked to be digits or a real date.
        return text::mid(t, 5, 4) + text::mid(t, 3, 2) + text::mid(t, 1, 2);
    } catch (...) {
        return "";
    }
}

void voidDescomponerFecha(const std::string& p_strFecha, int32_t& p_lngDia, int32_t& p_lngMes,
                          int32_t& p_lngAnio) {
    p_lngDia = p_lngMes = p_lngAnio = 0;
    try {
        const std::string& x = p_strFecha;
        std::string parts[3];
        // Digits without separators are cut by position: "251224" gives 25, 12 and 24, and the
        // year then becomes 2024.
        if ((x.size() == 6 || x.size() == 8) && text::isDigits(x)) {
            parts[0] = x.substr(0, 2);
            parts[1] = x.substr(2, 2);
            parts[2] = x.substr(4);
        } else {
            int part = 0;
            for (char c : x) {
                if (c >= '0' && c <= '9') {
                    parts[part] += c;
                } else if (isDateSeparator(c) && part < 2) {
                    // From the third separator on they are ignored, so the index stays within the
                    // three parts and later digits join the year. Other characters are skipped.
                    ++part;
                }
            }
        }
        p_lngDia = partValue(parts[0]);
        p_lngMes = partValue(parts[1]);
        p_lngAnio = twoDigitYear(partValue(parts[2]));
    } catch (...) {
    }
}

std::string strFormatearFecha(const std::string& p_strFecha) {
    try {
        std::string t = text::trim(p_strFecha);
        std::vector<std::string> parts(1);
        for (char c : t) {
            if (isDateSeparator(c))
                parts.emplace_back();
            else
                parts.back() += c;
        }
        if (parts.size() != 3) return "";
        // At most four digits per part, which keeps std::stoi within the range of int.
        for (const auto& p : parts)
            if (!text::isDigits(p) || p.size() > 4) return "";
        int day, month, year;
        if (parts[0].size() == 4) {  // year first
            year = std::stoi(parts[0]);
            month = std::stoi(parts[1]);
            day = std::stoi(parts[2]);
        } else {
            if (parts[0].size() > 2 || parts[1].size() > 2) return "";
            day = std::stoi(parts[0]);
            month = std::stoi(parts[1]);
            year = std::stoi(parts[2]);
            // Goes by the length of the text, so only a year written with one or two digits gets a
            // century.
            if (parts[2].size() <= 2) year = twoDigitYear(year);
        }
        // Refuses days that the month does not have, such as 31-02-2024.
        if (!isValidDate(year, month, day)) return "";
        return text::zeroPad(day, 2) + "-" + text::zeroPad(month, 2) + "-"
               + text::zeroPad(year, 4);
    } catch (...) {
        return "";
    }
}

std::string strNormalizarFecha(const std::string& p_strFecha) {
    try {
        std::string t = text::trim(p_strFecha);
        if (t.empty()) return "";
        int32_t day, month, year;
        voidDescomponerFecha(t, day, month, year);
        // Also keeps the parts within the widths written below, two digits for day and month and
        // four for the year.
        if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999) return "";
        // Rewritten with separators because strFormatearFecha needs three separate parts:
        // "25122024" goes in as "25/12/2024" and comes back as "25-12-2024".
        std::string formatted = strFormatearFecha(
            text::zeroPad(day, 2) + "/" + text::zeroPad(month, 2) + "/" + text::zeroPad(year, 4));
        int32_t d2, m2, y2;
        voidDescomponerFecha(formatted, d2, m2, y2);
        // Only a real calendar day comes back unchanged.
        if (d2 == day && m2 == month && y2 == year) return formatted;
        return "";
    } catch (...) {
        return "";
    }
}

std::string strCurrencyMEM_FIC(Currency p_curValor, long p_lngDecimales) {
    return amountDbText(p_curValor, p_lngDecimales, "MEM->FIC (currency)");
}

std::string strQuitarPuntoDecimal(const std::string& p_strTexto) {
    try {
        // Only the first point is removed: "1234.50" gives "123450".
        auto pos = p_strTexto.find('.');
        if (pos == std::string::npos) return "";
        return p_strTexto.substr(0, pos) + p_strTexto.substr(pos + 1);
    } catch (const std::exception& e) {
        showError(e, "strQuitarPuntoDecimal");
    }
    return "";
}

}  // namespace FuncConversionYColecciones
