// The VAT book of issued and rectifying invoices for a month, a quarter or the whole year:
// per period the issued list and the rectification list, the period's totals rows closing
// the last of them, each list its own landscape job; for the year, the annual-totals page.
#pragma once

#include "app/listings/clsLibroIVA.h"

class clsLstEmitidasRectificadas : public clsLibroIVA {
public:
    clsLstEmitidasRectificadas();

    // True when no step failed, also when nothing was printed. A period whose stored query
    // could not run prints nothing and ends the run; the user is told, as of a printer
    // that failed.
    bool booImprimirLstEmitidasRectificadas();

    // What this book prints differently from the received book.
    static const LibroIVA& libroEmitidas();

private:
    bool booImprimirPeriodo(int32_t p_lngPeriodo, bool p_booAnual, Collection& p_TotalesAnio,
                            bool& p_booConLineas, bool& p_booConsultaFallida) override;
};
