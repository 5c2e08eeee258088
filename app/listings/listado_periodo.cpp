// The shared steps of the period row builders.
#include "app/listings/listado_periodo.h"

#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "platform/error.h"

namespace listado {

void mesesPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo, int32_t& p_lngPrimero,
                  int32_t& p_lngUltimo) {
    p_lngPrimero = p_lngUltimo = 0;
    if (p_strTipoListado == "MENSUAL") {
        p_lngPrimero = p_lngUltimo = p_lngPeriodo;
    } else if ((p_strTipoListado == "TRIMESTRAL" || p_strTipoListado == "ANUAL")
               && p_lngPeriodo >= 1 && p_lngPeriodo <= 4) {
        p_lngPrimero = 3 * p_lngPeriodo - 2;
        p_lngUltimo = 3 * p_lngPeriodo;
    }
}

bool booConsultarPeriodo(const char* p_strConsulta, const std::string& p_strTipoListado,
                         int32_t p_lngPeriodo, const CollectionPtr& p_Datos,
                         const std::function<bool(Collection&)>& p_Fila) {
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
    return recorrerConsulta(p_strConsulta, parametros, p_Fila);
}

bool booExistePropiedad(const std::string& p_strCampo, const Collection& p_Fila) {
    return p_Fila.Exists(p_strCampo);
}

std::shared_ptr<const DisenoLinea> diseno(const char* p_strObjetoLinea,
                                          const std::vector<const char*>& p_Columnas) {
    std::vector<int32_t> contadores;
    contadores.reserve(p_Columnas.size());
    for (const char* c : p_Columnas)
        contadores.push_back(gestor().lngContador(p_strObjetoLinea, c));
    return std::make_shared<const DisenoLinea>(std::move(contadores));
}

SumaTotales::SumaTotales(const char* p_strObjetoTotales, Collection& p_Totales)
    : objeto_(p_strObjetoTotales), totales_(p_Totales) {}

void SumaTotales::leer() {
    if (leidas_) return;
    Collection nombres;
    gestor().ObtenerListaPropiedades(objeto_, nombres);
    std::vector<std::string> propiedades;
    std::vector<Currency> sumas;
    for (const Variant& n : nombres) {
        propiedades.push_back(n.toString());
        Currency actual;
        gestor().RecuperarValor(objeto_, propiedades.back(), actual, totales_);
        sumas.push_back(actual);
    }
    propiedades_ = std::move(propiedades);
    sumas_ = std::move(sumas);
    leidas_ = true;
}

bool SumaTotales::booSumarCampos(Collection& p_Fila, CamposFila& p_Campos,
                                 const char* p_strTitulo) {
    trampa::Pasos pasos(p_strTitulo);
    pasos([&] { leer(); });
    for (size_t i = 0; i < propiedades_.size(); ++i) {
        if (pasos.fallo()) break;
        pasos([&] {
            if (!p_Campos.existe(p_Fila, propiedades_[i])) return;
            sumas_[i] = importe(p_Campos.texto(p_Fila, propiedades_[i])) + sumas_[i];
        });
    }
    return pasos.bien();
}

void SumaTotales::volcar() {
    if (!leidas_) return;
    for (size_t i = 0; i < propiedades_.size(); ++i)
        gestor().AsignarValor(objeto_, propiedades_[i], Variant(sumas_[i]), totales_);
}

}  // namespace listado
