// Helpers shared by the listing builders and printers.
#include "app/listings/listado_comun.h"

#include "app/core/VELNO_MAIN.h"
#include "platform/error.h"
#include "platform/msgbox.h"

namespace listado {

void mostrarError(const std::exception& e, const char* p_strTitulo) {
    ui::MsgBox(e.what(), ui::Information, p_strTitulo);
}

clsgestorObjetos& gestor() {
    if (!objGestorObjetos) throw VbError(91, "Object variable not set");
    return *objGestorObjetos;
}

Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre) {
    if (!p_Datos) throw VbError(91, "Object variable or With block variable not set");
    return *p_Datos->Item(p_strNombre).toCollection();
}

std::function<Date()>& reloj() {
    static std::function<Date()> r = [] { return Date::now(); };
    return r;
}

}  // namespace listado
