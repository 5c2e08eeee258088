// Rows of the books for the listing tests.
#include "app/listings/tests/filas_libros.h"

#include <regex>

#include "platform/currency.h"

namespace {

// The amount columns of RECIBIDAS and RECTIFICADAS (rates included), by name.
bool esImporte(const std::string& p_strCampo) {
    static const std::regex importe("(BASE_|CUOTA|TOTAL|TIPO_NV|TIPO_RE_NV)");
    return p_strCampo.find("DESC_") == std::string::npos && std::regex_search(p_strCampo, importe);
}

}  // namespace

void insertarFila(db::Database& p_Bd, const std::string& p_strTabla,
                  const std::map<std::string, std::string>& p_Campos) {
    std::string nombres, marcas;
    db::Params valores;
    for (const auto& [campo, valor] : p_Campos) {
        nombres += (nombres.empty() ? "" : ", ") + campo;
        marcas += marcas.empty() ? "?" : ", ?";
        if (esImporte(campo))
            valores.push_back({"", Variant(*Currency::parse(valor))});
        else
            valores.push_back({"", Variant(valor)});
    }
    p_Bd.execute("INSERT INTO " + p_strTabla + " (" + nombres + ") VALUES (" + marcas + ")",
                 valores);
}
