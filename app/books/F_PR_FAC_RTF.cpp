// The book of rectifying invoices: its table and its actions.
#include "app/books/F_PR_FAC_RTF.h"

#include "app/calc/F_RESUMEN.h"
#include "app/listings/ImprimirDetalles.h"
#include "app/rectify/acciones_rectificacion.h"

// Sets up the book of rectifying invoices on LibroFacturas and turns its button numbers into
// actions. Its table goes to the base constructor, and accion sends a button number to a method
// that calls a free function with vista(), or with the window itself for the totals. Unlike the
// issued and received books it keeps no invoice object of its own and offers neither deletion nor
// annulment.
const DefinicionLibro& definicionRectificadas() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every window opened later.
    static const DefinicionLibro d{
        .nombre = "F_PR_FAC_RTF",
        .titulo = "Mantenimiento de Facturas Rectificadas_",
        .nombreGrid = "grdFacturasRectificadas",
        .tipoFila = "CABECERA_RECTIFICADAS",
        .claveFactura = "RECTIFICADAS",
        .botones = {{.indice = 0, .titulo = "Salir_", .tag = "G39"},
                    {.indice = 1, .titulo = "Imprimir_", .tag = "L17"},
                    {.indice = 2, .titulo = "Totales_", .tag = "L17"},
                    {.indice = 3, .titulo = "Rappels y dtos._", .tag = "L17"},
                    {.indice = 4, .titulo = "Modificar_", .tag = "L17"},
                    {.indice = 5, .titulo = "Ejer. Anteriores_", .tag = "L17"}},
        // Left to right: previous years, modify | rappels | totals, print | exit.
        .marcos = {{5, 4}, {3}, {2, 1}, {0}},
        .botonesFila = {4, 2, 1},
        .filtros = DefinicionLibro::filtrosDelPeriodo(),
        .columnas = {{.desde = 1, .hasta = 1, .ancho = 0, .alineacion = 1},
                     {.desde = 2, .hasta = 3, .ancho = 700, .alineacion = 3},
                     {.desde = 4, .hasta = 4, .ancho = 1400, .alineacion = 0},
                     {.desde = 5, .hasta = 5, .ancho = 1000, .alineacion = 7},
                     {.desde = 6, .hasta = 6, .ancho = 1000, .alineacion = 3},
                     {.desde = 7, .hasta = 7, .ancho = 1150, .alineacion = 0},
                     {.desde = 8, .hasta = 8, .ancho = 3000, .alineacion = 0},
                     {.desde = 9, .hasta = 14, .ancho = 0, .alineacion = 1},
                     {.desde = 15, .hasta = 15, .ancho = 1600, .alineacion = 7},
                     {.desde = 16, .hasta = 18, .ancho = 1500, .alineacion = 7}},
        .orden = {"N_RECTIFICACION"},
        .turnoMensajes = false,
        .relojCarga = false,
        .imprimir = booImprimirDetalleRectificadas,
    };
    return d;
}

F_PR_FAC_RTF::F_PR_FAC_RTF(QWidget* padre) : LibroFacturas(definicionRectificadas(), padre) {
    grdFacturasRectificadas = grid();
}

// The numbers must match .indice in the table: button 3, Rappels y dtos._, reaches Rappel(),
// whereas 3 means deleting in the other two books. Exit, 0, does nothing here.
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
// Opens a rectification, not an ordinary invoice, hence a different free function. As an override
// it can also be called by the base class, without a button number.
void F_PR_FAC_RTF::ModificarFactura() { ModificarRectificacion(*vista()); }
// The grid is loaded again after the totals, whatever happened there (the series window can
// rename the series of the stored rectifications), without re-selection.
void F_PR_FAC_RTF::TotalizarFacturas() {
    ::TotalizarFacturas(*this, Datos, strIdioma, 3, [this] {
        // False because the row selected before the totals is not looked for again.
        bool mantener = false;
        CargarGridDeclaracion(mantener);
    });
}
