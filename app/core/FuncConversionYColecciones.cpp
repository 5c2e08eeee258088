// The program's readers of screen texts into memory. Amounts are split, built and rounded by
// the shared conversions of the object manager, so both read an amount alike.
#include "app/core/FuncConversionYColecciones.h"

#include <cmath>
#include <exception>

#include "objects/conversion.h"
#include "app/core/trampa.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace FuncConversionYColecciones {

Currency curPAN_MEM(const std::string& p_strValor, int32_t p_lngDecimales) {
    Currency result;
    try {
        const std::string t = text::trim(p_strValor);
        if (t.empty()) return result;
        std::string signo, entero, decimal;
        voidSepararNumeroEnPartes(t, ",", signo, entero, decimal, 4);
        const int32_t clamped = p_lngDecimales < 0 ? 0 : (p_lngDecimales > 4 ? 4 : p_lngDecimales);
        const int16_t decimals = static_cast<int16_t>(clamped);
        result = curRedondear(curFormarCurrency(signo, entero, decimal), decimals);
    } catch (const std::exception& e) {
        trampa::mostrar(e, "PAN->MEM (currency)");
    }
    return result;
}

std::optional<int32_t> wholeNumberOf(const std::string& p_strValor) {
    // Val skips blanks only; tabs and line feeds are skipped as well.
    std::string t;
    for (char c : p_strValor)
        if (c != '\t' && c != '\n' && c != '\r') t += c;
    const double rounded = std::nearbyint(text::val(t));  // halves to the even number
    if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

int32_t lngPAN_MEM(const std::string& p_strValor) {
    try {
        if (const auto n = wholeNumberOf(p_strValor)) return *n;
        vbRaise(vberr::Overflow);
    } catch (const std::exception& e) {
        trampa::mostrar(e, "PAN->MEM (long)");
    }
    return 0;
}

}  // namespace FuncConversionYColecciones
