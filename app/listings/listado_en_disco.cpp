// The spool of a detail listing: per line its texts' length, its cell count, its cell
// entries and its texts, in the machine's own byte order (the file lives only as long as
// the listing).
#include "app/listings/listado_en_disco.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/error.h"
#include "platform/system.h"

// Keeps the lines of a listing in a temporary file and reads them back in order. anadir appends
// each line as a two-number header, its cell entries and its text; leer rebuilds one from the same
// layout, so the two must change together. recortar and recorrer rewind the shared stream, read
// through leer and leave the position at the end, where the next anadir must write. File failures
// go through fallar, which raises them as run-time errors.
ListadoEnDisco::ListadoEnDisco() {
    std::string plantilla = sys::tempPath() + "kestro-listado-XXXXXX";
    const int fd = ::mkstemp(plantilla.data());
    if (fd < 0) fallar();
    // Unnamed from the start: nothing is left behind however the program ends.
    ::unlink(plantilla.c_str());
    fichero_ = ::fdopen(fd, "w+b");
    // The destructor does not run when a constructor throws, so the descriptor has to be closed
    // here.
    if (!fichero_) {
        ::close(fd);
        fallar();
    }
}

ListadoEnDisco::~ListadoEnDisco() {
    if (fichero_) std::fclose(fichero_);
}

void ListadoEnDisco::fallar() const {
    // Reads errno, so it has to be called right after the operation that failed.
    const int e = errno;
    throw VbError(e == ENOSPC ? 61 : 57, std::strerror(e));
}

void ListadoEnDisco::anadir(const LineaListadoPtr& p_Linea) {
    if (!diseno_) diseno_ = p_Linea->diseno();
    // Compares the shared pointers, not their contents: lines must share the same design object,
    // because the design is not written to the file.
    if (p_Linea->diseno() != diseno_) vbRaise(vberr::InvalidCall);
    const std::string& texto = p_Linea->textoGuardado();
    const std::vector<uint32_t>& celdas = p_Linea->celdasGuardadas();
    const uint32_t cabecera[2] = {static_cast<uint32_t>(texto.size()),
                                  static_cast<uint32_t>(celdas.size())};
    if (std::fwrite(cabecera, sizeof cabecera, 1, fichero_) != 1
        || (!celdas.empty()
            && std::fwrite(celdas.data(), sizeof(uint32_t), celdas.size(), fichero_)
                   != celdas.size())
        || (!texto.empty()
            && std::fwrite(texto.data(), 1, texto.size(), fichero_) != texto.size()))
        fallar();
    // Counted once the whole line has been written, so a line that failed midway is not included.
    ++lineas_;
}

bool ListadoEnDisco::leer(LineaListado& p_Linea) {
    uint32_t cabecera[2];
    if (std::fread(cabecera, sizeof cabecera, 1, fichero_) != 1) {
        // No header and no stream error means the normal end of the file.
        if (std::ferror(fichero_)) fallar();
        return false;
    }
    std::vector<uint32_t>& celdas = p_Linea.celdasGuardadas();
    celdas.resize(cabecera[1]);
    texto_.resize(cabecera[0]);
    if ((cabecera[1]
         && std::fread(celdas.data(), sizeof(uint32_t), cabecera[1], fichero_) != cabecera[1])
        || (cabecera[0] && std::fread(texto_.data(), 1, cabecera[0], fichero_) != cabecera[0])) {
        // A line cut short at the end of the file sets no errno; EIO gives fallar a cause to
        // report.
        errno = std::ferror(fichero_) ? errno : EIO;
        fallar();
    }
    // Swapping avoids a copy and leaves the line's former buffer in texto_ for the next read.
    p_Linea.textoGuardado().swap(texto_);
    return true;
}

void ListadoEnDisco::recortar(long p_lngLineas) {
    if (p_lngLineas >= lineas_) return;
    if (std::fflush(fichero_) != 0 || std::fseek(fichero_, 0, SEEK_SET) != 0) fallar();
    long guardadas = 0;
    // With 0 nothing is read, the position stays at the start and the file is cut to nothing.
    if (p_lngLineas > 0) {
        LineaListado l(diseno_);
        while (guardadas < p_lngLineas && leer(l)) ++guardadas;
    }
    // Lines vary in length, so the cut point is found by reading: to keep 2 of 5 lines, two are
    // read and the file ends where the second one does.
    const long fin = std::ftell(fichero_);
    if (fin < 0 || ::ftruncate(::fileno(fichero_), fin) != 0
        || std::fseek(fichero_, 0, SEEK_END) != 0)
        fallar();
    lineas_ = guardadas;
}

void ListadoEnDisco::recorrer(const std::function<void(const LineaListado&)>& p_Linea) {
    if (lineas_ == 0) return;
    if (std::fflush(fichero_) != 0 || std::fseek(fichero_, 0, SEEK_SET) != 0) fallar();
    // One object serves all the lines, so the callback must copy whatever it needs after it
    // returns.
    LineaListado l(diseno_);
    for (long n = 0; n < lineas_ && leer(l); ++n) p_Linea(l);
    if (std::fseek(fichero_, 0, SEEK_END) != 0) fallar();
}
