// Temporary file: naming through the platform's temporary-file service.
#include "general/fichero_temporal.h"

#include <fstream>

#include "general/funciones_basicas.h"
#include "platform/system.h"

namespace fb = FuncionesBasicas;

// strPath_ is kept, so the next strCrear uses the same folder.
void clsFicheroTemporal::forget() {
    strNF_Temporal_.clear();
    booCreado_ = false;
}

std::string clsFicheroTemporal::strCrear(const std::string& p_strPath, const Variant& p_strPrefijo,
                                         const Variant& p_intIndice) {
    try {
        // An earlier file is dropped from memory but not deleted; call Borrar first to remove it.
        forget();
        std::string prefix = p_strPrefijo.isMissing() ? "_$$" : p_strPrefijo.toString();
        int16_t number = p_intIndice.isMissing() ? int16_t{0} : p_intIndice.toInteger();
        // The first folder chosen sticks, even if the creation then fails: after strCrear("/a"),
        // strCrear("/b") still works in "/a" until strPath is set to something else.
        if (fb::booStrVacio(strPath_))
            strPath_ = fb::booStrVacio(p_strPath) ? fb::strGetTempPath() : p_strPath;
        std::string name = sys::tempFileName(strPath_, prefix, static_cast<uint16_t>(number));
        if (name.empty()) return "";
        strNF_Temporal_ = name;
        booCreado_ = true;
        return name;
    } catch (...) {
        forget();
        return "";
    }
}

bool clsFicheroTemporal::booReCrear() {
    if (!booCreado_) return false;
    try {
        // Truncation empties the file, and output mode creates it again if it has gone; the stream
        // closes on return.
        std::ofstream out(strNF_Temporal_, std::ios::out | std::ios::trunc);
        return out.is_open();
    } catch (...) {
        return false;
    }
}

void clsFicheroTemporal::Borrar() {
    if (!booCreado_) return;
    try {
        sys::removeFile(strNF_Temporal_);
    } catch (...) {
        // The file is forgotten whatever happened to it.
    }
    // Outside the try, so a failed removal also resets the state and a second Borrar does nothing.
    forget();
}
