// Helpers shared by the listing builders and printers.
#include "app/listings/listado_comun.h"

#include <algorithm>

#include "app/core/BFG_FOR.h"
#include "app/core/BFG_STR.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "platform/error.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace listado {

// Turns stored values into the cells and amounts of a listing line. A column's key, width and
// alignment come from the object manager through columna; ajustar and anexarAjustado then pad a
// text to that width, so cells appended one after another stay aligned. Amounts go from a row's
// text to Currency through importe and to screen text through pantalla; both take a direct path
// for plain values and leave the rest to BFG_FOR. CamposFila keeps field positions between the
// rows of one query. The object manager and the write database are globals that must be set first,
// or the helpers that need them raise an error.
clsgestorObjetos& gestor() {
    if (!objGestorObjetos) vbRaise(vberr::ObjectNotSet);
    return *objGestorObjetos;
}

Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre) {
    return *lecturas::instancia(p_Datos, p_strNombre);
}

bool recorrerConsulta(const std::string& p_strConsulta, Collection& p_colParametros,
                      const std::function<bool(Collection&)>& p_Fila) {
    if (!objBDEscritura) vbRaise(vberr::ObjectNotSet);
    return objBDEscritura->booRecorrerQuery(p_strConsulta, p_colParametros, p_Fila);
}

// The function object is created on the first call and returned by reference, so assigning to the
// result changes the clock for every later caller.
std::function<Date()>& reloj() {
    static std::function<Date()> r = [] { return Date::now(); };
    return r;
}

Columna columna(const std::string& p_strObjeto, const std::string& p_strCampo) {
    Columna c;
    c.campo = p_strCampo;
    c.contador = gestor().lngContador(p_strObjeto, p_strCampo);
    // Must be built as clave() builds it, since both name the same cell of a line.
    c.clave = "K_" + std::to_string(c.contador);
    c.ancho = gestor().lngNumero(p_strObjeto, p_strCampo);
    c.alineacion = gestor().strTipoDato(p_strObjeto, p_strCampo) == "TEXTO"
                       ? BFG_STR::intAlineacionIzquierda
                       : BFG_STR::intAlineacionDerecha;
    return c;
}

std::vector<Columna> columnas(const std::string& p_strObjeto) {
    Collection nombres;
    gestor().ObtenerListaPropiedades(p_strObjeto, nombres);
    std::vector<Columna> resultado;
    resultado.reserve(static_cast<size_t>(nombres.Count()));
    for (const Variant& n : nombres) resultado.push_back(columna(p_strObjeto, n.toString()));
    return resultado;
}

std::string clave(const std::string& p_strObjeto, const std::string& p_strCampo) {
    return "K_" + std::to_string(gestor().lngContador(p_strObjeto, p_strCampo));
}

std::string ajustar(const std::string& p_strValor, const Columna& p_Columna) {
    constexpr int16_t kTipoTexto = 31;  // a text column filled with blanks
    std::string t =
        BFG_STR::strJustificar(p_strValor, kTipoTexto, p_Columna.alineacion, p_Columna.ancho);
    // A cut that ends in a blank loses it to the trim: the cell is padded back to its width,
    // so every later cell of the line stays under its heading.
    const long falta = p_Columna.ancho - text::len(t);
    if (falta > 0) {
        if (p_Columna.alineacion == BFG_STR::intAlineacionDerecha)
            t = text::space(falta) + t;
        else
            t += text::space(falta);
    }
    return t;
}

std::string ajustar(const std::string& p_strValor, const std::string& p_strObjeto,
                    const std::string& p_strCampo) {
    return ajustar(p_strValor, columna(p_strObjeto, p_strCampo));
}

void anexarAjustado(std::string& p_strDestino, std::string_view p_strValor,
                    const Columna& p_Columna) {
    // Only blanks are trimmed. A text of nothing but blanks becomes an empty view, and its cell is
    // then filled entirely with padding.
    size_t b = p_strValor.find_first_not_of(' ');
    std::string_view t = b == std::string_view::npos
                             ? std::string_view()
                             : p_strValor.substr(b, p_strValor.find_last_not_of(' ') - b + 1);
    // In plain ASCII one byte is one character, so the byte count can be compared with the column
    // width. With accented letters the two would differ and the padding would come out short.
    const bool ascii = std::all_of(t.begin(), t.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const long ancho = p_Columna.ancho;
    const long largo = static_cast<long>(t.size());
    if (!ascii || largo > ancho) {
        // Texts to cut, and any that are not plain ASCII, go the long way.
        p_strDestino += ajustar(std::string(p_strValor), p_Columna);
        return;
    }
    // Cannot be negative, because longer texts have already left through ajustar. "12,50" in a
    // right-aligned column of 8 gets three blanks before it.
    const size_t falta = static_cast<size_t>(ancho - largo);
    if (p_Columna.alineacion == BFG_STR::intAlineacionDerecha) {
        p_strDestino.append(falta, ' ');
        p_strDestino += t;
    } else {
        p_strDestino += t;
        p_strDestino.append(falta, ' ');
    }
}

// Cuts one piece per pass until the rest fits. With width 6, "uno dos tres" first yields "uno do";
// the blank at position 4 moves the cut back, giving "uno", then "dos", then "tres".
std::vector<std::string> trozos(const std::string& p_strTexto, long p_lngAncho) {
    std::vector<std::string> r;
    std::string resto = text::trim(p_strTexto);
    // A width of zero or less would never shorten the rest, so the loop below would not end; the
    // text is returned as a single piece.
    if (p_lngAncho <= 0) return {resto};
    while (text::len(resto) > p_lngAncho) {
        std::string pieza = text::left(resto, p_lngAncho);
        long corte = p_lngAncho;
        // A blank just after the piece means that it already ends with a whole word and can keep
        // the full width.
        if (text::mid(resto, p_lngAncho + 1, 1) != " ") {
            // Searches backwards for the last blank or hyphen. If there is none, corte keeps the
            // full width and a long word is split. A hyphen stays at the end of its piece.
            for (long k = p_lngAncho; k > 1; --k) {
                const std::string c = text::mid(pieza, k, 1);
                if (c == " " || c == "-") {
                    corte = k;
                    break;
                }
            }
        }
        r.push_back(text::trim(text::left(resto, corte)));
        resto = text::trim(text::mid(resto, corte + 1));
    }
    // Added even when empty, so the caller gets at least one piece for an empty text.
    r.push_back(resto);
    return r;
}

bool caben(long p_lngLineas) {
    prn::PrinterService& impresora = prn::printer();
    // Measured from the current position; a last line that ends exactly at the page height still
    // fits.
    return impresora.currentY() + p_lngLineas * impresora.lineHeight() <= impresora.pageHeight();
}

std::string tasa(const std::string& p_strBaseDatos) {
    std::string t = text::trim(p_strBaseDatos);
    std::replace(t.begin(), t.end(), '.', ',');
    return t + "%";
}

namespace {

bool cifra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// For "-12.345" the whole part is 12 and the decimals are 3, 4, 5, 0: 1234 cents, raised to 1235
// by the third decimal, then negated to give -12.35.
Currency importe(std::string_view p_strTexto) {
    // The database's texts: an optional minus, up to 14 digits, an optional point and up to
    // four decimals. Half a cent or more rounds up, on the amount without its sign.
    std::string_view t = p_strTexto;
    if (t.empty()) return Currency();
    size_t i = t[0] == '-' ? 1 : 0;
    const size_t inicio = i;
    int64_t unidades = 0;
    // Stops after 14 digits. A fifteenth is then found where a point should be, which sends the
    // text to curBAS_VAL.
    while (i < t.size() && cifra(t[i]) && i - inicio < 14)
        unidades = unidades * 10 + (t[i++] - '0');
    const bool conEntero = i > inicio;
    int64_t decimales[4] = {0, 0, 0, 0};
    bool valido = conEntero;
    if (valido && i < t.size()) {
        // A point with nothing after it, or with more than four decimals, is not read here, so
        // decimales is never indexed past its end.
        valido = t[i] == '.' && i + 1 < t.size() && t.size() - (i + 1) <= 4;
        for (size_t d = 0; valido && i + 1 + d < t.size(); ++d) {
            const char c = t[i + 1 + d];
            valido = cifra(c);
            decimales[d] = c - '0';
        }
    }
    if (!valido) return BFG_FOR::curBAS_VAL(std::string(t), "E");
    int64_t centimos = unidades * 100 + decimales[0] * 10 + decimales[1];
    // The third decimal alone decides the rounding: "0.0049" gives zero and "0.0050" gives one
    // cent.
    if (decimales[2] >= 5) ++centimos;
    // The sign is applied after rounding, so halves move away from zero for negative amounts too.
    if (inicio == 1) centimos = -centimos;
    return Currency::fromRaw(centimos * (Currency::Scale / 100));
}

std::string pantalla(Currency p_curValor) {
    constexpr int64_t kLimite = int64_t(100000000000000000);  // 10^17: far from overflow
    const int64_t bruto = p_curValor.raw();
    // Fractions of a cent and very large amounts go to the general routine, as the code below
    // handles whole cents only.
    if (bruto % (Currency::Scale / 100) != 0 || bruto >= kLimite || bruto <= -kLimite)
        return BFG_FOR::strCurrencyVAL_PAN(p_curValor, "E");
    if (bruto == 0) return std::string();
    const int64_t centimos = (bruto < 0 ? -bruto : bruto) / (Currency::Scale / 100);
    const std::string entero = std::to_string(centimos / 100);
    std::string r;
    r.reserve(entero.size() + entero.size() / 3 + 4);
    // Taken from the raw amount because the whole part may be 0: minus five cents must read
    // "-0,05".
    if (bruto < 0) r += '-';
    for (size_t k = 0; k < entero.size(); ++k) {
        // A point goes in wherever a multiple of three digits remains. For 1234567 cents the whole
        // part is "12345", the point falls before the 3, and the result is "12.345,67".
        if (k > 0 && (entero.size() - k) % 3 == 0) r += '.';
        r += entero[k];
    }
    const int c = static_cast<int>(centimos % 100);
    r += ',';
    r += static_cast<char>('0' + c / 10);
    r += static_cast<char>('0' + c % 10);
    return r;
}

long CamposFila::posicion(Collection& p_Fila, std::string_view p_strCampo) {
    auto it = posiciones_.find(p_strCampo);
    if (it != posiciones_.end()) return it->second;
    const long p = p_Fila.IndexOf(p_strCampo);
    // Only fields that were found are remembered; a missing one is looked up again on each call.
    if (p > 0) posiciones_.emplace(std::string(p_strCampo), p);
    return p;
}

bool CamposFila::existe(Collection& p_Fila, std::string_view p_strCampo) {
    return posicion(p_Fila, p_strCampo) > 0;
}

std::string_view CamposFila::texto(Collection& p_Fila, std::string_view p_strCampo) {
    const long p = posicion(p_Fila, p_strCampo);
    // Raises as the row's look-up does for a field it lacks.
    const Variant& v = p > 0 ? p_Fila.Item(p) : p_Fila.Item(p_strCampo);
    if (const SmallText* s = v.get<SmallText>()) return s->view();
    // Kept in a member because the returned view needs storage that outlives this call.
    otro_ = v.toString();
    return otro_;
}

CollectionPtr parametro(const std::string& p_strNombre, const Variant& p_Valor) {
    CollectionPtr p = Collection::create();
    p->Add(Variant(p_strNombre), "PARAMETRO");
    p->Add(p_Valor, "VALOR");
    return p;
}

}  // namespace listado
