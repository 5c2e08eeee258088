// The whole-year detail listing of the issued-invoice book: built from the stored query
// "LISTADO_FACTURAS_EMITIDAS_DETALLES" (one line per rate line of an invoice whose total is
// not zero, then a blank line per invoice) and printed by the detail-listing printer.
#pragma once

#include "app/listings/clsConstructorDetalles.h"

class clsLstDetallesEmitidas : public clsConstructorDetalles {
public:
    static constexpr const char* strObjetoLinea = "LST_LIN_DETALLE_IMP_EMITIDAS";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_EMITIDAS_DETALLES";

    clsLstDetallesEmitidas();
};
