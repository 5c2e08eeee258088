// The general functions: each traps its own failures and returns what it holds by then,
// except the bounded replacement, whose overflow reaches the caller.
#include "general/funciones_basicas.h"

#include <cfloat>
#include <cmath>

#include "general/trap.h"
#include "general/utf32.h"
#include "platform/error.h"
#include "platform/ini.h"
#include "platform/system.h"
#include "platform/text.h"

using namespace general_detail;

namespace FuncionesBasicas {

namespace {

// Buffer sizes of the profile reads, in characters, the last place kept for the terminator.
constexpr long StringBuffer = 255;
constexpr long SectionBuffer = 4096;
constexpr long ComputerNameBuffer = 256;
constexpr long TempPathBuffer = 1024;
constexpr long MaxPosition = 32767;

enum class Side { Left, Right };

std::string alignNumber(const std::string& number, int16_t width, const std::string& fill,
                        Side keep) {
    if (width < 0) return number;
    CodePoints rest = decodeUtf8(number);
    std::string sign;
    long restWidth = width;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        if (width == 0) return number;
        sign = std::string(1, static_cast<char>(rest[0]));
        rest.erase(rest.begin());
        --restWidth;
    } else if (width == 0) {
        return "";
    }
    CodePoints f = decodeUtf8(fill);
    long n = static_cast<long>(rest.size());
    if (n < restWidth) {
        if (f.empty()) return number;
        CodePoints pad(static_cast<size_t>(restWidth - n), f[0]);
        if (keep == Side::Right)
            rest.insert(rest.begin(), pad.begin(), pad.end());
        else
            rest.insert(rest.end(), pad.begin(), pad.end());
    } else if (keep == Side::Right) {
        rest.erase(rest.begin(), rest.end() - restWidth);
    } else {
        rest.resize(static_cast<size_t>(restWidth));
    }
    return sign + encodeUtf8(rest);
}

enum class Place { Left, Centre, Right };

std::string alignText(const std::string& s, int16_t width, const std::string& fill, Place place) {
    if (width < 0) return s;
    if (width == 0) return "";
    CodePoints t = decodeUtf8(s);
    long n = static_cast<long>(t.size());
    if (n >= width) {
        if (place == Place::Right)
            t.erase(t.begin(), t.end() - width);
        else
            t.resize(static_cast<size_t>(width));
        return encodeUtf8(t);
    }
    CodePoints f = decodeUtf8(fill);
    if (f.empty()) return s;
    long d = width - n;
    long after = 0;
    if (place == Place::Left) after = d;
    // Half the shortfall goes after the text, an exact half to the even neighbour.
    if (place == Place::Centre) after = static_cast<long>(std::nearbyint(d / 2.0));
    long before = d - after;
    CodePoints out(static_cast<size_t>(before), f[0]);
    out.insert(out.end(), t.begin(), t.end());
    out.insert(out.end(), static_cast<size_t>(after), f[0]);
    return encodeUtf8(out);
}

// Position (0-based) of `what` in `t` at or after `from`; npos when absent.
size_t find(const CodePoints& t, const CodePoints& what, size_t from, bool caseSensitive) {
    if (what.empty() || t.size() < what.size()) return std::string::npos;
    for (size_t i = from; i + what.size() <= t.size(); ++i) {
        size_t k = 0;
        for (; k < what.size(); ++k) {
            uint32_t a = t[i + k], b = what[k];
            if (!caseSensitive) a = upperCodePoint(a), b = upperCodePoint(b);
            if (a != b) break;
        }
        if (k == what.size()) return i;
    }
    return std::string::npos;
}

std::string firstChars(const std::string& s, long n) {
    CodePoints t = decodeUtf8(s);
    if (static_cast<long>(t.size()) > n) t.resize(static_cast<size_t>(n));
    return encodeUtf8(t);
}

}  // namespace

void Parar(int32_t p_lngMilliseconds) { sys::sleepMs(p_lngMilliseconds); }

std::string strGetTempPath() {
    try {
        std::string path = sys::tempPath();
        return text::len(path) < TempPathBuffer ? path : "";
    } catch (...) {
        return "";
    }
}

// Short path names have no meaning here: the platform's failure, which gives the path back.
Variant strGetShortFileName(const std::string& p_strFileName) {
    if (booStrVacio(p_strFileName)) return Variant();
    return Variant(p_strFileName);
}

bool booStrVacio(const std::string& p_strString) {
    return p_strString.find_first_not_of(' ') == std::string::npos;
}

// Paths keep their case and use "/".
std::string strAddBS(const std::string& p_strPath) {
    std::string path = sys::normalisePath(text::trim(p_strPath));
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

std::string strAlinNumeroDer(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno) {
    return alignNumber(p_strNumero, p_intLong, p_strCarRelleno, Side::Right);
}

std::string strAlinNumeroIzq(const std::string& p_strNumero, int16_t p_intLong,
                             const std::string& p_strCarRelleno) {
    return alignNumber(p_strNumero, p_intLong, p_strCarRelleno, Side::Left);
}

std::string strAlinCadenaIzq(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
    return alignText(p_strCadena, p_longitud, p_strCarRelleno, Place::Left);
}

std::string strAlinCadenaCen(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
    return alignText(p_strCadena, p_longitud, p_strCarRelleno, Place::Centre);
}

std::string strAlinCadenaDer(const std::string& p_strCadena, int16_t p_longitud,
                             const std::string& p_strCarRelleno) {
    return alignText(p_strCadena, p_longitud, p_strCarRelleno, Place::Right);
}

double dblMax(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 >= p_dblNumero2 ? p_dblNumero1 : p_dblNumero2;
}

double dblMin(double p_dblNumero1, double p_dblNumero2) {
    return p_dblNumero1 > p_dblNumero2 ? p_dblNumero2 : p_dblNumero1;
}

// An exact half always goes up, towards positive infinity. Every step is a double: the
// product is rounded to a double before it is compared, so -15 to tens is -1.5 exactly and
// gives -10, while a value whose product stays just below a half rounds down (1.005 gives
// 1); a product beyond the range of a double is an overflow.
Variant dblRound(double p_dblNumero, int16_t p_intDecimales) {
    if (!std::isfinite(p_dblNumero)) return Variant();
    if (std::floor(p_dblNumero) == p_dblNumero && p_intDecimales >= 0) return Variant(p_dblNumero);
    // The power of ten is a double: out of its range (10^310, 10^-400) there is no result.
    const double factor = std::pow(10.0, p_intDecimales);
    if (factor == 0 || !std::isfinite(factor)) return Variant();
    // volatile keeps the product a double even where the compiler could hold it wider.
    volatile double s = p_dblNumero * factor;
    if (!std::isfinite(s)) return Variant();
    double w = std::floor(s);
    if (s - w >= 0.5) w += 1;
    double result = w / factor;
    if (!std::isfinite(result)) return Variant();
    return Variant(result);
}

bool booExisteFile(const std::string& p_strFile) {
    if (booStrVacio(p_strFile)) return false;
    try {
        std::string path = sys::normalisePath(p_strFile);
        return sys::fileExists(path) || sys::directoryExists(path);
    } catch (...) {
        return false;
    }
}

int16_t INI_intLeerSeccion(const std::string& p_strFichero, const std::string& p_strSeccion,
                           std::vector<std::string>& p_strEntradas) {
    try {
        std::string list;
        for (const std::string& key :
             ini::readKeys(sys::normalisePath(p_strFichero), p_strSeccion)) {
            list += key;
            list += '\0';
        }
        // A list that does not fit is cut, keeping room for the closing terminators.
        if (text::len(list) > SectionBuffer - 1) list = firstChars(list, SectionBuffer - 2);
        return intTrocear(list, std::string(1, '\0'), p_strEntradas);
    } catch (...) {
        return 0;
    }
}

std::string INI_strLeerString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strDefecto) {
    try {
        std::string value = ini::readString(sys::normalisePath(p_strFichero), p_strSeccion,
                                            p_strEntrada, p_strDefecto);
        return firstChars(value, StringBuffer - 1);
    } catch (...) {
        return "";
    }
}

int16_t INI_intEscribirString(const std::string& p_strFichero, const std::string& p_strSeccion,
                              const std::string& p_strEntrada, const std::string& p_strValor) {
    try {
        return ini::writeString(sys::normalisePath(p_strFichero), p_strSeccion, p_strEntrada,
                                p_strValor)
                   ? 1
                   : 0;
    } catch (...) {
        return 0;
    }
}

int16_t intTrocear(const std::string& p_strLinea, const std::string& p_strSeparador,
                   std::vector<std::string>& p_strDestino) {
    CodePoints line = decodeUtf8(p_strLinea);
    // Lengths are 16-bit: a longer text overflows before anything is touched.
    if (static_cast<long>(line.size()) > MaxPosition) return 0;
    CodePoints sep = decodeUtf8(p_strSeparador);
    int16_t count = 0;
    p_strDestino.assign(1, "");
    try {
        size_t length = line.size();
        size_t p = 0;
        while (p < length) {
            // Without a separator the rest of the text is one fragment.
            size_t f = sep.empty() ? std::string::npos : find(line, sep, p, true);
            if (f == std::string::npos) f = length;
            std::string fragment = encodeUtf8(CodePoints(line.begin() + static_cast<long>(p),
                                                         line.begin() + static_cast<long>(f)));
            if (count == INT16_MAX) vbRaise(vberr::Overflow);
            ++count;
            if (count == 1)
                p_strDestino[0] = fragment;
            else
                p_strDestino.push_back(fragment);
            p = f + sep.size();
            if (sep.empty()) break;
        }
    } catch (...) {
        // The fragments stored so far stand.
    }
    return count;
}

std::string strGetWindowsDirectory() { return ""; }

std::string strGetSystemDirectory() { return ""; }

int32_t lngClearColeccion(const CollectionPtr& p_col) {
    if (!p_col) return 0;
    int32_t n = static_cast<int32_t>(p_col->Count());
    for (int32_t i = 0; i < n; ++i) {
        try {
            p_col->Remove(1L);
        } catch (...) {
            // A removal that fails is passed over.
        }
    }
    return n;
}

int32_t lngBorrarColeccion(CollectionPtr& p_col) {
    if (!p_col) return 0;
    int32_t n = lngClearColeccion(p_col);
    p_col.reset();
    return n;
}

// Texts are UTF-8 throughout; there are no OEM and ANSI code pages to convert between.
std::string strOemToAnsi(const std::string& p_strOEM) { return p_strOEM; }

std::string strAnsiToOem(const std::string& p_strANSI) { return p_strANSI; }

std::string strGetComputerName() {
    try {
        return firstChars(sys::computerName(), ComputerNameBuffer - 1);
    } catch (...) {
        return "";
    }
}

// There are no top-level windows to search for a process here.
int32_t lngGetWinHandle(int32_t /*p_hInstanceShell*/) { return 0; }

std::string strSustituirString(const std::string& p_strDonde, const std::string& p_strOrigen,
                               const std::string& p_strDestino, bool p_booCaseSensitive,
                               int16_t p_intVeces) {
    if (p_strDonde.empty()) return "";
    if (p_strOrigen.empty() || p_intVeces == 0) return p_strDonde;
    CodePoints t = decodeUtf8(p_strDonde);
    const CodePoints o = decodeUtf8(p_strOrigen);
    const CodePoints r = decodeUtf8(p_strDestino);
    long c = p_intVeces;
    size_t p = 0;
    for (;;) {
        // The next search starts at the replacement just inserted.
        size_t found = find(t, o, p, p_booCaseSensitive);
        if (found != std::string::npos) {
            if (static_cast<long>(found) + 1 > MaxPosition) vbRaise(vberr::Overflow);
            p = found;
            t.erase(t.begin() + static_cast<long>(p), t.begin() + static_cast<long>(p + o.size()));
            t.insert(t.begin() + static_cast<long>(p), r.begin(), r.end());
        }
        if (--c < INT16_MIN) vbRaise(vberr::Overflow);
        if (c == 0 || found == std::string::npos) break;
    }
    return encodeUtf8(t);
}

}  // namespace FuncionesBasicas
