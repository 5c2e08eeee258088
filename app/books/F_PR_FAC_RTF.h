// The book of rectifying invoices: the grid of the declarant's rectifications of the selected
// year and months, new rectifications of previous years and of rappels, modification of a
// listed one, totals and the detail listing.
#pragma once

#include "app/books/libro_facturas.h"

// The rectifying book's table: what it differs in from the other books.
const DefinicionLibro& definicionRectificadas();

class F_PR_FAC_RTF : public LibroFacturas {
    Q_OBJECT
public:
    explicit F_PR_FAC_RTF(QWidget* padre = nullptr);

    QTableView* grdFacturasRectificadas;
    void grdFacturasRectificadas_DblClick() { grid_DblClick(); }

protected:
    void accion(int p_intIndice) override;
    void ModificarFactura() override;

private:
    void RectificarEjercicioAnterior();
    void Rappel();
    // The totals window is built with its own part of the program; until then it says so.
    void TotalizarFacturas();
};
