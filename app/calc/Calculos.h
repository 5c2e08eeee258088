// Amounts derived from the typed amounts of one invoice: quotas at the rates in force, rates
// of the N.V. lines, line totals and the total of each part, written into the instance that
// Datos holds under "EMITIDAS" or "RECIBIDAS". No screen and no database.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

// Recomputes the issued invoice Datos("EMITIDAS"). Errors are shown step by step in boxes
// titled "CalculosEmitida"; the computation always runs to its end.
void CalculosEmitida(Collection& Datos);
// Recomputes the deductible part (DED_) and then the non-deductible part (NO_DED_) of
// Datos("RECIBIDAS"); boxes titled "CalculosRecibida".
void CalculosRecibida(Collection& Datos);

// The quota of a base at a rate in percent, rounded once half away from zero to two
// decimals; 0 when the product leaves the amount range. Never shows anything.
Currency curCuota(Currency p_curBase, Currency p_curTipo);
// The rate in percent that a quota is of its base, rounded the same way; 0 for a zero base
// or a value outside the amount range. Never shows anything.
Currency curPorcentaje(Currency p_curBase, Currency p_curCuota);
