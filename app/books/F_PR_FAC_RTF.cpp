// The book of rectifying invoices: its table and its actions.
#include "app/books/F_PR_FAC_RTF.h"

#include "app/calc/F_RESUMEN.h"
#include "app/listings/ImprimirDetalles.h"
#include "app/rectify/acciones_rectificacion.h"

const DefinicionLibro& definicionRectificadas() {
    static const DefinicionLibro d{
        "F_PR_FAC_RTF",
        "Mantenimiento de Facturas Rectificadas_",
        "grdFacturasRectificadas",
        "CABECERA_RECTIFICADAS",
        "RECTIFICADAS",
        {{0, "Salir_", "G39"},
         {1, "Imprimir_", "L17"},
         {2, "Totales_", "L17"},
         {3, "Rappels y dtos._", "L17"},
         {4, "Modificar_", "L17"},
         {5, "Ejer. Anteriores_", "L17"}},
        // Left to right: previous years, modify | rappels | totals, print | exit.
        {{5, 4}, {3}, {2, 1}, {0}},
        {4, 2, 1},
        {{"NIF_DEC", "=", "DECLARANTE", "NIF", false},
         {"EJERCICIO", "=", "SELECCION_FACTURAS", "EJERCICIO", false},
         {"PERIODO_DESDE", ">=", "SELECCION_FACTURAS", "PERIODO_DESDE", false},
         {"PERIODO_HASTA", "<=", "SELECCION_FACTURAS", "PERIODO_HASTA", false}},
        {{1, 1, 0, 1},
         {2, 3, 700, 3},
         {4, 4, 1400, 0},
         {5, 5, 1000, 7},
         {6, 6, 1000, 3},
         {7, 7, 1150, 0},
         {8, 8, 3000, 0},
         {9, 14, 0, 1},
         {15, 15, 1600, 7},
         {16, 18, 1500, 7}},
        {"N_RECTIFICACION"},
        false,
        false,
        booImprimirDetalleRectificadas,
    };
    return d;
}

F_PR_FAC_RTF::F_PR_FAC_RTF(QWidget* padre) : LibroFacturas(definicionRectificadas(), padre) {
    grdFacturasRectificadas = grid();
}

void F_PR_FAC_RTF::accion(int p_intIndice) {
    switch (p_intIndice) {
    case 1: ImprimirListado(); break;
    case 2: TotalizarFacturas(); break;
    case 3: Rappel(); break;
    case 4: ModificarFactura(); break;
    case 5: RectificarEjercicioAnterior(); break;
    default: break;
    }
}

void F_PR_FAC_RTF::RectificarEjercicioAnterior() { ::RectificarEjercicioAnterior(*vista()); }
void F_PR_FAC_RTF::Rappel() { ::Rappel(*vista()); }
void F_PR_FAC_RTF::ModificarFactura() { ModificarRectificacion(*vista()); }
// The grid is loaded again after the totals, whatever happened there (the series window can
// rename the series of the stored rectifications), without re-selection.
void F_PR_FAC_RTF::TotalizarFacturas() {
    ::TotalizarFacturas(*this, Datos, strIdioma, 3, [this] {
        bool mantener = false;
        CargarGridDeclaracion(mantener);
    });
}
