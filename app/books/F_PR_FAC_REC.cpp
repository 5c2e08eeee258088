// The book of received invoices: its table and its actions.
#include "app/books/F_PR_FAC_REC.h"

#include "app/books/acciones_anulacion.h"
#include "app/books/acciones_borrado.h"
#include "app/calc/F_RESUMEN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/trampa.h"
#include "app/editors/acciones_recibidas.h"
#include "app/listings/ImprimirDetalles.h"

const DefinicionLibro& definicionRecibidas() {
    static const DefinicionLibro d{
        "F_PR_FAC_REC",
        "Mantenimiento de Facturas Recibidas_",
        "grdFacturasRecibidas",
        "CABECERA_RECIBIDAS",
        "RECIBIDAS",
        {{0, "Salir_", "G39"},
         {1, "Imprimir_", "L17"},
         {2, "Totales_", "L17"},
         {3, "Borrar_", "L17"},
         {4, "Anu./React._", "L57"},
         {5, "Modificar_", "L17"},
         {6, "Nueva_", "L17"},
         {8, "Copia De..._", "L17"}},
        // Left to right: new, copy, annul, modify | delete | totals, print | exit.
        {{6, 8, 4, 5}, {3}, {2, 1}, {0}},
        {5, 4, 3, 2, 1, 8},
        // Received invoices all carry one series: no series filter.
        {{"NIF_DEC", "=", "DECLARANTE", "NIF", false},
         {"EJERCICIO", "=", "SELECCION_FACTURAS", "EJERCICIO", false},
         {"PERIODO_DESDE", ">=", "SELECCION_FACTURAS", "PERIODO_DESDE", false},
         {"PERIODO_HASTA", "<=", "SELECCION_FACTURAS", "PERIODO_HASTA", false}},
        {{1, 1, 0, 1},
         {2, 2, 600, 3},
         {3, 4, 900, 7},
         {5, 5, 1000, 3},
         {6, 6, 1150, 0},
         {7, 7, 3000, 0},
         {8, 11, 0, 1},
         {12, 18, 2300, 7}},
        {"N_INICIO"},
        false,  // no message turn before the first load
        false,  // the progress window alone shows the load
        booImprimirDetalleRecibidas,
        {0, 1, 3, 7, 9},
    };
    return d;
}

F_PR_FAC_REC::F_PR_FAC_REC(QWidget* padre) : LibroFacturas(definicionRecibidas(), padre) {
    // Initialisation: errors are ignored.
    trampa::callado([&] { objFacturasRecibidas = std::make_shared<clsFacturasRecibidas>(); });
    grdFacturasRecibidas = grid();
}

F_PR_FAC_REC::~F_PR_FAC_REC() {
    trampa::callado([&] { objFacturasRecibidas.reset(); });
}

void F_PR_FAC_REC::accion(int p_intIndice) {
    switch (p_intIndice) {
    case 1: ImprimirListado(); break;
    case 2: TotalizarFacturas(); break;
    case 3: BorrarFacturas(); break;
    case 4: AnularFactura(); break;
    case 5: ModificarFactura(); break;
    case 6: NuevaFactura(); break;
    case 8: NuevaFacturaRecibidaDeCopia(); break;
    default: break;  // there is no button 7
    }
}

void F_PR_FAC_REC::NuevaFactura() { NuevaFacturaRecibida(*vista()); }
void F_PR_FAC_REC::ModificarFactura() { ModificarFacturaRecibida(*vista()); }
void F_PR_FAC_REC::NuevaFacturaRecibidaDeCopia() { ::NuevaFacturaRecibidaDeCopia(*vista()); }

// The received book loads its grid again after its totals, without re-selection.
void F_PR_FAC_REC::TotalizarFacturas() {
    ::TotalizarFacturas(*this, Datos, strIdioma, 2, [this] {
        bool mantener = false;
        CargarGridDeclaracion(mantener);
    });
}
void F_PR_FAC_REC::BorrarFacturas() { ::BorrarFacturas(*vista(), borradoRecibidas()); }
void F_PR_FAC_REC::AnularFactura() { ::AnularFactura(*vista(), anulacionRecibidas()); }
