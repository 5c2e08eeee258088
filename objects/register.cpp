// Registration of the object manager's class under its class identifier.
#include "objects/register.h"

#include <memory>

#include "objects/gestor_objetos.h"
#include "platform/error.h"  // registry.h uses VbError
#include "platform/registry.h"

void registerKestroObjetos() {
    if (registry::isRegistered(clsgestorObjetos::ClassId)) return;
    registry::registerClass(clsgestorObjetos::ClassId, clsgestorObjetos::ProgId,
                            [] { return std::make_shared<clsgestorObjetos>(); });
}
