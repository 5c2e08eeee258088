// The issued invoices of one month or quarter as lines of the VAT book of issued and
// rectifying invoices: per invoice one line per rate slot that it uses and a blank line;
// the amounts of every invoice that is not annulled go into the period's totals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "platform/collection.h"

class clsLstEmitidasPeriodo {
public:
    static constexpr const char* strObjetoLinea = "LST_LINEA_IMPRESO_EMITIDAS";
    static constexpr const char* strObjetoTotales = "LST_TOTALES_EMI_RTF";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_EMITIDAS_PERIODO";

    std::string strIdioma;

    // Appends the period's lines to the listing and adds into the totals, reading the rows
    // one at a time. False when a step failed; a stored query that could not run, or failed
    // part-way, lists and adds nothing.
    bool booObtenerLstPeriodo(const std::string& p_strTipoListado, int32_t p_lngPeriodo,
                              const CollectionPtr& p_Datos, Collection& p_colObjTotalesTrimestre,
                              Collection& p_colListado);
    bool booConsultaFallida() const { return booConsultaFallida_; }

private:
    bool booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado);
    // Slot 0 gives the invoice's identification alone.
    bool booObtenerLineaDetalle(int16_t p_intTramo, Collection& p_Fila, bool p_booPrimeraLinea,
                                bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booInsertarLineaBlanco(LineaListado& p_Linea);

    std::shared_ptr<const DisenoLinea> diseno_;  // the fourteen cells, in filling order
    listado::CamposFila campos_;                 // of the run's rows
    bool booConsultaFallida_ = false;
};
