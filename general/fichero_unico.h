// Numbered file clsFicheroUnico: the first file of a numbered series (prefix, zero-padded
// code, extension) in a folder that no other holder has locked, kept open and locked while
// the object lives and deleted when it ends.
#pragma once

#include <cstdint>
#include <string>

#include "platform/variant.h"

class clsFicheroUnico : public Object {
public:
    static constexpr const char* ClassId = "{EE207327-55DD-42AD-BF6A-5554ABA7C7F3}";
    static constexpr const char* ProgId = "KESTRO_GENERAL.clsFicheroUnico";

    ~clsFicheroUnico() override;

    std::string strPrefijo() const { return strPrefijo_; }
    void strPrefijo(const std::string& p_strPrefijo) { strPrefijo_ = p_strPrefijo; }
    int16_t intLongitud() const { return intLongitud_; }
    void intLongitud(int16_t p_intLongitud) { intLongitud_ = p_intLongitud; }
    bool booAbierto() const { return booAbierto_; }
    // A blank text or "." alone is ignored; "." is put in front when missing; a text with a
    // further "." is ignored.
    void strFileExt(const std::string& p_strFileExt);
    std::string strFileExt() const { return strFileExt_; }
    // A blank text is ignored; any other is stored trimmed, ending in "/".
    void strPath(const std::string& p_strPath);
    std::string strPath() const { return strPath_; }
    std::string strFileName() const { return strFileName_; }
    std::string strCodigo() const { return strCodigo_; }
    // The full name of the file opened, or "".
    std::string strCrear(const Variant& p_strPath = Variant::missing(),
                         const Variant& p_strPrefijo = Variant::missing(),
                         const Variant& p_intLongitud = Variant::missing(),
                         const Variant& p_strFileExt = Variant::missing(),
                         const Variant& p_intCodigoInicio = Variant::missing());
    // True when an open file was closed.
    bool booCerrar();
    // Closes and deletes the file found, unless another holder has taken it since it was
    // closed; True when it was deleted.
    bool booBorrar();

private:
    std::string strPrefijo_;
    int16_t intLongitud_ = 0;
    std::string strFileExt_;
    std::string strPath_;
    int intFichero_ = -1;
    std::string strCodigo_;
    std::string strFileName_;
    bool booAbierto_ = false;
};
