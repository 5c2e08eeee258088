// Number-text conversions of the program: splitting and normalising number texts, amounts by
// currency kind ("E" two decimals, "P" none) and their database and screen texts.
#pragma once

#include <cstdint>
#include <string>

#include "platform/currency.h"

namespace BFG_FOR {

// Error titles of this module start with this text.
inline constexpr const char* strDescripcionModulo =
    "Funciones generales de conversión de formatos";

// Splits at the last `p_strSeparador`: sign "+" or "-", integer digits without leading zeros
// and decimal digits without trailing zeros, each at least "0".
void voidTrocearNumero(const std::string& p_strTexto, std::string& p_strSigno,
                       std::string& p_strEntero, std::string& p_strDecimal,
                       const std::string& p_strSeparador);
// Splits what a user typed, guessing the decimal separator ("," if any; "." if exactly one;
// else ","). The parts stay empty when absent; digits are not trimmed of zeros.
void voidTrocearNumeroAuto(const std::string& p_strTexto, std::string& p_strSigno,
                           std::string& p_strEntero, std::string& p_strDecimal);

std::string strEliminarCerosDerecha(const std::string& p_strTexto);
std::string strEliminarCerosIzquierda(const std::string& p_strTexto);

// sign + integer digits + decimal digits rounded (half up on the digits) to the kind.
Currency curCrearCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                          const std::string& p_strDecimal, const std::string& p_strTipo);
// The fraction 0.D rounded to `p_intDecimales` places, as a number text ("0.46", "1").
std::string strRedondearDecimales(const std::string& p_strDecimal, int16_t p_intDecimales);
double lngPotencia(int32_t p_lngBase, int16_t p_intExponente);

// Any number text to a database text: the last non-digit is the decimal separator.
std::string strFormalizarValorBaseDatos(const std::string& p_strTexto);
std::string strEliminarCaracteresNoNumericos(const std::string& p_strTexto);

Currency curBAS_VAL(const std::string& p_strTexto, const std::string& p_strTipo);
std::string strCurrencyVAL_BAS(Currency p_curValor, const std::string& p_strTipo);
std::string strCurrencyVAL_PAN(Currency p_curValor, const std::string& p_strTipo);
std::string strCurrencyBAS_PAN(const std::string& p_strTexto, const std::string& p_strTipo);

// Screen text from parts; zero gives the empty text; decimals are cut, not rounded.
std::string StrValorPantalla(const std::string& p_strSigno, const std::string& p_strEntero,
                             const std::string& p_strDecimal, int16_t p_intDecimales,
                             bool p_booMiles);
std::string strCeroSiVacio(const std::string& p_strTexto);
std::string strIncorporarSeparadoresDeMiles(const std::string& p_strTexto,
                                            const std::string& p_strSeparador);

}  // namespace BFG_FOR
