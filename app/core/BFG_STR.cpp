// Text justified to a listing column. A number is never cut: a wider number is printed whole,
// since a cut amount would read as another amount.
#include "app/core/BFG_STR.h"

#include <exception>

#include "app/core/trampa.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace BFG_STR {

namespace {

// An optional sign and digits with "." and "," separators: a number as it stands in a column.
bool looksLikeNumber(const std::string& s) {
    bool digit = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' || c == ',')
            continue;
        else if (!(i == 0 && (c == '-' || c == '+')))
            return false;
    }
    return digit;
}

}  // namespace

std::string strJustificar(const std::string& p_strTexto, int16_t p_intTipo,
                          int16_t p_intAlineacion, int32_t p_lngAncho) {
    std::string t;
    try {
        t = text::trim(p_strTexto);
        const bool numeric = p_intTipo == intTipoNumerico;
        if (numeric && !t.empty() && (t[0] == '+' || t[0] == '-')) t = text::trim(t.substr(1));
        const long width = p_lngAncho;
        const long length = text::len(t);
        if (length > width) {
            if (!numeric && !looksLikeNumber(t))
                t = text::trim(text::left(t, width < 0 ? 0 : width));
        } else if (length < width) {
            const long missing = width - length;
            const std::string fill = numeric ? "0" : " ";
            switch (p_intAlineacion) {
            case intAlineacionDerecha: t = text::repeat(fill, missing) + t; break;
            case intAlineacionIzquierda: t = t + text::repeat(fill, missing); break;
            case intAlineacionCentrada:
                t = text::repeat(fill, missing / 2) + t
                    + text::repeat(fill, missing - missing / 2);
                break;
            default: break;
            }
        }
    } catch (const std::exception& e) {
        trampa::mostrar(e, std::string(strDescripcionModulo) + ":strJustificar");
    }
    return t;
}

}  // namespace BFG_STR
