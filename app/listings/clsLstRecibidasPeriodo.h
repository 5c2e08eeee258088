// The received invoices of one month or quarter as lines of the received VAT book: per
// invoice a blank line, its deductible lines, a blank line and its non-deductible lines;
// the amounts of every invoice that is not annulled go into the period's totals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "platform/collection.h"

class clsLstRecibidasPeriodo {
public:
    static constexpr const char* strObjetoLinea = "LST_LINEA_IMPRESO_RECIBIDAS";
    static constexpr const char* strObjetoTotales = "LST_TOTALES_RECIBIDAS";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_RECIBIDAS_PERIODO";

    std::string strIdioma;

    // Appends the period's lines to the listing and adds into the totals, reading the rows
    // one at a time. False when a step failed; a stored query that could not run, or failed
    // part-way, lists and adds nothing.
    bool booObtenerLstPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo,
                              const CollectionPtr& p_Datos, Collection& p_colObjTotalesPeriodo,
                              Collection& p_colListado);
    bool booConsultaFallida() const { return booConsultaFallida_; }

private:
    bool booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado);
    // Slot 0 of either builder gives the invoice's identification alone.
    bool booObtenerLineaDetalleDED(int16_t p_intTramo, Collection& p_Fila, bool p_booPrimeraLinea,
                                   bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booObtenerLineaDetalleNODED(int16_t p_intTramo, Collection& p_Fila,
                                     bool p_booPrimeraLinea, bool& p_booLineaPresente,
                                     LineaListado& p_Linea);
    bool booInsertarLineaBlanco(LineaListado& p_Linea);
    bool booIncrementarTotalesPeriodo(Collection& p_Fila, Collection& p_Totales);
    bool booObtenerLinea(bool p_booDeducible, int16_t p_intTramo, Collection& p_Fila,
                         bool p_booPrimeraLinea, bool& p_booLineaPresente, LineaListado& p_Linea);

    std::shared_ptr<const DisenoLinea> diseno_;  // the fourteen cells, in filling order
    listado::CamposFila campos_;                 // of the run's rows
    bool booConsultaFallida_ = false;
};
