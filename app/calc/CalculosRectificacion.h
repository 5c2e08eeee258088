// Amounts of a rectifying invoice: the derived amounts of its previous (_ANT) and new (_NUE)
// parts in Datos("RECTIFICADAS"), and their differences in Datos("DIFERENCIA"). No screen and
// no database.
#pragma once

#include "platform/collection.h"

// Recomputes both parts, previous first, each with its N.V. line, surcharges and N.V.
// surcharge line. Errors are shown step by step in boxes titled "CalculosRectificacion".
void CalculosRectificacion(Collection& Datos);
// For each property P of "DIFERENCIA": P_NUE - P_ANT of "RECTIFICADAS", rounded once half
// away from zero to two decimals. False when a step failed (its box titled
// "booObtenerValoresDiferencia"); the remaining properties are still handled.
bool booObtenerValoresDiferencia(Collection& Datos);
