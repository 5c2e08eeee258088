// The rename of the rectifying series over both databases in one commit.
#include "app/calc/renombrar_serie.h"

namespace {

// The schema name of the local database on the write database's connection.
constexpr const char* kLocal = "BD_LOCAL";

// Detaches on every way out, so that the next rename attaches afresh.
struct Adjunta {
    db::Database& bd;
    Adjunta(db::Database& p_Bd, const std::string& ruta) : bd(p_Bd) { bd.attach(ruta, kLocal); }
    ~Adjunta() {
        try {
            bd.detach(kLocal);
        } catch (...) {
        }
    }
};

}  // namespace

ResultadoRenombrar RenombrarSerieRectificadas(db::Database& p_Escritura,
                                              const std::string& p_strRutaLocal,
                                              const std::string& p_strSerie,
                                              const std::string& p_strNif) {
    Adjunta adjunta(p_Escritura, p_strRutaLocal);
    // Neither file is in WAL mode, so the engine commits both through one super-journal.
    db::Transaction t(p_Escritura);
    p_Escritura.execute(std::string("UPDATE ") + kLocal
                            + ".LISTA_SERIES SET TXT_CAS = ?, TXT_EUS = ? WHERE CODIGO = '02'",
                        db::positional({p_strSerie, p_strSerie}));
    // Without the list's row new rectifications would keep the old series: nothing changes.
    if (p_Escritura.changes() == 0) return ResultadoRenombrar::SinFilaEnLista;
    p_Escritura.execute("UPDATE main.RECTIFICADAS SET SERIE = ? WHERE NIF_DEC = ?",
                        db::positional({p_strSerie, p_strNif}));
    p_Escritura.execute(
        "UPDATE main.RECTIFICADAS SET SERIE_ANT = ?, DESC_RECTIFICACION = CASE "
        "WHEN INSTR(DESC_RECTIFICACION, '/') > 0 THEN ? || SUBSTR("
        "DESC_RECTIFICACION, INSTR(DESC_RECTIFICACION, '/')) "
        "ELSE DESC_RECTIFICACION END "
        "WHERE NIF_DEC = ? AND N_FACTURA_RTF IS NOT NULL",
        db::positional({p_strSerie, p_strSerie, p_strNif}));
    t.commit();
    return ResultadoRenombrar::Renombrada;
}
