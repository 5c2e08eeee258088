// Bank account validator clsValBanco: the two control digits of a Spanish account code
// (entity, branch, control digits, account number).
#pragma once

#include <string>

#include "platform/variant.h"

class clsValBanco : public Object {
public:
    static constexpr const char* ClassId = "{361BEA4C-90CD-47C3-8902-0CB359DE04DE}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsValBanco";

    clsValBanco();

    // A text that reads as a number is zero-filled to the field's width (never cut); any
    // other text is kept as given.
    void strEntidad(std::string p_strEntidad);
    void strSucursal(std::string p_strSucursal);
    void strDC(std::string p_strDC);
    void strCuenta(std::string p_strCuenta);
    std::string strEntidad() const { return strEntidad_; }
    std::string strSucursal() const { return strSucursal_; }
    std::string strDC() const { return strDC_; }
    std::string strCuenta() const { return strCuenta_; }
    bool booValidar() const;

private:
    std::string strEntidad_;
    std::string strSucursal_;
    std::string strDC_;
    std::string strCuenta_;
};
