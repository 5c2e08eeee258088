// Class registration of the message catalogue.
#include "messages/register.h"

#include <memory>
#include <mutex>

#include "messages/cls_gestor_mensajes.h"
#include "messages/cls_tabla_mensajes.h"
#include "platform/registry.h"

// Registers a factory for each of the two message classes under its class and program identifiers.
// The static flag lets the registration complete once, so repeated or concurrent calls add nothing
// more.
void registerKestroMensajes() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        registry::registerClass(clsGestorMensajes::ClassId, clsGestorMensajes::ProgId,
                                [] { return std::make_shared<clsGestorMensajes>(); });
        registry::registerClass(clsTablaMensajes::ClassId, clsTablaMensajes::ProgId,
                                [] { return std::make_shared<clsTablaMensajes>(); });
    });
}
