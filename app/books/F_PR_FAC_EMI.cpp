// The book of issued invoices: its table and its actions.
#include "app/books/F_PR_FAC_EMI.h"

#include "app/books/acciones_anulacion.h"
#include "app/books/acciones_borrado.h"
#include "app/calc/F_RESUMEN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/trampa.h"
#include "app/editors/acciones_emitidas.h"
#include "app/listings/ImprimirDetalles.h"
#include "app/rectify/acciones_rectificacion.h"

const DefinicionLibro& definicionEmitidas() {
    static const DefinicionLibro d{
        "F_PR_FAC_EMI",
        "Mantenimiento de Facturas Emitidas_",
        "grdFacturasEmitidas",
        "CABECERA_EMITIDAS",
        "EMITIDAS",
        {{0, "Salir_", "G39"},
         {1, "Imprimir_", "L17"},
         {2, "Totales_", "L17"},
         {3, "Borrar_", "L17"},
         {4, "Rectificar_", "G204"},
         {5, "Anu./React._", "L57"},
         {6, "Modificar_", "L17"},
         {7, "Nueva_", "L17"},
         {8, "Copia De..._", "L17"}},
        // Left to right: new, copy, modify, annul | rectify, delete | totals, print | exit.
        {{7, 8, 6, 5}, {4, 3}, {2, 1}, {0}},
        {6, 4, 5, 3, 2, 1, 8},
        {{"NIF_DEC", "=", "DECLARANTE", "NIF", false},
         {"EJERCICIO", "=", "SELECCION_FACTURAS", "EJERCICIO", false},
         {"PERIODO_DESDE", ">=", "SELECCION_FACTURAS", "PERIODO_DESDE", false},
         {"PERIODO_HASTA", "<=", "SELECCION_FACTURAS", "PERIODO_HASTA", false},
         // A blank end of the series range is no limit on that side.
         {"SERIE_DESDE", ">=", "SELECCION_FACTURAS", "SERIE_DESDE", true},
         {"SERIE_HASTA", "<=", "SELECCION_FACTURAS", "SERIE_HASTA", true}},
        {{1, 1, 0, 1},
         {2, 3, 600, 3},
         {4, 4, 1450, 0},
         {5, 6, 900, 7},
         {7, 7, 1000, 3},
         {8, 8, 1150, 3},
         {9, 9, 3000, 0},
         {10, 15, 0, 1},
         {16, 16, 1600, 7},
         {17, 19, 1500, 7}},
        {"SERIE", "N_INICIO"},
        true,
        true,
        booImprimirDetalleEmitidas,
    };
    return d;
}

F_PR_FAC_EMI::F_PR_FAC_EMI(QWidget* padre) : LibroFacturas(definicionEmitidas(), padre) {
    // Initialisation: errors are ignored.
    trampa::callado([&] { objFacturasEmitidas = std::make_shared<clsFacturasEmitidas>(); });
    grdFacturasEmitidas = grid();
}

F_PR_FAC_EMI::~F_PR_FAC_EMI() {
    trampa::callado([&] { objFacturasEmitidas.reset(); });
}

void F_PR_FAC_EMI::accion(int p_intIndice) {
    switch (p_intIndice) {
    case 1: ImprimirListado(); break;
    case 2: TotalizarFacturas(); break;
    case 3: BorrarFactura(); break;
    case 4: RectificarFactura(); break;
    case 5: AnularFactura(); break;
    case 6: ModificarFactura(); break;
    case 7: NuevaFactura(); break;
    case 8: NuevaFacturaEmitidaDeCopia(); break;
    default: break;
    }
}

void F_PR_FAC_EMI::NuevaFactura() { ::NuevaFactura(*vista()); }
void F_PR_FAC_EMI::ModificarFactura() { ::ModificarFactura(*vista()); }
void F_PR_FAC_EMI::NuevaFacturaEmitidaDeCopia() { ::NuevaFacturaEmitidaDeCopia(*vista()); }
void F_PR_FAC_EMI::RectificarFactura() { ::RectificarFactura(*vista()); }

// The issued book does not reload after its totals.
void F_PR_FAC_EMI::TotalizarFacturas() { ::TotalizarFacturas(*this, Datos, strIdioma, 1); }

void F_PR_FAC_EMI::BorrarFactura() { ::BorrarFacturas(*vista(), borradoEmitidas()); }
void F_PR_FAC_EMI::AnularFactura() { ::AnularFactura(*vista(), anulacionEmitidas()); }
