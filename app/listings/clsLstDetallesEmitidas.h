// The whole-year detail listing of the issued-invoice book: built from the stored query
// "LISTADO_FACTURAS_EMITIDAS_DETALLES" (one line per rate line of an invoice whose total is
// not zero, then a blank line per invoice) and printed by the detail-listing printer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/listings/LineaListado.h"
#include "app/listings/clsImpresorDetalles.h"
#include "platform/collection.h"

class clsLstDetallesEmitidas : public clsImpresorDetalles {
public:
    static constexpr const char* strObjetoLinea = "LST_LIN_DETALLE_IMP_EMITIDAS";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_EMITIDAS_DETALLES";

    clsLstDetallesEmitidas();

    // Appends the lines of every issued invoice of the declarant's year to the listing.
    // True when no step failed, also for a year without invoices; False after any failure,
    // a failed run of the stored query included (its rows are then not listed at all).
    bool booObtenerListadoDetalles(Collection& p_colListado);

private:
    // Lists the query's rows as they are read, while no row has failed; a query that fails
    // sets p_booConsultaFallida and leaves none of its rows listed.
    bool booProcesarFacturas(Collection& p_colParametros, Collection& p_colListado,
                             bool& p_booConsultaFallida);
    bool booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado);
    bool booObtenerLineaDetalle(int16_t p_intTramo, Collection& p_Fila, bool p_booPrimeraLinea,
                                bool& p_booLineaPresente, LineaListado& p_Linea);
    bool booInsertarLineaBlanco(LineaListado& p_Linea);

    // The counters of the line's columns, read once per build.
    std::shared_ptr<const DisenoLinea> diseno_;
};
