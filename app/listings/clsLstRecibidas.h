// The VAT book of received invoices for a month, a quarter or the whole year: per period its
// listing with the totals rows, each its own landscape job; for the year, the annual page.
#pragma once

#include "app/listings/clsLibroIVA.h"

class clsLstRecibidas : public clsLibroIVA {
public:
    clsLstRecibidas();

    // True when no step failed, also when nothing was printed. A failed period prints
    // nothing and ends the run; the user is told of a stored query or a printer that failed.
    bool booImprimirLstRecibidas();

    // What this book prints differently from the issued and rectifying book.
    static const LibroIVA& libroRecibidas();

private:
    bool booImprimirPeriodo(int32_t p_lngPeriodo, bool p_booAnual, Collection& p_TotalesAnio,
                            bool& p_booConLineas, bool& p_booConsultaFallida) override;
};
