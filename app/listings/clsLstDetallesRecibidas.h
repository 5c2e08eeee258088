// The whole-year detail listing of the received-invoice book: built from the stored query
// "LISTADO_FACTURAS_RECIBIDAS_DETALLES" (the deductible part's lines and a blank line, then
// the non-deductible part's lines and a blank line, per invoice) and printed by the
// detail-listing printer.
#pragma once

#include "app/listings/clsConstructorDetalles.h"

class clsLstDetallesRecibidas : public clsConstructorDetalles {
public:
    static constexpr const char* strObjetoLinea = "LST_LIN_DETALLE_IMP_RECIBIDAS";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_RECIBIDAS_DETALLES";

    clsLstDetallesRecibidas();
};
