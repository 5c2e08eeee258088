// The library's creatable classes, by class identifier and program name.
#include "general/register.h"

#include <mutex>

#include "general/coleccion.h"
#include "general/col_propiedades.h"
#include "general/fichero_temporal.h"
#include "general/fichero_unico.h"
#include "general/general.h"
#include "general/observer.h"
#include "general/texto_idioma.h"
#include "general/val_banco.h"
#include "general/val_fecha.h"
#include "general/val_nif.h"
#include "general/val_nif_intra.h"
#include "general/val_num_fijo.h"
#include "general/val_numero.h"
#include "platform/registry.h"

namespace {

// Makes the library's classes creatable by identifier or program name. Each class supplies both as
// constants, and the factory registered with them builds a new object per request; the application
// object instead gets a factory that hands out its shared instance.
template <class T> void add() {
    registry::registerClass(T::ClassId, T::ProgId, [] { return std::make_shared<T>(); });
}

}  // namespace

// Threads that arrive together wait until the first has finished registering. If a registration
// throws, the flag stays unset and the next call starts again from the top.
void registerKestroGeneral() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The application object is one shared instance.
        registry::registerClass(General::ClassId, General::ProgId,
                                [] { return ObjectPtr(General::instance()); });
        add<clsValNumero>();
        add<clsValNIF>();
        add<clsValFecha>();
        add<clsValNumFijo>();
        add<clsValBanco>();
        add<ClsValNifIntra>();
        add<clsColeccion>();
        add<clsTextoIdioma>();
        add<clsColPropiedades>();
        add<iObserver>();
        add<iObservable>();
        add<clsFicheroTemporal>();
        add<clsFicheroUnico>();
    });
}
