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

// Sets up the book of issued invoices on top of LibroFacturas and turns button numbers into
// actions. The constructor passes the table to the base class, which also supplies the grid.
// accion receives a button number and calls the matching method, which hands vista(), or for the
// totals the window itself, to a free function. The button numbers tie the parts together:
// .botones, .marcos, .botonesFila and the switch in accion must agree on them.
const DefinicionLibro& definicionEmitidas() {
    static const DefinicionLibro d{
        .nombre = "F_PR_FAC_EMI",
        .titulo = "Mantenimiento de Facturas Emitidas_",
        .nombreGrid = "grdFacturasEmitidas",
        .tipoFila = "CABECERA_EMITIDAS",
        .claveFactura = "EMITIDAS",
        .botones = {{.indice = 0, .titulo = "Salir_", .tag = "G39"},
                    {.indice = 1, .titulo = "Imprimir_", .tag = "L17"},
                    {.indice = 2, .titulo = "Totales_", .tag = "L17"},
                    {.indice = 3, .titulo = "Borrar_", .tag = "L17"},
                    {.indice = 4, .titulo = "Rectificar_", .tag = "G204"},
                    {.indice = 5, .titulo = "Anu./React._", .tag = "L57"},
                    {.indice = 6, .titulo = "Modificar_", .tag = "L17"},
                    {.indice = 7, .titulo = "Nueva_", .tag = "L17"},
                    {.indice = 8, .titulo = "Copia De..._", .tag = "L17"}},
        // Left to right: new, copy, modify, annul | rectify, delete | totals, print | exit.
        .marcos = {{7, 8, 6, 5}, {4, 3}, {2, 1}, {0}},
        .botonesFila = {6, 4, 5, 3, 2, 1, 8},
        .filtros =
            [] {
                // A copy of the shared period filters, so the two series filters added below stay
                // out of the other books.
                auto f = DefinicionLibro::filtrosDelPeriodo();
                // A blank end of the series range is no limit on that side.
                f.push_back({.campo = "SERIE_DESDE",
                             .operador = ">=",
                             .instancia = "SELECCION_FACTURAS",
                             .propiedad = "SERIE_DESDE",
                             .vacioSinLimite = true});
                // The operators include the ends themselves: from B to D, series B and D are both
                // inside the range.
                f.push_back({.campo = "SERIE_HASTA",
                             .operador = "<=",
                             .instancia = "SELECCION_FACTURAS",
                             .propiedad = "SERIE_HASTA",
                             .vacioSinLimite = true});
                return f;
            }(),
        .columnas = {{.desde = 1, .hasta = 1, .ancho = 0, .alineacion = 1},
                     {.desde = 2, .hasta = 3, .ancho = 600, .alineacion = 3},
                     {.desde = 4, .hasta = 4, .ancho = 1450, .alineacion = 0},
                     {.desde = 5, .hasta = 6, .ancho = 900, .alineacion = 7},
                     {.desde = 7, .hasta = 7, .ancho = 1000, .alineacion = 3},
                     {.desde = 8, .hasta = 8, .ancho = 1150, .alineacion = 3},
                     {.desde = 9, .hasta = 9, .ancho = 3000, .alineacion = 0},
                     {.desde = 10, .hasta = 15, .ancho = 0, .alineacion = 1},
                     {.desde = 16, .hasta = 16, .ancho = 1600, .alineacion = 7},
                     {.desde = 17, .hasta = 19, .ancho = 1500, .alineacion = 7}},
        .orden = {"SERIE", "N_INICIO"},
        .turnoMensajes = true,
        .relojCarga = true,
        .imprimir = booImprimirDetalleEmitidas,
    };
    return d;
}

F_PR_FAC_EMI::F_PR_FAC_EMI(QWidget* padre) : LibroFacturas(definicionEmitidas(), padre) {
    // Initialisation: errors are ignored.
    trampa::callado([&] { objFacturasEmitidas = std::make_shared<clsFacturasEmitidas>(); });
    // A second name for the grid the base class has already made; nothing here deletes it.
    grdFacturasEmitidas = grid();
}

// An exception leaving a destructor would end the program, hence the silent trap. Only this
// window's share is released: another holder of the shared pointer keeps the object alive.
F_PR_FAC_EMI::~F_PR_FAC_EMI() {
    trampa::callado([&] { objFacturasEmitidas.reset(); });
}

// Button 0, exit, has no case here and falls to default, as would a number added to the table but
// forgotten in this switch.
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

// The :: is needed where member and free function share a name: without it the member, which takes
// no argument, hides the other and the call does not compile.
void F_PR_FAC_EMI::NuevaFactura() { ::NuevaFactura(*vista()); }
void F_PR_FAC_EMI::ModificarFactura() { ::ModificarFactura(*vista()); }
void F_PR_FAC_EMI::NuevaFacturaEmitidaDeCopia() { ::NuevaFacturaEmitidaDeCopia(*vista()); }
void F_PR_FAC_EMI::RectificarFactura() { ::RectificarFactura(*vista()); }

// The issued book does not reload after its totals.
void F_PR_FAC_EMI::TotalizarFacturas() { ::TotalizarFacturas(*this, Datos, strIdioma, 1); }

// Takes the later invoices of the series too: with number 15 selected, 15, 16 and onwards go and
// 14 stays.
void F_PR_FAC_EMI::BorrarFactura() { ::BorrarFacturas(*vista(), borradoEmitidas()); }
void F_PR_FAC_EMI::AnularFactura() { ::AnularFactura(*vista(), anulacionEmitidas()); }
