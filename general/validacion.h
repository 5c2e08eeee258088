// Validation state shared by the number, tax-identifier, date and fixed-number validators:
// the text under validation, its two verdicts and the error number (library-private).
#pragma once

#include <cstdint>
#include <string>

class clsValidacion {
public:
    clsValidacion() = default;

    int16_t intError() const { return intError_; }
    void intError(int16_t v) { intError_ = v; }
    int16_t intTag() const { return intTag_; }
    void intTag(int16_t v) { intTag_ = v; }
    const std::string& strTag() const { return strTag_; }
    void strTag(const std::string& v) { strTag_ = v; }

    // Stores a text; a new text clears both verdicts and the error number.
    void strValor(const std::string& v);
    std::string strValor() const { return booValor_Iniciado_ ? strValor_ : std::string(); }

    bool booValor_Iniciado() const { return booValor_Iniciado_; }
    void booValor_Iniciado(bool v) { booValor_Iniciado_ = v; }
    bool booValor_Cambiado() const { return booValor_Cambiado_; }
    void booValor_Cambiado(bool v) { booValor_Cambiado_ = v; }

    // False also clears the value verdict.
    void booFormato_Correcto(bool v);
    bool booFormato_Correcto() const { return booValor_Iniciado_ && booFormato_Correcto_; }
    // True also clears the error number.
    void booValor_Correcto(bool v);
    bool booValor_Correcto() const { return booFormato_Correcto() && booValor_Correcto_; }

    // The validator cycle runs an analysis only for a present text not yet analysed.
    bool needsAnalysis() const { return booValor_Cambiado_ && booValor_Iniciado_; }

private:
    std::string strValor_;
    bool booValor_Iniciado_ = false;
    bool booValor_Cambiado_ = false;
    bool booFormato_Correcto_ = false;
    bool booValor_Correcto_ = false;
    int16_t intError_ = 0;
    int16_t intTag_ = 0;
    std::string strTag_;
};
