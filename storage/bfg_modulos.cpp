// Procedure modules of the database-access library.
#include "storage/bfg_modulos.h"

#include <optional>
#include <vector>

#include "platform/msgbox.h"
#include "platform/text.h"
#include "storage/cls_sgbd.h"

namespace {

void avisar(const std::string& texto) {
    ui::MsgBox(texto, ui::OKOnly | ui::Information, "booBAS_CargarColeccion");
}

}  // namespace

// Removing item 1 each time lets the rest move down, so no index is tracked. The first exception
// ends the loop and leaves the items still there.
void VaciarColeccion(Collection* p_Col) {
    if (p_Col == nullptr) return;
    try {
        while (p_Col->Count() > 0) p_Col->Remove(1);
    } catch (...) {
    }
}

bool booBAS_CargarColeccion(db::Database* p_Dtb, Collection& p_Col, const std::string& p_strSQL,
                            long p_lngMaximo, const db::Params& p_Parametros) {
    // Emptied before the query is opened, so a failed opening leaves no rows of an earlier load.
    VaciarColeccion(&p_Col);
    std::optional<db::Recordset> rs;
    std::vector<std::string> claves;
    try {
        rs.emplace(baseAbierta(p_Dtb).openRecordset(p_strSQL, p_Parametros));
        // Names are normalised once and serve as keys for every row; "id" and "ID " both become
        // "ID" and collide.
        for (int c = 0; c < rs->fieldCount(); ++c)
            claves.push_back(text::ucase(text::trim(rs->fieldName(c))));
    } catch (...) {
        avisar(falloActual().descripcion);
        return false;
    }
    bool ok = true;
    long contador = 0;
    try {
        while (!rs->eof()) {
            ++contador;
            auto fila = Collection::create();
            for (int c = 0; c < static_cast<int>(claves.size()); ++c) {
                // A value that cannot be added (a repeated key) is reported and the row
                // keeps the others.
                try {
                    db::FieldValue f = rs->field(c);
                    // A database null becomes empty text, so its key still exists in the row.
                    fila->Add(Variant(f.isNull ? std::string() : std::move(f.text)), claves[c]);
                } catch (...) {
                    avisar(falloActual().descripcion);
                    ok = false;
                }
            }
            p_Col.Add(Variant(std::move(fila)));
            // Tested after the row is added and before moveNext: with a maximum of 2, row 2 is
            // stored and the loop stops there.
            if (p_lngMaximo > 0 && contador == p_lngMaximo) break;
            rs->moveNext();
        }
        rs->close();
    } catch (...) {
        // Rows loaded before the failure stay in p_Col although the answer is False.
        avisar(falloActual().descripcion);
        ok = false;
    }
    return ok;
}
