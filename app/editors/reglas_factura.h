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
// The observation lines: each base with its observation (issued invoices).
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

// A grouped invoice may not total more than this.
Currency limiteAgrupada();
bool totalAgrupadaAdmitido(Currency p_curTotal);
// The limit as the platform writes an amount: regional decimal comma, no thousands
// separator, trailing zeros dropped, and " €".
std::string textoLimiteAgrupada();

}  // namespace reglas
