// The received invoices of one month or quarter as lines of the received VAT book: per
// invoice a blank line, its deductible lines, a blank line and its non-deductible lines;
// the amounts of every invoice that is not annulled go into the period's totals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/collection.h"

class clsLstRecibidasPeriodo : public listado::FilasPeriodo {
public:
    clsLstRecibidasPeriodo();

    static constexpr const char* strObjetoLinea = "LST_LINEA_IMPRESO_RECIBIDAS";
    static constexpr const char* strObjetoTotales = "LST_TOTALES_RECIBIDAS";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_RECIBIDAS_PERIODO";

private:
    bool booListarFila(Collection& p_Fila, const CollectionPtr& p_Datos,
                       Collection& p_colListado) override;
    bool booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado);
    // Slot 0 of either builder gives the invoice's identification alone.
    bool booObtenerLineaDetalleDED(int16_t p_intTramo, Collection& p_Fila, bool p_booPrimeraLinea,
                                   bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booObtenerLineaDetalleNODED(int16_t p_intTramo, Collection& p_Fila,
                                     bool p_booPrimeraLinea, bool& p_booLineaPresente,
                                     LineaListado& p_Linea);
    bool booIncrementarTotalesPeriodo(Collection& p_Fila, Collection& p_Totales);
    bool booObtenerLinea(bool p_booDeducible, int16_t p_intTramo, Collection& p_Fila,
                         bool p_booPrimeraLinea, bool& p_booLineaPresente, LineaListado& p_Linea);
};
