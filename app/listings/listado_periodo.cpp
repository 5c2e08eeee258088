// The shared steps of the period row builders.
#include "app/listings/listado_periodo.h"

#include "app/core/BFG_FOR.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/listado_comun.h"
#include "platform/error.h"

namespace listado {

void mesesPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo,
                  int32_t& p_lngPrimero, int32_t& p_lngUltimo) {
    p_lngPrimero = p_lngUltimo = 0;
    if (p_strTipoListado == "MENSUAL") {
        p_lngPrimero = p_lngUltimo = p_lngPeriodo;
    } else if ((p_strTipoListado == "TRIMESTRAL" || p_strTipoListado == "ANUAL") &&
               p_lngPeriodo >= 1 && p_lngPeriodo <= 4) {
        p_lngPrimero = 3 * p_lngPeriodo - 2;
        p_lngUltimo = 3 * p_lngPeriodo;
    }
}

bool booConsultarPeriodo(const char* p_strConsulta, const std::string& p_strTipoListado,
                         int32_t p_lngPeriodo, const CollectionPtr& p_Datos,
                         Collection& p_colFilas) {
    int32_t primero = 0, ultimo = 0;
    mesesPeriodo(p_strTipoListado, p_lngPeriodo, primero, ultimo);
    std::string nif;
    int32_t ejercicio = 0;
    gestor().RecuperarValor("DECLARANTE", "NIF", nif, instancia(p_Datos, "DECLARANTE"));
    gestor().RecuperarValor("SELECCION_FACTURAS", "EJERCICIO", ejercicio,
                            instancia(p_Datos, "SELECCION_FACTURAS"));
    Collection parametros;
    parametros.Add(Variant(parametro("P_NIF_DEC", Variant(nif))));
    parametros.Add(Variant(parametro("P_EJERCICIO", Variant(ejercicio))));
    parametros.Add(Variant(parametro("P_PERIODO_1", Variant(primero))));
    parametros.Add(Variant(parametro("P_PERIODO_2", Variant(ultimo))));
    if (!objBDEscritura) throw VbError(91, "Object variable not set");
    return objBDEscritura->booObtenerDatosQuery(p_strConsulta, parametros, p_colFilas);
}

bool booExistePropiedad(const std::string& p_strCampo, const Collection& p_Fila) {
    return p_Fila.Exists(p_strCampo);
}

bool booSumarCampos(const char* p_strObjetoTotales, Collection& p_Fila, Collection& p_Totales,
                    const char* p_strTitulo) {
    trampa::Pasos pasos(p_strTitulo);
    Collection nombres;
    pasos([&] { gestor().ObtenerListaPropiedades(p_strObjetoTotales, nombres); });
    for (const Variant& n : nombres) {
        if (pasos.fallo()) break;
        pasos([&] {
            const std::string propiedad = n.toString();
            if (!booExistePropiedad(propiedad, p_Fila)) return;
            Currency actual;
            gestor().RecuperarValor(p_strObjetoTotales, propiedad, actual, p_Totales);
            const Currency suma =
                BFG_FOR::curBAS_VAL(p_Fila.Item(propiedad).toString(), "E") + actual;
            gestor().AsignarValor(p_strObjetoTotales, propiedad, Variant(suma), p_Totales);
        });
    }
    return pasos.bien();
}

}  // namespace listado
