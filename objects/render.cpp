// Screen, file and property-number texts of property values, by data type, and the keyed
// collections built from them for a whole instance.
#include <exception>

#include "objects/conversion.h"
#include "objects/definicion_objeto.h"
#include "objects/internal.h"
#include "platform/error.h"
#include "platform/text.h"

using namespace objetos;
using namespace FuncConversionYColecciones;

namespace {

// Whether a value equals 0, as a comparison with the number 0 would judge it; a text that
// is no number cannot be compared (type mismatch).
bool esCero(const Variant& v) {
    // Empty counts as 0 here, so an unset ENTERO renders as an empty text instead of failing.
    switch (v.type()) {
    case VarType::Empty: return true;
    case VarType::Boolean: return !*v.get<bool>();
    case VarType::Integer: return *v.get<int16_t>() == 0;
    case VarType::Long: return *v.get<int32_t>() == 0;
    case VarType::Double: return *v.get<double>() == 0.0;
    case VarType::Currency: return v.get<Currency>()->isZero();
    case VarType::String: {
        // A text is judged by its numeric value, not its spelling. One that is no number raises
        // TypeMismatch, which strValorPAN and strValorTablaPartidas catch, giving an empty text.
        auto n = text::toNumber(v.get<SmallText>()->view());
        if (!n) vbRaise(vberr::TypeMismatch);
        return *n == 0.0;
    }
    default: vbRaise(vberr::TypeMismatch);
    }
}

// Unlike esCero, this does not take Empty as a number, so formatoCodigo writes an Empty value
// through toString without zero padding.
bool esNumero(const Variant& v) {
    switch (v.type()) {
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Currency: return true;
    case VarType::String: return text::isNumeric(v.get<SmallText>()->view());
    default: return false;
    }
}

// A code with `width` digit places, each a "0" place: numbers zero-padded to at least that
// many digits, rounded to a whole number; a text that is no number is written as it is.
std::string formatoCodigo(const Variant& v, int32_t width) {
    if (width <= 0 || !esNumero(v)) return text::trim(v.toString());
    // Rounding comes before the division, so halves go away from zero and the division leaves no
    // remainder: 41.5 becomes 42, and with width 5 the code is "00042".
    Currency entero = curRedondear(v.toCurrency(), 0);
    int64_t unidades = entero.raw() / Currency::Scale;
    // The sign is taken off before padding and put back in front, so it does not use up a digit
    // place: -42 with width 5 gives "-00042". The negation cannot overflow, because the raw value
    // has already been divided by the scale.
    std::string digitos = std::to_string(unidades < 0 ? -unidades : unidades);
    return std::string(unidades < 0 ? "-" : "") + text::zeroPad(digitos, width);
}

// 10 to the power n as a multiplier of amounts, exactly (n below 0 divides).
Currency escalar(Currency valor, int n) {
    int64_t factor = 1;
    for (int i = 0; i < (n < 0 ? -n : n); ++i) {
        // The check stands before the multiplication, since signed overflow is undefined in C++.
        // The factor can reach 10^18; one more step raises Overflow.
        if (factor > INT64_MAX / 10) vbRaise(vberr::Overflow);
        factor *= 10;
    }
    if (n >= 0) return valor * factor;
    // The first argument is the amount 1 and the second the amount `factor`, so 12.34 with n = -2
    // is multiplied by 1 and divided by 100, giving 0.1234.
    return valor.mulDiv(Currency::fromRaw(Currency::Scale),
                        Currency::fromRaw(factor * Currency::Scale));
}

// Sortable YYYYMMDD of a screen date DD-MM-YYYY.
std::string ordenable(const std::string& pantalla) {
    // An empty text is what strNormalizarFecha gives for a date it refuses, and it stays empty
    // here. Otherwise the positions count from 1: "01-03-2004" is cut into "2004", "03" and "01"
    // and joined as "20040301".
    if (pantalla.empty()) return "";
    return text::mid(pantalla, 7, 4) + text::mid(pantalla, 4, 2) + text::mid(pantalla, 1, 2);
}

std::string tipoDesconocido(const std::string& propiedad, const std::string& objeto,
                            const std::string& tipo) {
    return "La propiedad '" + propiedad + "' del objeto '" + objeto
           + "' tiene un tipo desconocido '" + tipo + "'";
}

// The instance's value of a property; a property the instance lacks is shown titled with the
// rendering that asked for it.
bool leerValor(Collection& p_Objeto, const std::string& p_strPropiedad, const char* titulo,
               Variant& v) {
    // On failure `v` keeps what it held and the caller must not render it; the three renderings
    // return an empty text at once.
    try {
        v = p_Objeto.Item(p_strPropiedad);
        return true;
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
        return false;
    }
}

}  // namespace

std::string clsDefinicionObjeto::strValorPAN(const std::string& p_strPropiedad,
                                             Collection& p_Objeto) {
    const char* titulo = "Valor PAN";
    Variant v;
    if (!leerValor(p_Objeto, p_strPropiedad, titulo, v)) return "";
    // The type is looked up outside the try block, so an exception from strTipoDato leaves this
    // method. booObtenerMAC catches it for that one property and goes on with the next.
    std::string tipo = strTipoDato(p_strPropiedad);
    try {
        // The last argument leaves an exact zero blank: 1234.5 gives "1.234,50" and 0 gives "".
        // The zero test looks at the unrounded amount, so 0.004 still shows as "0,00".
        if (tipo == "IMPORTE") return strCurrencyMEM_PAN(v.toCurrency(), true, 2, false);
        if (tipo == "REAL" || tipo == "PORCENTAJE")
            return strCurrencyMEM_PAN(v.toCurrency(), false, intDecimales(p_strPropiedad), false);
        if (tipo == "FECHA") return strNormalizarFecha(v.toString());
        if (tipo == "TEXTO" || tipo == "EPIGRAFE" || tipo == "MARCA")
            return text::trim(v.toString());
        if (tipo == "LOGICO") return v.toBool() ? "X" : "";
        // lngNumero of the property supplies the number of digit places; with 0 or less the value
        // is written trimmed and unpadded.
        if (tipo == "CODIGO") return formatoCodigo(v, lngNumero(p_strPropiedad));
        if (tipo == "ENTERO") return esCero(v) ? "" : text::trim(v.toString());
        mostrarAviso(tipoDesconocido(p_strPropiedad, strNombre, tipo), titulo);
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    return "";
}

std::string clsDefinicionObjeto::strValorFIC(const std::string& p_strPropiedad,
                                             Collection& p_Objeto) {
    const char* titulo = "Valor FIC";
    Variant v;
    // The type is not known yet at this point, so even a numeric property gives an empty text when
    // the instance lacks it, not the "0" used for later failures.
    if (!leerValor(p_Objeto, p_strPropiedad, titulo, v)) return "";
    std::string tipo = strTipoDato(p_strPropiedad);
    // Settled before the conversion starts, because the return after the catch needs it: a failed
    // number is written as "0", a failed text, date or flag as an empty text.
    bool numerico = tipo == "IMPORTE" || tipo == "REAL" || tipo == "PORCENTAJE" || tipo == "CODIGO"
                    || tipo == "ENTERO";
    try {
        std::string r;
        // The amount texts have a decimal point and no thousands separators: 1234.5 gives
        // "1234.50". CODIGO and ENTERO keep their own digits, so a code that the screen shows
        // padded goes to the file without padding.
        if (tipo == "IMPORTE")
            r = strCurrencyMEM_FIC(v.toCurrency(), 2);
        else if (tipo == "REAL" || tipo == "PORCENTAJE")
            r = strCurrencyMEM_FIC(v.toCurrency(), intDecimales(p_strPropiedad));
        else if (tipo == "FECHA")
            return ordenable(strNormalizarFecha(v.toString()));
        else if (tipo == "TEXTO" || tipo == "EPIGRAFE" || tipo == "MARCA")
            return text::trim(v.toString());
        else if (tipo == "LOGICO")
            return v.toBool() ? "X" : "";
        else if (tipo == "CODIGO" || tipo == "ENTERO")
            r = text::trim(v.toString());
        else {
            mostrarAviso(tipoDesconocido(p_strPropiedad, strNombre, tipo), titulo);
            return "";
        }
        // strCurrencyMEM_FIC writes an exact zero as an empty text, so this turns it into "0". An
        // empty CODIGO or ENTERO becomes "0" in the same way.
        return r.empty() ? "0" : r;
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    return numerico ? "0" : "";
}

std::string clsDefinicionObjeto::strValorTablaPartidas(const std::string& p_strPropiedad,
                                                       Collection& p_Objeto, bool p_booFecha) {
    const char* titulo = "Valor Tabla Partidas";
    Variant v;
    if (!leerValor(p_Objeto, p_strPropiedad, titulo, v)) return "";
    std::string tipo = strTipoDato(p_strPropiedad);
    // These values are written as whole numbers with the decimals moved into the integer part:
    // 12.345 with 2 decimals is scaled to 1234.5 and then rounded to "1235".
    if (tipo == "REAL" || tipo == "PORCENTAJE") {
        // Two steps, each trapped: the zero test of the scaled value, then its text.
        int16_t decimales = intDecimales(p_strPropiedad);
        try {
            // Only an exact zero is blank, and a blank text makes booObtenerTablaPartidas leave
            // the entry out. If the conversion fails, control goes on to the second step, which
            // tries it again.
            if (escalar(v.toCurrency(), decimales).isZero()) return "";
        } catch (const std::exception& e) {
            mostrarError(e, titulo);
        }
        try {
            return strCurrencyMEM_FIC(escalar(v.toCurrency(), decimales), 0);
        } catch (const std::exception& e) {
            mostrarError(e, titulo);
        }
        return "";
    }
    try {
        // Two decimals are requested so that there is a point to remove: 1234.5 becomes "1234.50"
        // and then "123450", the amount in hundredths. Zero is already empty and stays so.
        if (tipo == "IMPORTE") return strQuitarPuntoDecimal(strCurrencyMEM_FIC(v.toCurrency(), 2));
        // strFechaAAAAMMDD takes only eight characters in day, month, year order: "31122004" gives
        // "20041231", while "31-12-2004" gives an empty text.
        if (tipo == "FECHA") return p_booFecha ? strFechaAAAAMMDD(v.toString()) : "";
        if (tipo == "TEXTO") return text::trim(v.toString());
        if (tipo == "LOGICO") return v.toBool() ? "1" : "";
        if (tipo == "CODIGO" || tipo == "ENTERO") return esCero(v) ? "" : text::trim(v.toString());
        mostrarAviso(tipoDesconocido(p_strPropiedad, strNombre, tipo), titulo);
    } catch (const std::exception& e) {
        mostrarError(e, titulo);
    }
    return "";
}

// Goes through the properties by position, from 1, and stores each rendered text under a key made
// from the property's counter. An exception is reported and makes the result false, but the loop
// goes on and entries already added stay. A failure that strValorPAN or strValorFIC handles itself
// does not change the result: its fallback text is stored.
bool clsDefinicionObjeto::booObtenerMAC(Collection& p_Objeto, Collection& p_MAC,
                                        bool p_booAlternativo, bool p_booFichero) {
    bool ok = true;
    long total = Propiedades->Count();
    for (long i = 1; i <= total; ++i) {
        try {
            std::string nombre = strPropiedad(i);
            int32_t contador =
                p_booAlternativo ? lngContadorAlternativo(nombre) : lngContador(nombre);
            // A counter of 0 keeps the property out of the collection. The counter tested is the
            // one chosen by p_booAlternativo, so a property may appear in one numbering and not in
            // the other.
            if (contador == 0) continue;
            std::string texto =
                p_booFichero ? strValorFIC(nombre, p_Objeto) : strValorPAN(nombre, p_Objeto);
            // Empty texts are stored too, unlike in booObtenerTablaPartidas, so a reader finds a
            // key for a blank property.
            p_MAC.Add(texto, claveK(contador));
        } catch (const std::exception& e) {
            mostrarError(e, p_booFichero ? "Obtener MAC FIC" : "Obtener MAC");
            ok = false;
        }
    }
    return ok;
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(Collection& p_Objeto, Collection& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo) {
    return booObtenerMAC(p_Objeto, p_MAC_IMP, p_booUtilizarContadorAlternativo, false);
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(Collection& p_Objeto, Collection& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo) {
    return booObtenerMAC(p_Objeto, p_MAC_FIC, p_booUtilizarContadorAlternativo, true);
}

bool clsDefinicionObjeto::booObtenerTablaPartidas(Collection& p_Objeto,
                                                  Collection& p_TablaPartidas, bool p_booTexto) {
    bool ok = true;
    long total = Propiedades->Count();
    for (long i = 1; i <= total; ++i) {
        try {
            std::string nombre = strPropiedad(i);
            int32_t partida = lngPartida(nombre);
            // Properties without a positive partida have no place in the table and are skipped
            // before their value is read.
            if (partida <= 0) continue;
            // Without p_booTexto only amounts, whole numbers and flags are rendered.
            if (!p_booTexto && strTipoMemoria(nombre) == "STR") continue;
            // p_booTexto is passed on as p_booFecha, so without it a date renders as an empty text
            // and gets no entry.
            std::string texto = strValorTablaPartidas(nombre, p_Objeto, p_booTexto);
            if (texto.empty()) continue;
            // An entry is itself a collection with "PARTIDA" and "VALOR", both texts. The same
            // partida number also forms its key in the table, so an entry can be found by key or
            // read on its own.
            auto item = Collection::create();
            item->Add(std::to_string(partida), "PARTIDA");
            item->Add(texto, "VALOR");
            p_TablaPartidas.Add(item, claveK(partida));
        } catch (const std::exception& e) {
            mostrarError(e, "Obtener Tabla de Partidas");
            ok = false;
        }
    }
    return ok;
}
