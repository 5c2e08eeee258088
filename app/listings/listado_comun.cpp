// Helpers shared by the listing builders and printers.
#include "app/listings/listado_comun.h"

#include "app/core/BFG_STR.h"
#include "app/core/VELNO_MAIN.h"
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

Columna columna(const std::string& p_strObjeto, const std::string& p_strCampo) {
    Columna c;
    c.campo = p_strCampo;
    c.clave = "K_" + std::to_string(gestor().lngContador(p_strObjeto, p_strCampo));
    c.ancho = gestor().lngNumero(p_strObjeto, p_strCampo);
    c.alineacion = gestor().strTipoDato(p_strObjeto, p_strCampo) == "TEXTO"
                       ? BFG_STR::intAlineacionIzquierda
                       : BFG_STR::intAlineacionDerecha;
    return c;
}

std::vector<Columna> columnas(const std::string& p_strObjeto) {
    Collection nombres;
    gestor().ObtenerListaPropiedades(p_strObjeto, nombres);
    std::vector<Columna> resultado;
    resultado.reserve(static_cast<size_t>(nombres.Count()));
    for (const Variant& n : nombres) resultado.push_back(columna(p_strObjeto, n.toString()));
    return resultado;
}

std::string clave(const std::string& p_strObjeto, const std::string& p_strCampo) {
    return "K_" + std::to_string(gestor().lngContador(p_strObjeto, p_strCampo));
}

std::string ajustar(const std::string& p_strValor, const Columna& p_Columna) {
    constexpr int16_t kTipoTexto = 31;   // a text column filled with blanks
    return BFG_STR::strJustificar(p_strValor, kTipoTexto, p_Columna.alineacion,
                                  p_Columna.ancho);
}

std::string ajustar(const std::string& p_strValor, const std::string& p_strObjeto,
                    const std::string& p_strCampo) {
    return ajustar(p_strValor, columna(p_strObjeto, p_strCampo));
}

CollectionPtr parametro(const std::string& p_strNombre, const Variant& p_Valor) {
    CollectionPtr p = Collection::create();
    p->Add(Variant(p_strNombre), "PARAMETRO");
    p->Add(p_Valor, "VALOR");
    return p;
}

}  // namespace listado
