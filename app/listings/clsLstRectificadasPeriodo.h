// The rectifying invoices of one month or quarter as lines of the VAT book of issued and
// rectifying invoices: per rectification its previous values, its new values and the
// difference (a rappel or discount the difference alone), each section closed by a blank
// line; the change each one that is not annulled makes goes into the period's totals.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/collection.h"

class clsLstRectificadasPeriodo : public listado::FilasPeriodo {
public:
    clsLstRectificadasPeriodo();

    static constexpr const char* strObjetoLinea = "LST_LINEA_IMPRESO_RECTIFICADAS";
    static constexpr const char* strObjetoTotales = "LST_TOTALES_EMI_RTF";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_RECTIFICADAS_PERIODO";

private:
    enum class Seccion { Anteriores, Nuevos, Diferencia };

    void prepararFila(Collection& p_Fila) override;
    bool booListarFila(Collection& p_Fila, const CollectionPtr& p_Datos,
                       Collection& p_colListado) override;
    bool booSumarFila(Collection& p_Fila, listado::SumaTotales& p_Suma) override;

    bool booInsertarFilasListado(Collection& p_Fila, const CollectionPtr& p_Datos,
                                 bool p_booRappel, Collection& p_colListado);
    bool booIncrementarTotalesPeriodo(Collection& p_Fila, listado::SumaTotales& p_Totales);

    // The three line builders; slot 0 gives the section's identification alone.
    bool booObtenerLineaDetalleEMI(int16_t p_intTramo, Collection& p_Fila,
                                   const CollectionPtr& p_Datos, bool p_booPrimeraLinea,
                                   bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booObtenerLineaDetalleRTF(int16_t p_intTramo, Collection& p_Fila,
                                   const CollectionPtr& p_Datos, bool p_booPrimeraLinea,
                                   bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booObtenerLineaDetalleDIF(int16_t p_intTramo, Collection& p_Fila,
                                   const CollectionPtr& p_Datos, bool p_booRappel,
                                   bool p_booPrimeraLinea, bool& p_booLineaPresente,
                                   LineaListado& p_Linea);
    bool booObtenerLinea(Seccion p_Seccion, const char* p_strTitulo, int16_t p_intTramo,
                         Collection& p_Fila, bool p_booRappel, bool p_booPrimeraLinea,
                         bool& p_booLineaPresente, LineaListado& p_Linea);

    bool rappel_ = false;  // of the row being listed
};
