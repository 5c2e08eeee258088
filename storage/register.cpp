// Class registration of the database-access library.
#include "storage/register.h"

#include <memory>
#include <mutex>

#include "platform/registry.h"
#include "storage/cls_interfaz_almac_dao36.h"

// Enters the database-access class in the registry under its class and program identifiers; the
// once flag makes later or concurrent calls do nothing more.
void registerKestroBaseDatos() {
    static std::once_flag hecho;
    std::call_once(hecho, [] {
        registry::registerClass(clsInterfazAlmacDAO36::ClassId, clsInterfazAlmacDAO36::ProgId,
                                [] { return std::make_shared<clsInterfazAlmacDAO36>(); });
    });
}
