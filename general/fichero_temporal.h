// Temporary file clsFicheroTemporal: names and creates one temporary file, empties it again
// and deletes it on request. A file not deleted stays on disk when the object ends.
#pragma once

#include <string>

#include "platform/variant.h"

class clsFicheroTemporal : public Object {
public:
    static constexpr const char* ClassId = "{D701F36A-617B-4016-A340-1C1AA7400D42}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsFicheroTemporal";

    void Borrar();
    bool booCreado() const { return booCreado_; }
    bool booReCrear();
    // Prefix "_$$" and number 0 (pick a free name and create the file) when omitted; the
    // folder is strPath, else p_strPath, else the temporary folder. "" on failure.
    std::string strCrear(const std::string& p_strPath = "",
                         const Variant& p_strPrefijo = Variant::missing(),
                         const Variant& p_intIndice = Variant::missing());
    std::string strNF_Temporal() const { return booCreado_ ? strNF_Temporal_ : ""; }
    void strPath(const std::string& p_strPath) { strPath_ = p_strPath; }
    std::string strPath() const { return strPath_; }

private:
    void forget();

    bool booCreado_ = false;
    std::string strNF_Temporal_;
    std::string strPath_;
};
