// Helpers shared by the listing builders and printers.
#include "app/listings/listado_comun.h"

#include "app/core/BFG_STR.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/lecturas.h"
#include "platform/error.h"

namespace listado {

clsgestorObjetos& gestor() {
    if (!objGestorObjetos) vbRaise(vberr::ObjectNotSet);
    return *objGestorObjetos;
}

Collection& instancia(const CollectionPtr& p_Datos, const char* p_strNombre) {
    return *lecturas::instancia(p_Datos, p_strNombre);
}

bool recorrerConsulta(const std::string& p_strConsulta, Collection& p_colParametros,
                      const std::function<bool(Collection&)>& p_Fila) {
    if (!objBDEscritura) vbRaise(vberr::ObjectNotSet);
    return objBDEscritura->booRecorrerQuery(p_strConsulta, p_colParametros, p_Fila);
}

std::function<Date()>& reloj() {
    static std::function<Date()> r = [] { return Date::now(); };
    return r;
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
