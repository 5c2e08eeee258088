// Start-up's check of the write database's design.
#include "app/core/diseno_escritura.h"

#include "app/core/FuncGenerales.h"
#include "platform/db_design.h"
#include "platform/error.h"
#include "platform/msgbox.h"
#include "tools/write_design.h"

namespace {

constexpr long kErrNoSePuede = 57;
constexpr long kErrFilasRepetidas = 58;
constexpr long kErrColumnaNoAnadible = 59;
constexpr long kPanPuestaAlDia = 40;
const char* const kTitulo = "Base de Datos";

}  // namespace

bool booPonerAlDiaBaseEscritura(const std::string& p_strRuta, const std::string& p_strIdioma) {
    db::DesignUpgrade r;
    try {
        r = db::upgradeDesign(p_strRuta, tools::writeDesignSql());
    } catch (const VbError& e) {
        ui::MsgBox(e.boxText(), ui::OKOnly | ui::Critical, kTitulo);
        return false;
    }
    if (!r.refused.empty()) {
        std::string texto = strObtenerMensaje("ERR", kErrNoSePuede, p_strIdioma) + "\n";
        for (const auto& item : r.refused) {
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
    if (!r.copy.empty()) {
        ui::MsgBox(strObtenerMensaje("PAN", kPanPuestaAlDia, p_strIdioma) + "\n" + r.copy,
                   ui::OKOnly | ui::Information, kTitulo);
    }
    return true;
}
