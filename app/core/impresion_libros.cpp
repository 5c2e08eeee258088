// Entry points of the VAT-book printing, filled by the listings library.
#include "app/core/impresion_libros.h"

#include <utility>

#include "platform/error.h"

namespace impresion_libros {
namespace {

Servicios& actuales() {
    static Servicios s;
    return s;
}

[[noreturn]] void sinServicio() { throw VbError(91, "Object variable not set"); }

}  // namespace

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
