// Helpers shared by the listing builders and printers.
#include "app/listings/listado_comun.h"

#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "platform/error.h"

namespace listado {

clsgestorObjetos& gestor() {
    if (!objGestorObjetos) vbRaise(vberr::ObjectNotSet);
    return *objGestorObjetos;
}

Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre) {
    return *lecturas::instancia(p_Datos, p_strNombre);
}

bool recorrerConsulta(const std::string& p_strConsulta, Collection& p_colParametros,
                      const std::function<bool(Collection&)>& p_Fila) {
    if (!objBDEscritura) vbRaise(vberr::ObjectNotSet);
    return objBDEscritura->booRecorrerQuery(p_strConsulta, p_colParametros, p_Fila);
}

std::function<Date()>& reloj() {
    static std::function<Date()> r = [] { return Date::now(); };
    return r;
}

}  // namespace listado
