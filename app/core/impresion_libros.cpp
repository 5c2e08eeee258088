// Entry points of the VAT-book printing, filled by the listings library, and the one
// document of a print command.
#include "app/core/impresion_libros.h"

#include <utility>

#include "platform/error.h"
#include "platform/printer.h"

namespace impresion_libros {
namespace {

Servicios& actuales() {
    static Servicios s;
    return s;
}

[[noreturn]] void sinServicio() { throw VbError(91, "Object variable not set"); }

}  // namespace

bool Documento::empezarLista() {
    if (!abierto_) {
        abierto_ = true;
        return true;
    }
    return prn::printer().newPage();
}

Documento::Fin Documento::terminarLibro(bool p_booFallo) {
    if (--librosPendientes_ > 0 && !p_booFallo) return Fin::Sigue;
    // Ended before its last book, it holds the pages of this one only: the box is the book's.
    if (librosPendientes_ > 0) lngTitulo_ = 0;
    librosPendientes_ = 0;
    if (!abierto_) return Fin::Vacio;
    abierto_ = false;
    return prn::printer().endDoc() ? Fin::Terminado : Fin::Fallido;
}

Servicios registrar(Servicios p_Servicios) {
    std::swap(actuales(), p_Servicios);
    return p_Servicios;
}

const Servicios& servicios() { return actuales(); }

Periodo elegirPeriodo(QWidget* padre, const CollectionPtr& Datos, const std::string& strIdioma,
                      const std::string& strTipoListado) {
    if (!actuales().elegirPeriodo) sinServicio();
    return actuales().elegirPeriodo(padre, Datos, strIdioma, strTipoListado);
}

bool imprimirEmitidasRectificadas(const Peticion& p_Peticion) {
    if (!actuales().imprimirEmitidasRectificadas) sinServicio();
    return actuales().imprimirEmitidasRectificadas(p_Peticion);
}

bool imprimirRecibidas(const Peticion& p_Peticion) {
    if (!actuales().imprimirRecibidas) sinServicio();
    return actuales().imprimirRecibidas(p_Peticion);
}

}  // namespace impresion_libros
