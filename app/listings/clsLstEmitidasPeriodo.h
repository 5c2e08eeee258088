// The issued invoices of one month or quarter as lines of the VAT book of issued and
// rectifying invoices: per invoice one line per rate slot that it uses and a blank line;
// the amounts of every invoice that is not annulled go into the period's totals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/collection.h"

class clsLstEmitidasPeriodo : public listado::FilasPeriodo {
public:
    clsLstEmitidasPeriodo();

    static constexpr const char* strObjetoLinea = "LST_LINEA_IMPRESO_EMITIDAS";
    static constexpr const char* strObjetoTotales = "LST_TOTALES_EMI_RTF";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_EMITIDAS_PERIODO";

private:
    bool booListarFila(Collection& p_Fila, const CollectionPtr& p_Datos,
                       Collection& p_colListado) override;
    bool booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado);
    // Slot 0 gives the invoice's identification alone.
    bool booObtenerLineaDetalle(int16_t p_intTramo, Collection& p_Fila, bool p_booPrimeraLinea,
                                bool& p_booLineaPresente, LineaListado& p_Linea);
};
