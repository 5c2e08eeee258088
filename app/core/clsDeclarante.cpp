// The declarant's data class: read through the record read of its connection.
#include "app/core/clsDeclarante.h"

#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// Prepares a declarant record in the caller's collection and, when a NIF is given, fills it from
// the write database. The object is emptied and rebuilt with its defaults first, then the NIF is
// set in it, and the record read works on that same instance. The global object manager and SQL
// builder must exist before either method is called.
void vaciar(Collection& o) {
    while (o.Count() > 0) o.Remove(1);
}

}  // namespace

bool clsDeclarante::booNuevo(Collection& p_Objeto) {
    try {
        vaciar(p_Objeto);
        objGestorObjetos->booCrearObjeto("DECLARANTE", p_Objeto);
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, "NUEVO Declarante");
        return false;
    }
}

bool clsDeclarante::booBAS_MEM(Collection& p_Objeto, const std::string& p_strNIF) {
    bool ok = true;
    try {
        std::string nif = text::trim(text::ucase(p_strNIF));
        if (!booNuevo(p_Objeto)) return false;
        // The caller owns p_Objeto, so the deleter does nothing; a default one would destroy the
        // caller's collection.
        auto propio = std::shared_ptr<Collection>(&p_Objeto, [](Collection*) {});
        Collection instancias;
        instancias.Add(Variant(propio), "DECLARANTE");
        if (!nif.empty()) {
            objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(nif), p_Objeto);
            if (!booRecuperarDatosConexion("DECLARANTE", instancias, objGeneradorSQL,
                                           objGestorObjetos)) {
                ok = false;
            }
        }
    } catch (const std::exception& e) {
        trampa::mostrar(e, "(declarante) BAS->MEM");
        ok = false;
    }
    return ok;
}
