// Helpers shared by the object manager's sources: definition columns, boxes, number reading.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "platform/currency.h"

namespace objetos {

// Positions of the columns of a definition row, as the loader reads them.
enum Columna : long {
    colOBJETO = 1,
    colORDEN,
    colCAMPO,
    colDES_CAS,
    colDES_EUS,
    colTIPO,
    colOBLIGATORIO,
    colVAL_DEF,
    colNUM,
    colTAG,
    colCONTADOR,
    colPARTIDA,
    colSUBPARTIDA,
    colTIPO_DATO,
    colDECIMALES,
    colTIPO_EXT,
    colLON_EXT,
    colTIPO_SAL,
    colLON_SAL,
    colADMITE_NEG,
    colCONTADOR_ALTERNATIVO,
    colMODALIDAD
};

// Information box with the failure's description.
void mostrarError(const std::exception& e, const std::string& title);
// Information box with a text of our own.
void mostrarAviso(const std::string& text, const std::string& title);

// A whole number written as a literal: optional sign, digits, optional "." and decimals,
// the fraction rounded half to even. Raises 13 when it is not a number, 6 when out of range.
int32_t leerEntero(const std::string& text);

// The number a text begins with, as the platform's Val reads it (blanks ignored, "." point,
// optional exponent), exactly, in ten-thousandths rounded half to even. 0 when it begins
// with no number; raises 6 when it does not fit an amount.
Currency leerNumeroInicial(const std::string& text);
// The same number rounded half to even to a whole number (raises 6 beyond 64 bits).
int64_t leerEnteroInicial(const std::string& text);

// "K_" followed by a number in decimal.
std::string claveK(long long n);

}  // namespace objetos
