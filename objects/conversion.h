// Conversions of amounts and dates between memory, screen, database and file texts, and the
// one rounding rule of amounts (half away from zero).
//
// Plain functions with no dependency on the rest of the object manager: the program compiles
// its own copy in through the static library kestro_conversion.
#pragma once

#include <cstdint>
#include <string>

#include "platform/currency.h"

namespace FuncConversionYColecciones {

// Database text of an amount: "-1234.50"; zero gives the empty text.
std::string strCurrencyMEM_BAS(Currency p_curValor, long p_lngDecimales);
// Screen text of an amount: "," decimal separator, "." thousands when asked; zero gives the
// empty text unless p_booMostrarCero.
std::string strCurrencyMEM_PAN(Currency p_curValor, bool p_booSeparadorMiles,
                               int16_t p_intDecimales, bool p_booMostrarCero);
// "1234567" -> "1.234.567".
std::string strPonerSeparadoresMiles(const std::string& p_strNumero);
// The one grouping of an amount's digits by thousands: "1234567" with "." -> "1.234.567"
// (the blanks around the digits are dropped; the characters are not checked).
std::string agruparMiles(const std::string& p_strDigitos, const std::string& p_strSeparador);
// Splits a number text into sign ("" or "-"), integer digits and decimal digits (each at
// least "0"); decimal digits beyond p_intMaxDecimales (when > 0) are cut, not rounded.
void voidSepararNumeroEnPartes(const std::string& p_strNumero, const std::string& p_strSeparador,
                               std::string& p_strSigno, std::string& p_strEntero,
                               std::string& p_strDecimal, int16_t p_intMaxDecimales);
// Half away from zero to 0..4 decimals (below 0 counts as 0, above 4 as 4).
Currency curRedondear(Currency p_curValor, int16_t p_intDecimales);
// Amount from sign, integer digits and decimal digits. An amount outside the amount's range
// shows "Importe demasiado grande" and gives 0.
Currency curFormarCurrency(const std::string& p_strSigno, const std::string& p_strEntero,
                           const std::string& p_strDecimal);
std::string strSeparadorDecimal();  // ","
std::string strSeparadorMiles();    // "."
// Eight characters DDMMYYYY -> YYYYMMDD; any other length gives the empty text.
std::string strFechaAAAAMMDD(const std::string& p_strFecha);
// Any accepted date text -> "DD-MM-YYYY" when it is a real calendar day, else "".
std::string strNormalizarFecha(const std::string& p_strFecha);
// Day, month and year of a date text (two-digit years: 00-50 -> 2000s, 51-99 -> 1900s).
void voidDescomponerFecha(const std::string& p_strFecha, int32_t& p_lngDia, int32_t& p_lngMes,
                          int32_t& p_lngAnio);
// A date text read day first, written "DD-MM-YYYY"; "" when it is no date.
std::string strFormatearFecha(const std::string& p_strFecha);
// File text of an amount: the same as the database text.
std::string strCurrencyMEM_FIC(Currency p_curValor, long p_lngDecimales);
// The text without its first "."; a text without "." gives the empty text.
std::string strQuitarPuntoDecimal(const std::string& p_strTexto);

}  // namespace FuncConversionYColecciones
