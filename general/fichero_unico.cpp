// Numbered file: each code in turn is opened and locked for sole use; only a file whose lock
// was won is emptied, so a file that another holder keeps is never touched.
#include "general/fichero_unico.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>

#include "general/funciones_basicas.h"
#include "platform/system.h"
#include "platform/text.h"

namespace fb = FuncionesBasicas;

namespace {

// Opens for output with an exclusive lock, emptying the file once the lock is held; -1 when
// the file cannot be opened or another holder has it locked.
int openLocked(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::strFileExt(const std::string& p_strFileExt) {
    if (fb::booStrVacio(p_strFileExt) || p_strFileExt == ".") return;
    if (p_strFileExt[0] != '.') {
        strFileExt_ = "." + p_strFileExt;
    } else if (p_strFileExt.find('.', 1) == std::string::npos) {
        strFileExt_ = p_strFileExt;
    }
}

void clsFicheroUnico::strPath(const std::string& p_strPath) {
    if (fb::booStrVacio(p_strPath)) return;
    strPath_ = fb::strAddBS(p_strPath);
}

std::string clsFicheroUnico::strCrear(const Variant& p_strPath, const Variant& p_strPrefijo,
                                      const Variant& p_intLongitud, const Variant& p_strFileExt,
                                      const Variant& p_intCodigoInicio) {
    if (booAbierto_) return "";
    try {
        if (!p_strPath.isMissing()) strPath(p_strPath.toString());
        if (!p_strPrefijo.isMissing()) strPrefijo_ = p_strPrefijo.toString();
        if (!p_intLongitud.isMissing()) intLongitud_ = p_intLongitud.toInteger();
        if (!p_strFileExt.isMissing()) strFileExt(p_strFileExt.toString());
        int64_t code = p_intCodigoInicio.isMissing() ? 0 : p_intCodigoInicio.toLong();

        if (fb::booStrVacio(strPath_) || !sys::directoryExists(strPath_) || intLongitud_ == 0)
            return "";
        long digits = intLongitud_ - text::len(strPrefijo_);
        if (digits < 1) return "";
        // Codes are long integers: a series wider than that is bounded by their range.
        int64_t highest =
            digits >= 10 ? INT32_MAX : static_cast<int64_t>(std::pow(10.0, digits)) - 1;
        do {
            std::string codeText =
                fb::strAlinNumeroDer(std::to_string(code), static_cast<int16_t>(digits), "0");
            std::string fileName = strPrefijo_ + codeText + strFileExt_;
            int fd = openLocked(strPath_ + fileName);
            if (fd >= 0) {
                intFichero_ = fd;
                strCodigo_ = codeText;
                strFileName_ = fileName;
                booAbierto_ = true;
                return strPath_ + fileName;
            }
            ++code;
        } while (code <= highest);
    } catch (...) {
        // No series possible with these values.
    }
    return "";
}

bool clsFicheroUnico::booCerrar() {
    if (!booAbierto_) return false;
    ::close(intFichero_);
    intFichero_ = -1;
    booAbierto_ = false;
    return true;
}

bool clsFicheroUnico::booBorrar() {
    // Without a file found there is nothing to delete (the folder alone is never removed).
    if (strFileName_.empty()) {
        booCerrar();
        return false;
    }
    try {
        std::string path = strPath_ + strFileName_;
        // The file goes only while a lock on it is held: ours, or one won again after a
        // close. A file that another holder has taken since then is left alone.
        int fd = booAbierto_ ? intFichero_ : ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        intFichero_ = -1;
        booAbierto_ = false;
        if (fd < 0) return false;
        bool held = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        bool removed = held && sys::removeFile(path);
        ::close(fd);
        return removed;
    } catch (...) {
        return false;
    }
}
