// The book of received invoices: its table and its actions.
#include "app/books/F_PR_FAC_REC.h"

#include "app/books/acciones_anulacion.h"
#include "app/books/acciones_borrado.h"
#include "app/calc/F_RESUMEN.h"
#include "app/core/clsFacturaBase.h"
#include "app/core/trampa.h"
#include "app/editors/acciones_recibidas.h"
#include "app/listings/ImprimirDetalles.h"

// Sets up the book of received invoices on LibroFacturas and turns its button numbers into
// actions. It follows the same path as the issued book, from table to base class and from accion
// to free functions, but with its own numbering, no series filter and no rectifying action.
// Deleting and annulling run the code shared with the issued book, steered by the tables
// borradoRecibidas() and anulacionRecibidas().
const DefinicionLibro& definicionRecibidas() {
    // .indice is a button's number, not its place in the list: the eighth entry, counted 7 from
    // zero, carries 8, and .marcos, .botonesFila and accion refer to it as 8.
    static const DefinicionLibro d{
        .nombre = "F_PR_FAC_REC",
        .titulo = "Mantenimiento de Facturas Recibidas_",
        .nombreGrid = "grdFacturasRecibidas",
        .tipoFila = "CABECERA_RECIBIDAS",
        .claveFactura = "RECIBIDAS",
        .botones = {{.indice = 0, .titulo = "Salir_", .tag = "G39"},
                    {.indice = 1, .titulo = "Imprimir_", .tag = "L17"},
                    {.indice = 2, .titulo = "Totales_", .tag = "L17"},
                    {.indice = 3, .titulo = "Borrar_", .tag = "L17"},
                    {.indice = 4, .titulo = "Anu./React._", .tag = "L57"},
                    {.indice = 5, .titulo = "Modificar_", .tag = "L17"},
                    {.indice = 6, .titulo = "Nueva_", .tag = "L17"},
                    {.indice = 8, .titulo = "Copia De..._", .tag = "L17"}},
        // Left to right: new, copy, annul, modify | delete | totals, print | exit.
        .marcos = {{6, 8, 4, 5}, {3}, {2, 1}, {0}},
        .botonesFila = {5, 4, 3, 2, 1, 8},
        // Received invoices all carry one series: no series filter.
        .filtros = DefinicionLibro::filtrosDelPeriodo(),
        .columnas = {{.desde = 1, .hasta = 1, .ancho = 0, .alineacion = 1},
                     {.desde = 2, .hasta = 2, .ancho = 600, .alineacion = 3},
                     {.desde = 3, .hasta = 4, .ancho = 900, .alineacion = 7},
                     {.desde = 5, .hasta = 5, .ancho = 1000, .alineacion = 3},
                     {.desde = 6, .hasta = 6, .ancho = 1150, .alineacion = 0},
                     {.desde = 7, .hasta = 7, .ancho = 3000, .alineacion = 0},
                     {.desde = 8, .hasta = 11, .ancho = 0, .alineacion = 1},
                     {.desde = 12, .hasta = 18, .ancho = 2300, .alineacion = 7}},
        .orden = {"N_INICIO"},
        .turnoMensajes = false,  // no message turn before the first load
        .relojCarga = false,     // the progress window alone shows the load
        .imprimir = booImprimirDetalleRecibidas,
        .etiquetas = {0, 1, 3, 7, 9},
    };
    return d;
}

// If the creation fails, objFacturasRecibidas stays null and the window opens all the same, so
// code using it must allow for null.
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
    // Numbers are private to a book: 4 annuls here, while in the issued book 4 rectifies and 5
    // annuls.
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
        // False leaves the selection behind; the reload after an annulment passes true to keep it.
        // The callback holds this, so it must not run once the window is gone.
        bool mantener = false;
        CargarGridDeclaracion(mantener);
    });
}
// The series does not come from the selected row, as it does for issued invoices, but from the
// first item of the list SERIES.
void F_PR_FAC_REC::BorrarFacturas() { ::BorrarFacturas(*vista(), borradoRecibidas()); }
// This table has conRectificadas false, so saving the annulment never touches rectifications.
void F_PR_FAC_REC::AnularFactura() { ::AnularFactura(*vista(), anulacionRecibidas()); }
