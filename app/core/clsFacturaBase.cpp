// The invoice data classes: reads through the record read, saves and deletions through the
// SQL builder and the write database's storage interface.
#include "app/core/clsFacturaBase.h"

#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "platform/msgbox.h"
#include "platform/text.h"

namespace {

// Moves one invoice between an object instance and the write database, with the record type and
// texts that each derived class hands to the base. Reading resets the object, sets its code and
// runs the shared record read; saving and deleting have the SQL builder produce a statement, which
// ejecutar then runs. Exceptions end in a message box and a False result, so callers test only the
// return value. The global services must have been loaded first.
void vaciar(Collection& o) {
    while (o.Count() > 0) o.Remove(1);
}

// Runs the one statement of a save or deletion; an UPDATE or DELETE that touches no row has
// not saved anything and fails.
bool ejecutar(Collection& sentencias) {
    // An empty list would otherwise pass as a save that did nothing, and with several statements
    // only the first would run.
    if (sentencias.Count() != 1) return false;
    auto s = sentenciaEn(sentencias, 1);
    if (!objBDEscritura->booEjecutarSQL(s->strSQL, s->Parametros, true, false)) return false;
    // An UPDATE for a code that is no longer in the table runs without error but changes 0 rows,
    // so the row count is what tells it from a real save.
    if (s->booDebeAfectarFila && objBDEscritura->Dtb && objBDEscritura->Dtb->changes() == 0) {
        return false;
    }
    return true;
}

}  // namespace

bool clsFacturaBase::booNuevo(Collection& p_Objeto) {
    try {
        vaciar(p_Objeto);
        objGestorObjetos->booCrearObjeto(t_.objeto, p_Objeto);
        return true;
    } catch (const std::exception& e) {
        trampa::mostrar(e, t_.nuevo);
        return false;
    }
}

bool clsFacturaBase::booBAS_MEM(Collection& p_Objeto, int32_t p_lngCodigo) {
    try {
        if (!booNuevo(p_Objeto)) return false;
        // This pointer only lends the caller's object to the collection; the empty deleter keeps
        // it from being freed when the pointers go.
        auto propio = std::shared_ptr<Collection>(&p_Objeto, [](Collection*) {});
        Collection instancias;
        instancias.Add(Variant(propio), t_.objeto);
        // The code is set after booNuevo, which empties the object and would wipe it.
        objGestorObjetos->AsignarValor(t_.objeto, "CODIGO", Variant(p_lngCodigo), p_Objeto);
        return booRecuperarDatosConexion(t_.objeto, instancias, objGeneradorSQL, objGestorObjetos);
    } catch (const std::exception& e) {
        trampa::mostrar(e, t_.basMem);
        return false;
    }
}

bool clsFacturaBase::booMEM_BAS(Collection& p_Datos, bool p_booNuevo, const std::string&) {
    try {
        Collection sentencias;
        bool ok = p_booNuevo ? objGeneradorSQL->booSQLInsertar(t_.objeto, p_Datos,
                                                               objGestorObjetos, sentencias)
                             : objGeneradorSQL->booSQLActualizar(t_.objeto, p_Datos,
                                                                 objGestorObjetos, sentencias);
        if (!ok) return false;
        if (ejecutar(sentencias)) return true;
        // The duplicate key is asked about only after a failed run, to add its own message; the
        // result is False either way.
        if (objBDEscritura->booClaveDuplicada()) {
            ui::MsgBox(t_.duplicada, ui::OKOnly, kNombrePrograma);
        }
        return false;
    } catch (const std::exception& e) {
        trampa::mostrar(e, t_.memBas);
        return false;
    }
}

bool clsFacturaBase::booELIMINAR(Collection& p_Objeto, const std::string&) {
    try {
        Collection sentencias;
        Collection instancias;
        auto propio = std::shared_ptr<Collection>(&p_Objeto, [](Collection*) {});
        instancias.Add(Variant(propio), t_.objeto);
        if (!objGeneradorSQL->booSQLEliminar(t_.objeto, instancias, objGestorObjetos,
                                             sentencias)) {
            return false;
        }
        return ejecutar(sentencias);
    } catch (const std::exception& e) {
        trampa::mostrar(e, t_.eliminar);
        return false;
    }
}

// The texts are matched by position to the fields of Textos. The first is no display text: it
// names the record type, and also the connection used for reading, so it must match the names the
// object manager and SQL builder know.
clsFacturasEmitidas::clsFacturasEmitidas()
    : clsFacturaBase({"EMITIDAS", "NUEVA factura emitida", "(Facturas Emitidas) BAS->MEM",
                      "(Facturas Emitidas) MEM->BAS", "(Facturas Emitidas) ELIMINAR",
                      "Clave Duplicada - Facturas Emitidas"}) {}

clsFacturasRecibidas::clsFacturasRecibidas()
    : clsFacturaBase({"RECIBIDAS", "NUEVA factura Recibida", "(Facturas Recibidas) BAS->MEM",
                      "(Facturas Recibidas) MEM->BAS", "(Facturas Recibidas) ELIMINAR",
                      "Clave Duplicada - Facturas Recibidas"}) {}

clsFacturasRectificadas::clsFacturasRectificadas()
    : clsFacturaBase({"RECTIFICADAS", "NUEVA factura Rectificada",
                      "(Facturas Rectificadas) BAS->MEM", "(Facturas Rectificadas) MEM->BAS",
                      "(Facturas Rectificadas) ELIMINAR",
                      "Clave Duplicada - Facturas Rectificadas"}) {}
