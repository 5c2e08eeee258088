// The book of received invoices: the grid of the declarant's received invoices of the selected
// year and months, and the buttons of the actions on that book.
#pragma once

#include <memory>

#include "app/books/libro_facturas.h"

class clsFacturasRecibidas;

// The received book's table: what it differs in from the other books.
const DefinicionLibro& definicionRecibidas();

class F_PR_FAC_REC : public LibroFacturas {
    Q_OBJECT
public:
    explicit F_PR_FAC_REC(QWidget* padre = nullptr);
    ~F_PR_FAC_REC() override;

    std::shared_ptr<clsFacturasRecibidas> objFacturasRecibidas;
    QTableView* grdFacturasRecibidas;
    void grdFacturasRecibidas_DblClick() { grid_DblClick(); }

protected:
    void accion(int p_intIndice) override;
    void ModificarFactura() override;

private:
    void NuevaFactura();
    void NuevaFacturaRecibidaDeCopia();
    // The actions of their own parts of the program; until then they say so.
    void TotalizarFacturas();
    void BorrarFacturas();
    void AnularFactura();
};
