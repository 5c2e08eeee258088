// Start-up's check of the write database's design.
#include "app/core/diseno_escritura.h"

#include <filesystem>

#include "app/core/FuncGenerales.h"
#include "platform/db.h"
#include "platform/db_design.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "tools/write_design.h"

namespace {

// Runs the design upgrade on the write database and turns its result into at most one message box
// and a yes or no for start-up. The outcomes are tested in a fixed order (no write database,
// failed copy, refused items, success) and the first that holds decides the text. The constants
// are message numbers, looked up under "ERR" except kPanPuestaAlDia, which goes with "PAN".
constexpr long kErrNoSePuede = 57;
constexpr long kErrFilasRepetidas = 58;
constexpr long kErrColumnaNoAnadible = 59;
constexpr long kErrSinCopia = 60;
constexpr long kErrCarpetaSinFicheros = 61;
constexpr long kErrDiscoLleno = 62;
constexpr long kErrEscrituraCopia = 63;
constexpr long kErrNoEsDeEscritura = 64;
constexpr long kPanPuestaAlDia = 40;
const char* const kTitulo = "Base de Datos";

}  // namespace

bool booEsBaseDeDatos(const std::string& p_strRuta) {
    try {
        // The result is discarded: only whether the call throws, and with which number, counts
        // here.
        db::Database::open(p_strRuta, false, true);
    } catch (const db::DbError& e) {
        return e.number() != db::ErrNotDatabase;
    }
    return true;
}

bool booPonerAlDiaBaseEscritura(const std::string& p_strRuta, const std::string& p_strIdioma) {
    db::DesignUpgrade r;
    try {
        r = db::upgradeDesign(p_strRuta, tools::writeDesignSql());
    } catch (const db::DbError& e) {
        if (e.number() != db::ErrNotDatabase) {
            ui::MsgBox(e.boxText(), ui::OKOnly | ui::Critical, kTitulo);
            return false;
        }
        // The throw came before r was assigned, so r still has its initial values; this flag sends
        // the case to the same message as a database of another kind.
        r.notWriteDatabase = true;
    } catch (const VbError& e) {
        ui::MsgBox(e.boxText(), ui::OKOnly | ui::Critical, kTitulo);
        return false;
    }
    if (r.notWriteDatabase) {
        ui::MsgBox(strObtenerMensaje("ERR", kErrNoEsDeEscritura, p_strIdioma) + "\n" + p_strRuta,
                   ui::OKOnly | ui::Critical, kTitulo);
        return false;
    }
    if (r.copyFailure != db::CopyFailure::None) {
        // CannotCreate gives 61 and DiskFull 62; every other failure falls to 63, so a new
        // CopyFailure value would show that text until it gets its own branch.
        long motivo = r.copyFailure == db::CopyFailure::CannotCreate ? kErrCarpetaSinFicheros
                      : r.copyFailure == db::CopyFailure::DiskFull   ? kErrDiscoLleno
                                                                     : kErrEscrituraCopia;
        // A bare file name has an empty parent path, which the box shows as "."; "datos/x.db"
        // shows "datos".
        std::string carpeta = std::filesystem::path(p_strRuta).parent_path().string();
        ui::MsgBox(strObtenerMensaje("ERR", kErrSinCopia, p_strIdioma) + "\n"
                       + strObtenerMensaje("ERR", motivo, p_strIdioma) + "\n"
                       + (carpeta.empty() ? "." : carpeta),
                   ui::OKOnly | ui::Critical, kTitulo);
        return false;
    }
    if (!r.refused.empty()) {
        std::string texto = strObtenerMensaje("ERR", kErrNoSePuede, p_strIdioma) + "\n";
        for (const auto& item : r.refused) {
            // The detail stays as the reason unless one of the two cases below replaces it with a
            // translated message.
            std::string motivo = item.detail;
            if (item.why == db::DesignItem::Why::RowsBreakUniqueKey)
                motivo = strObtenerMensaje("ERR", kErrFilasRepetidas, p_strIdioma);
            else if (item.why == db::DesignItem::Why::NotAddable)
                motivo = strObtenerMensaje("ERR", kErrColumnaNoAnadible, p_strIdioma);
            texto += "\n" + item.name + ": " + motivo;
        }
        ui::MsgBox(texto, ui::OKOnly | ui::Critical, kTitulo);
        return false;
    }
    // An empty copy path means there is no copy to tell of, so start-up goes on without a box.
    if (!r.copy.empty()) {
        ui::MsgBox(strObtenerMensaje("PAN", kPanPuestaAlDia, p_strIdioma) + "\n" + r.copy,
                   ui::OKOnly | ui::Information, kTitulo);
    }
    return true;
}
