// The whole-year detail listing of the book of rectifying invoices: built from the stored
// query "LISTADO_FACTURAS_RECTIFICADAS_DETALLES" (one line per rate slot of a
// rectification's new values whose total is not zero, then a blank line) and printed by the
// detail-listing printer.
#pragma once

#include "app/listings/clsConstructorDetalles.h"

class clsLstDetallesRectificadas : public clsConstructorDetalles {
public:
    static constexpr const char* strObjetoLinea = "LST_LIN_DETALLE_IMP_RECTIFICADAS";
    static constexpr const char* strConsulta = "LISTADO_FACTURAS_RECTIFICADAS_DETALLES";

    clsLstDetallesRectificadas();
};
