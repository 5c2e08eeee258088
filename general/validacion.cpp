// Validation state: storing a text and the rules that tie the verdicts together.
#include "general/validacion.h"

void clsValidacion::strValor(const std::string& v) {
    // The text last analysed, assigned again, changes nothing.
    if (v == strValor_ && !booValor_Cambiado_ && booValor_Iniciado_) return;
    strValor_ = v;
    booFormato_Correcto(false);
    intError_ = 0;
    if (!v.empty()) {
        booValor_Iniciado_ = true;
        booValor_Cambiado_ = true;
    } else {
        booValor_Iniciado_ = false;
    }
}

void clsValidacion::booFormato_Correcto(bool v) {
    booFormato_Correcto_ = v;
    if (!v) booValor_Correcto_ = false;
}

void clsValidacion::booValor_Correcto(bool v) {
    booValor_Correcto_ = v;
    if (v) intError_ = 0;
}
