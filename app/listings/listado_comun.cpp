// Helpers shared by the listing builders and printers.
#include "app/listings/listado_comun.h"

#include <optional>

#include "app/core/VELNO_MAIN.h"
#include "platform/db.h"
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

bool recorrerConsulta(const std::string& p_strConsulta, Collection& p_colParametros,
                      const std::function<bool(Collection&)>& p_Fila) {
    if (!objBDEscritura) throw VbError(91, "Object variable not set");
    // Each step of the engine; its failure is told as the storage interface tells it.
    auto motor = [](auto&& paso) {
        try {
            paso();
            return true;
        } catch (const VbError& e) {
            ui::MsgBox(e.description(), ui::OKOnly | ui::Information, "booObtenerDatosQuery");
        } catch (const std::exception& e) {
            ui::MsgBox(e.what(), ui::OKOnly | ui::Information, "booObtenerDatosQuery");
        }
        return false;
    };
    std::optional<db::Recordset> rs;
    Collection fila;
    if (!motor([&] {
            if (!objBDEscritura->Dtb) vbRaise(vberr::ObjectRequired);
            db::QueryDef consulta = objBDEscritura->Dtb->queryDef(p_strConsulta);
            for (long i = 1; i <= p_colParametros.Count(); ++i) {
                CollectionPtr p = p_colParametros.collectionAt(i);
                consulta.setParameter(p->Item("PARAMETRO").toString(), p->Item("VALOR"));
            }
            rs.emplace(consulta.openRecordset());
            // One row collection, its keys made once; each record overwrites its values.
            for (int c = 0; c < rs->fieldCount(); ++c) fila.Add(Variant(), rs->fieldName(c));
        }))
        return false;
    bool fin = false;
    while (true) {
        if (!motor([&] {
                fin = rs->eof();
                for (int c = 0; !fin && c < rs->fieldCount(); ++c) {
                    db::FieldValue f = rs->field(c);
                    fila.Item(static_cast<long>(c + 1)) =
                        Variant(f.isNull ? std::string() : std::move(f.text));
                }
            }))
            return false;
        if (fin || !p_Fila(fila)) return true;
        if (!motor([&] { rs->moveNext(); })) return false;
    }
}

std::function<Date()>& reloj() {
    static std::function<Date()> r = [] { return Date::now(); };
    return r;
}

}  // namespace listado
