// Number validator clsValNumero: a signed decimal number with a settable list of decimal
// separators, its parts, counts and values, and the integer part grouped in thousands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/variant.h"

class clsValidacion;

class clsValNumero : public Object {
public:
    static constexpr const char* ClassId = "{BB2D25C6-009D-4EA6-BCBD-628C764E5E8C}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsValNumero";

    clsValNumero();
    ~clsValNumero() override;

    // The integer part grouped by threes; "." when the separator is omitted, "" unless the
    // format is correct.
    std::string strEntero_con_miles(const Variant& p_strSeparador_de_miles = Variant::missing());
    int16_t intError() const;
    bool booVal_Correcto() const;
    bool booFmt_Correcto() const;
    std::string strValor() const;
    bool booEs_Cero() const;
    bool booEs_Decimal() const;
    std::string strSeparador_Decimal() const;
    double dblValor_Entero() const;
    double dblValor_Numerico() const;
    double dblValor_Decimal() const;
    std::string strValor_Entero() const;
    std::string strValor_Decimal() const;
    int16_t intNum_Enteros() const;
    int16_t intNum_Decimales() const;
    std::string strSigno() const;
    bool booNegativo() const;
    bool booPositivo() const;
    int16_t intNum_Ceros_Izquierda() const;
    bool booTiene_Signo() const;
    // Stores the text unchanged and analyses it when it is new.
    void strValor(const std::string& p_strValor);
    // A changed list re-analyses the stored text at once.
    void strSeparadores_Decimales_Validos(const std::string& p_strSeparadores);
    std::string strSeparadores_Decimales_Validos() const;

private:
    void Iniciar_Propiedades();
    bool Analizar();

    std::unique_ptr<clsValidacion> estado_;
    std::string strSeparadores_Decimales_Validos_ = ".,";
    bool booTiene_Signo_ = false;
    std::string strSigno_ = " ";
    bool booPositivo_ = false;
    bool booNegativo_ = false;
    int16_t intNum_Ceros_Izquierda_ = 0;
    int16_t intNum_Enteros_ = 0;
    double dblValor_Entero_ = 0;
    std::string strValor_Entero_;
    bool booEs_Decimal_ = false;
    std::string strSeparador_Decimal_ = " ";
    int16_t intNum_Decimales_ = 0;
    double dblValor_Decimal_ = 0;
    std::string strValor_Decimal_;
    bool booEs_Cero_ = false;
    double dblValor_Numerico_ = 0;
};
