// The program's readers of screen texts into memory: an amount and a whole number. The
// splitting, building and rounding of amounts come from the object manager's conversions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/currency.h"

namespace FuncConversionYColecciones {

// A screen amount ("," decimal separator, "." thousands skipped, at most four decimals read)
// rounded half away from zero to `p_lngDecimales` (clamped to 0..4). Empty gives 0.
Currency curPAN_MEM(const std::string& p_strValor, int32_t p_lngDecimales);
// The number a text begins with ("." decimal point), rounded half to even; 0 when none or
// when it does not fit a long integer.
int32_t lngPAN_MEM(const std::string& p_strValor);
// The same reading without a message box: nullopt when the number does not fit.
std::optional<int32_t> wholeNumberOf(const std::string& p_strValor);

}  // namespace FuncConversionYColecciones
