// Intra-community VAT number validator ClsValNifIntra: length and, for some member states,
// digits only, by the two-letter country code.
#pragma once

#include <string>

#include "platform/variant.h"

class ClsValNifIntra : public Object {
public:
    static constexpr const char* ClassId = "{51F91C35-FE73-4FB9-A4EE-C7A545AB051E}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.ClsValNifIntra";

    bool booValidarNifIntracomunitario() const;
    void strCodPais(const std::string& p_strCodPais) { strCodPais_ = p_strCodPais; }
    std::string strCodPais() const { return strCodPais_; }
    void strNifIntraComunitario(const std::string& p_strNif) {
        strNifIntraComunitario_ = p_strNif;
    }
    std::string strNifIntraComunitario() const { return strNifIntraComunitario_; }

private:
    static bool ComprobarNumeroNif(const std::string& number, long length);

    std::string strCodPais_ = "DK";
    std::string strNifIntraComunitario_;
};
