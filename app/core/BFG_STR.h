// Text helpers of the listings: a text justified to a fixed column width.
#pragma once

#include <cstdint>
#include <string>

namespace BFG_STR {

inline constexpr const char* strDescripcionModulo = "Funciones generales de cadenas de caracteres";

// Kinds and alignments of strJustificar.
inline constexpr int16_t intTipoNumerico = 33;
inline constexpr int16_t intAlineacionDerecha = 10;    // fill on the left
inline constexpr int16_t intAlineacionIzquierda = 11;  // fill on the right
inline constexpr int16_t intAlineacionCentrada = 12;

// Pads `p_strTexto` to `p_lngAncho` characters ("0" fill for the numeric kind, blanks
// otherwise). A longer text is cut to the width, except a number, which is kept whole.
std::string strJustificar(const std::string& p_strTexto, int16_t p_intTipo,
                          int16_t p_intAlineacion, int32_t p_lngAncho);

}  // namespace BFG_STR
