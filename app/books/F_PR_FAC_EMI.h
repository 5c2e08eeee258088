// The book of issued invoices: the grid of the declarant's issued invoices of the selected
// year, months and series, and the buttons of the actions on that book.
#pragma once

#include <memory>

#include "app/books/libro_facturas.h"

class clsFacturasEmitidas;

// The issued book's table: what it differs in from the other books.
const DefinicionLibro& definicionEmitidas();

class F_PR_FAC_EMI : public LibroFacturas {
    Q_OBJECT
public:
    explicit F_PR_FAC_EMI(QWidget* padre = nullptr);
    ~F_PR_FAC_EMI() override;

    std::shared_ptr<clsFacturasEmitidas> objFacturasEmitidas;
    QTableView* grdFacturasEmitidas;
    void grdFacturasEmitidas_DblClick() { grid_DblClick(); }

protected:
    void accion(int p_intIndice) override;
    void ModificarFactura() override;

private:
    void NuevaFactura();
    void NuevaFacturaEmitidaDeCopia();
    void RectificarFactura();
    void TotalizarFacturas();
    void BorrarFactura();
    void AnularFactura();
};
