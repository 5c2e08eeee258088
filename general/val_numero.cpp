// Number validator: sign, integer part with leading zeros counted apart, one decimal separator
// from a settable list, decimal digits.
#include "general/val_numero.h"

#include <cmath>

#include "general/numeric_detail.h"
#include "general/trap.h"
#include "general/validacion.h"
#include "platform/text.h"

using namespace general_detail;

// Splits a typed number into sign, integer digits and decimal digits, and computes its value.
// Assigning a text stores it in estado_, and if that calls for analysis the parts are reset and
// Analizar reads the characters once from left to right. The reset has to come first because the
// digits and counts are accumulated onto the fields. Getters give out the parts only while estado_
// holds the format as correct.
clsValNumero::clsValNumero() : estado_(std::make_unique<clsValidacion>()) {
    Iniciar_Propiedades();
}

clsValNumero::~clsValNumero() = default;

void clsValNumero::Iniciar_Propiedades() {
    booTiene_Signo_ = false;
    strSigno_ = " ";
    booPositivo_ = false;
    booNegativo_ = false;
    intNum_Ceros_Izquierda_ = 0;
    intNum_Enteros_ = 0;
    dblValor_Entero_ = 0;
    strValor_Entero_.clear();
    booEs_Decimal_ = false;
    strSeparador_Decimal_ = " ";
    intNum_Decimales_ = 0;
    dblValor_Decimal_ = 0;
    strValor_Decimal_.clear();
    booEs_Cero_ = false;
    dblValor_Numerico_ = 0;
}

// Each early return leaves an error number and partly filled fields; the verdicts are set only at
// the end, after the value has been computed.
bool clsValNumero::Analizar() {
    bool ok = false;
    auto failure = runTrapped([&] {
        if (!estado_->booValor_Iniciado()) return;
        std::vector<std::string> t = text::chars(estado_->strValor());
        booPositivo_ = true;
        booNegativo_ = false;

        size_t i = 0;
        const std::string& first = t[0];
        // A leading blank counts as a sign too, and the number is then positive.
        if (first == "+" || first == "-" || first == " ") {
            booTiene_Signo_ = true;
            strSigno_ = first;
            if (first == "-") {
                booPositivo_ = false;
                booNegativo_ = true;
            }
            i = 1;
        } else if (!isDigit(first)) {
            estado_->intError(1);
            return;
        }

        // Zeros are only counted until the first other digit: "007" gives two leading zeros and
        // the integer part "7", while the zeros in "700" are kept.
        bool significant = false;
        for (; i < t.size(); ++i) {
            const std::string& c = t[i];
            if (isDigit(c)) {
                if (c == "0" && !significant) {
                    increment(intNum_Ceros_Izquierda_);
                } else {
                    significant = true;
                    strValor_Entero_ += c;
                    increment(intNum_Enteros_);
                }
                continue;
            }
            // With an empty separator list, whatever non-digit comes first is taken as the decimal
            // separator.
            if (strSeparadores_Decimales_Validos_.empty()
                || text::instr(strSeparadores_Decimales_Validos_, c) > 0) {
                booEs_Decimal_ = true;
                strSeparador_Decimal_ = c;
                ++i;
                break;
            }
            estado_->intError(2);
            return;
        }
        // An integer part made only of zeros keeps one of them as its digit: "000" becomes "0"
        // with two leading zeros.
        if (intNum_Ceros_Izquierda_ > 0 && intNum_Enteros_ == 0) {
            strValor_Entero_ = "0";
            intNum_Enteros_ = 1;
            --intNum_Ceros_Izquierda_;
        }
        dblValor_Entero_ = digitsValue(strValor_Entero_);

        // From here only digits are allowed, so a second separator, as in "1.2.3", ends with error
        // 3.
        for (; i < t.size(); ++i) {
            if (!isDigit(t[i])) {
                estado_->intError(3);
                return;
            }
            strValor_Decimal_ += t[i];
            increment(intNum_Decimales_);
        }
        // The decimals are read as a whole number and scaled by their count: "3.05" gives 5 with
        // two decimals, so 3 + 5/100. The count keeps the zero after the separator from being
        // lost.
        dblValor_Decimal_ = digitsValue(strValor_Decimal_);
        booEs_Cero_ = dblValor_Entero_ == 0 && dblValor_Decimal_ == 0;
        double scale = std::pow(10.0, intNum_Decimales_);
        // So many decimals that the power of ten exceeds a double are raised as an overflow, which
        // the trap turns into error 100.
        if (std::isinf(scale)) vbRaise(vberr::Overflow);
        dblValor_Numerico_ = dblValor_Entero_ + dblValor_Decimal_ / scale;
        // Only the complete value carries the sign; the integer and decimal parts stay unsigned.
        if (booNegativo_) dblValor_Numerico_ = -dblValor_Numerico_;
        estado_->booFormato_Correcto(true);
        estado_->booValor_Correcto(true);
        ok = true;
    });
    if (failure) {
        showFailure(*failure, "Analizar");
        estado_->booFormato_Correcto(false);
        estado_->intError(100);
        return false;
    }
    return ok;
}

void clsValNumero::strValor(const std::string& p_strValor) {
    auto failure = runTrapped([&] {
        estado_->strValor(p_strValor);
        if (estado_->needsAnalysis()) {
            Iniciar_Propiedades();
            Analizar();
            estado_->booValor_Cambiado(false);
        }
    });
    if (failure) {
        showFailure(*failure, "Let_strValor");
        estado_->intError(100);
    }
}

// A new list can change how the stored text is read, so the changed flag is raised and the same
// text assigned again. An equal list changes nothing.
void clsValNumero::strSeparadores_Decimales_Validos(const std::string& p_strSeparadores) {
    if (p_strSeparadores == strSeparadores_Decimales_Validos_) return;
    strSeparadores_Decimales_Validos_ = p_strSeparadores;
    if (estado_->booValor_Iniciado()) {
        estado_->booValor_Cambiado(true);
        strValor(estado_->strValor());
    }
}

std::string clsValNumero::strSeparadores_Decimales_Validos() const {
    return strSeparadores_Decimales_Validos_;
}

// Builds the text from the last digit backwards, without sign or decimals: 1234567 gives
// "1.234.567". An omitted argument means "."; otherwise its first character is used, and an empty
// one leaves the digits ungrouped.
std::string clsValNumero::strEntero_con_miles(const Variant& p_strSeparador_de_miles) {
    std::string result;
    auto failure = runTrapped([&] {
        if (!booFmt_Correcto()) return;
        std::string sep = ".";
        if (!p_strSeparador_de_miles.isMissing())
            sep = text::left(p_strSeparador_de_miles.toString(), 1);
        std::vector<std::string> digits = text::chars(strValor_Entero_);
        int placed = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            // The separator is added only when a further digit follows, so "123" gets none in
            // front.
            if (placed == 3) {
                result = sep + result;
                placed = 0;
            }
            result = *it + result;
            ++placed;
        }
        if (!sep.empty() && text::startsWith(result, sep)) result.erase(0, sep.size());
    });
    if (failure) {
        showFailure(*failure, "[ValNumero]strEntero_con_miles");
        estado_->intError(100);
    }
    return result;
}

int16_t clsValNumero::intError() const { return estado_->intError(); }
bool clsValNumero::booVal_Correcto() const { return estado_->booValor_Correcto(); }
bool clsValNumero::booFmt_Correcto() const { return estado_->booFormato_Correcto(); }
std::string clsValNumero::strValor() const { return estado_->strValor(); }

// Every result reads empty unless the last analysis accepted the format.
bool clsValNumero::booEs_Cero() const { return booFmt_Correcto() && booEs_Cero_; }
bool clsValNumero::booEs_Decimal() const { return booFmt_Correcto() && booEs_Decimal_; }
std::string clsValNumero::strSeparador_Decimal() const {
    return booFmt_Correcto() ? strSeparador_Decimal_ : "";
}
double clsValNumero::dblValor_Entero() const { return booFmt_Correcto() ? dblValor_Entero_ : 0; }
double clsValNumero::dblValor_Numerico() const {
    return booFmt_Correcto() ? dblValor_Numerico_ : 0;
}
double clsValNumero::dblValor_Decimal() const { return booFmt_Correcto() ? dblValor_Decimal_ : 0; }
std::string clsValNumero::strValor_Entero() const {
    return booFmt_Correcto() ? strValor_Entero_ : "";
}
// Also empty when no separator was typed.
std::string clsValNumero::strValor_Decimal() const {
    return booFmt_Correcto() && booEs_Decimal_ ? strValor_Decimal_ : "";
}
int16_t clsValNumero::intNum_Enteros() const { return booFmt_Correcto() ? intNum_Enteros_ : 0; }
int16_t clsValNumero::intNum_Decimales() const {
    return booFmt_Correcto() ? intNum_Decimales_ : 0;
}
std::string clsValNumero::strSigno() const {
    return booFmt_Correcto() && booTiene_Signo_ ? strSigno_ : "";
}
bool clsValNumero::booNegativo() const { return booFmt_Correcto() && booNegativo_; }
bool clsValNumero::booPositivo() const { return booFmt_Correcto() && booPositivo_; }
int16_t clsValNumero::intNum_Ceros_Izquierda() const {
    return booFmt_Correcto() ? intNum_Ceros_Izquierda_ : 0;
}
bool clsValNumero::booTiene_Signo() const { return booFmt_Correcto() && booTiene_Signo_; }
