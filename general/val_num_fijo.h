// Fixed-number validator clsValNumFijo: seven digits and a control letter, optionally after
// a type letter; trimmed, upper-cased and optionally zero-padded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/variant.h"

class clsValidacion;

class clsValNumFijo : public Object {
public:
    static constexpr const char* ClassId = "{E5E3EBC7-0C5B-49E6-BB8D-22246332AE9D}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsValNumFijo";

    clsValNumFijo();
    ~clsValNumFijo() override;

    int16_t intError() const;
    std::string strValor() const;
    bool booValCorrecto() const;
    bool booAutoFormato() const;
    void booAutoFormato(bool p_booAutoFormato);
    bool booFmtCorrecto() const;
    std::string strLetraControl() const;
    void strValor(std::string p_strValor);
    // The type letter of the last successful analysis, whatever the verdicts.
    Variant strTipo() const;

private:
    bool Analizar();
    void Validar();

    std::unique_ptr<clsValidacion> estado_;
    bool booAutoFormato_ = false;
    std::string strTipo_;
    std::string strLetraControl_;
};
