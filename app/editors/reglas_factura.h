// The amount rules of an invoice, without a window: the tables of bases, surcharge pairs and
// observation lines, and the sign, surcharge-against-base and 1.75 % checks of one part of
// the amounts, keyed by the part's prefix ("" issued invoices, "DED_" and "NO_DED_" the two
// parts of a received invoice). The editors read the amounts and show the messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/currency.h"

namespace reglas {

// Reads one amount of the invoice by its property name.
using LectorImporte = std::function<Currency(const std::string&)>;

// Two properties that a rule reads together; the second is the one to focus.
struct Par {
    std::string primero;
    std::string segundo;
};

// The VAT bases of a part, with its prefix.
std::vector<std::string> bases(const std::string& p_strPrefijo);
// The surcharge bases of a part.
std::vector<std::string> basesRecargo(const std::string& p_strPrefijo);
// Each VAT base with the surcharge base that belongs to it (the 16 % base twice: with the
// 4 % and with the 1.75 % surcharge).
std::vector<Par> paresRecargo(const std::string& p_strPrefijo);
// The observation lines: each base with its observation; a part of a received invoice has
// its N.V. line too.
std::vector<Par> observaciones(const std::string& p_strPrefijo);

// True at the first amount of the list that is not zero.
bool hayImportes(const LectorImporte& p_Leer, const std::vector<std::string>& p_Lista);
// The second member of the first pair whose members have strictly opposite signs; "" when
// none has (a zero never fails).
std::string signoOpuesto(const LectorImporte& p_Leer, const std::vector<Par>& p_Pares);
// The second member of the first pair whose absolute value exceeds the first's; "" when none.
std::string recargoSobreBase(const LectorImporte& p_Leer, const std::vector<Par>& p_Pares);
// The 4 % and the 1.75 % surcharge both apply to the 16 % base: the base to focus when the sum
// of their absolute values exceeds its absolute value, else "".
std::string recargo175(const LectorImporte& p_Leer, const std::string& p_strPrefijo);

// The N.V. lines of a part, each its base with its typed quota: the deductible part has one,
// the non-deductible part a VAT and a surcharge one; issued invoices none.
std::vector<Par> paresNV(const std::string& p_strPrefijo);
// The base of the first N.V. pair in which exactly one of base and quota is zero; "" when none.
std::string nvIncompleta(const LectorImporte& p_Leer, const std::vector<Par>& p_Pares);
// The base of the first N.V. pair whose quota exceeds its base in absolute value; "" when none.
std::string cuotaSobreBase(const LectorImporte& p_Leer, const std::vector<Par>& p_Pares);

// What the validation chain of an editor reads, in the order its rules take it.
struct Cadena {
    std::vector<std::string> importes;  // one of them must be non-zero
    std::vector<Par> paresSigno;        // no pair of strictly opposite signs
    std::vector<Par> paresRecargo;      // no surcharge base above its base
    std::string prefijo175;             // the part whose 16 % base carries two surcharges
    std::vector<Par> paresNV;           // the N.V. rules; none for issued invoices
    std::vector<std::string> totales;   // summed for the grouped-invoice limit
    std::vector<Par> observaciones;     // each base with its observation, in order
};
// The issued invoice's chain and the received invoice's (both parts).
const Cadena& cadenaEmitida();
const Cadena& cadenaRecibida();

// A grouped invoice may not total more than this.
Currency limiteAgrupada();
bool totalAgrupadaAdmitido(Currency p_curTotal);
// The limit as the platform writes an amount: regional decimal comma, no thousands
// separator, trailing zeros dropped, and " €".
std::string textoLimiteAgrupada();

}  // namespace reglas
