// The driver of the received VAT book.
#include "app/listings/clsLstRecibidas.h"

#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/clsLstRecibidasPeriodo.h"
#include "app/listings/listado_comun.h"

namespace {

// Describes the totals block of the received book as a table and prints one period of it. The
// public call goes straight to the shared printing in clsLibroIVA, while booImprimirPeriodo does
// the work of a single period. There the invoice lines and the totals object are filled together,
// the totals rows are appended to the same list, the list is printed, and the totals then go into
// those of the year. Each stage needs the one before it, so a failure stops what follows. The
// object names here must stay equal to those in clsLstRecibidasPeriodo.
constexpr const char* kTotales = "LST_TOTALES_RECIBIDAS";
constexpr const char* kLinea = "LST_LINEA_IMPRESO_RECIBIDAS";
// Titles both the whole run and the steps of each period, so an error box from either shows the
// same name.
constexpr const char* kTitulo = "booImprimirLstRecibidas";

}  // namespace

// The rows follow the slots of the detail lines: deductible rates first, then the non-deductible
// ones. A cell is given as a column and its source, where a leading "=" marks fixed text and "+"
// joins two totals fields. Deductible rows repeat the quota under CUOTA_DED; non-deductible rows
// put quota plus surcharge under CUOTA_NO_DED, so 16.00 and 4.00 belong there as 20.00. The N.V.
// rows carry a fixed text as their rate, although each invoice line shows its own.
const LibroIVA& clsLstRecibidas::libroRecibidas() {
    using F = FilaTotales;
    // Built once, on the first call, and alive until the program ends, so the returned reference
    // stays valid for every caller. Column names must match those of the printed line, and field
    // names those of the totals object.
    static const LibroIVA libro{kTotales,
                                kLinea,
                                18,
                                "",
                                {{"TIPO", "BASE_IMPONIBLE"}, {"TIPO_RE", "BASE_RE"}},
                                {"BASE_IMPONIBLE", "TIPO", "CUOTA", "BASE_RE", "TIPO_RE",
                                 "CUOTA_RE", "CUOTA_NO_DED", "CUOTA_DED", "TOTAL_FACTURA"},
                                {
                                    {F::Raya, {}},
                                    {F::Blanco, {}},
                                    {F::Titulo, {}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "DED_BASE_IMP_4"},
                                      {"TIPO", "=4%"},
                                      {"CUOTA", "DED_CUOTA_4"},
                                      {"CUOTA_DED", "DED_CUOTA_4"},
                                      {"TOTAL_FACTURA", "DED_TOTAL_LIN1"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "DED_BASE_IMP_7"},
                                      {"TIPO", "=7%"},
                                      {"CUOTA", "DED_CUOTA_7"},
                                      {"CUOTA_DED", "DED_CUOTA_7"},
                                      {"TOTAL_FACTURA", "DED_TOTAL_LIN2"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "DED_BASE_IMP_16"},
                                      {"TIPO", "=16%"},
                                      {"CUOTA", "DED_CUOTA_16"},
                                      {"CUOTA_DED", "DED_CUOTA_16"},
                                      {"TOTAL_FACTURA", "DED_TOTAL_LIN3"}}},
                                    {F::Importes, {}},  // no deductible surcharge: never shown
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "DED_BASE_IMP_SIN_TIPO"},
                                      {"TIPO", "=--"},
                                      {"TOTAL_FACTURA", "DED_TOTAL_LIN4"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "DED_BASE_IMP_NV"},
                                      {"TIPO", "=N.V."},
                                      {"CUOTA", "DED_CUOTA_NV"},
                                      {"CUOTA_DED", "DED_CUOTA_NV"},
                                      {"TOTAL_FACTURA", "DED_TOTAL_LIN5"}}},
                                    {F::Blanco, {}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "NO_DED_BASE_IMP_4"},
                                      {"TIPO", "=4%"},
                                      {"CUOTA", "NO_DED_CUOTA_4"},
                                      {"BASE_RE", "NO_DED_BASE_RE_05"},
                                      {"TIPO_RE", "=0,5%"},
                                      {"CUOTA_RE", "NO_DED_CUOTA_RE_05"},
                                      {"CUOTA_NO_DED", "NO_DED_CUOTA_4+NO_DED_CUOTA_RE_05"},
                                      {"TOTAL_FACTURA", "NO_DED_TOTAL_LIN1"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "NO_DED_BASE_IMP_7"},
                                      {"TIPO", "=7%"},
                                      {"CUOTA", "NO_DED_CUOTA_7"},
                                      {"BASE_RE", "NO_DED_BASE_RE_1"},
                                      {"TIPO_RE", "=1%"},
                                      {"CUOTA_RE", "NO_DED_CUOTA_RE_1"},
                                      {"CUOTA_NO_DED", "NO_DED_CUOTA_7+NO_DED_CUOTA_RE_1"},
                                      {"TOTAL_FACTURA", "NO_DED_TOTAL_LIN2"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "NO_DED_BASE_IMP_16"},
                                      {"TIPO", "=16%"},
                                      {"CUOTA", "NO_DED_CUOTA_16"},
                                      {"BASE_RE", "NO_DED_BASE_RE_4"},
                                      {"TIPO_RE", "=4%"},
                                      {"CUOTA_RE", "NO_DED_CUOTA_RE_4"},
                                      {"CUOTA_NO_DED", "NO_DED_CUOTA_16+NO_DED_CUOTA_RE_4"},
                                      {"TOTAL_FACTURA", "NO_DED_TOTAL_LIN3"}}},
                                    {F::Importes,
                                     {{"BASE_RE", "NO_DED_BASE_RE_175"},
                                      {"TIPO_RE", "=1,75%"},
                                      {"CUOTA_RE", "NO_DED_CUOTA_RE_175"},
                                      {"CUOTA_NO_DED", "NO_DED_CUOTA_RE_175"},
                                      {"TOTAL_FACTURA", "NO_DED_TOTAL_LIN6"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "NO_DED_BASE_IMP_SIN_TIPO"},
                                      {"TIPO", "=--"},
                                      {"TOTAL_FACTURA", "NO_DED_TOTAL_LIN4"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "NO_DED_BASE_IMP_NV"},
                                      {"TIPO", "=N.V."},
                                      {"CUOTA", "NO_DED_CUOTA_NV"},
                                      {"BASE_RE", "NO_DED_BASE_RE_NV"},
                                      {"TIPO_RE", "=N.V."},
                                      {"CUOTA_RE", "NO_DED_CUOTA_RE_NV"},
                                      {"CUOTA_NO_DED", "NO_DED_CUOTA_NV+NO_DED_CUOTA_RE_NV"},
                                      {"TOTAL_FACTURA", "NO_DED_TOTAL_LIN5"}}},
                                    {F::Raya, {}},
                                    {F::Blanco, {}},
                                    {F::Total,
                                     {{"CUOTA", "DED_TOTAL_CUOTAS"},
                                      {"CUOTA_DED", "DED_TOTAL_CUOTAS"},
                                      {"TOTAL_FACTURA", "DED_TOTAL"}}},
                                }};
    return libro;
}

// The table comes from a static method, so it can be passed to the base before any part of this
// object has been built.
clsLstRecibidas::clsLstRecibidas() : clsLibroIVA(libroRecibidas()) {}

bool clsLstRecibidas::booImprimirLstRecibidas() { return booImprimirLibro(kTitulo); }

// Returns true for a period without invoices, as an empty list is no failure. The two output flags
// are only ever raised here, never cleared, so a value set by an earlier period survives and the
// caller must start them at false.
bool clsLstRecibidas::booImprimirPeriodo(int32_t p_lngPeriodo, bool p_booAnual,
                                         Collection& p_TotalesAnio, bool& p_booConLineas,
                                         bool& p_booConsultaFallida) {
    trampa::Pasos pasos(kTitulo);
    // Fresh for every call, so no line or amount leaks from one period into the next;
    // p_TotalesAnio is the one collection that carries amounts across periods.
    Collection listado, totales;
    clsLstRecibidasPeriodo filas;
    // The totals object has to exist before the rows are read, because the next step hands it over
    // to be filled. If creating it fails, that next step still runs, but the check after it keeps
    // the period from printing.
    pasos([&] { listado::gestor().booCrearObjeto(kTotales, totales); });
    pasos([&] {
        // The language is set ahead of the call, since the rows are built during it.
        filas.strIdioma = strIdioma;
        pasos.anotar(
            filas.booObtenerLstPeriodo(strTipoListado, p_lngPeriodo, Datos, totales, listado));
    });
    // Raised before the early return below, so the caller can tell a query that did not run from
    // other failures; the return value alone does not say which it was.
    if (filas.booConsultaFallida()) p_booConsultaFallida = true;
    // A failed period prints nothing of its own.
    if (pasos.fallo() || listado.Count() == 0) return pasos.bien();
    // Set once there are lines and before printing, so it tells that the year had invoices, not
    // that they reached the printer.
    if (p_booAnual) p_booConLineas = true;
    // The totals rows follow the invoices; where they begin, their block begins.
    const long inicioTotales = listado.Count() + 1;
    // The start of the totals was taken before this step because inserting makes the list longer.
    // With 40 invoice lines the block starts at 41, as the list counts from 1.
    pasos(
        [&] { pasos.anotar(booInsertarFilasLstTotales(p_lngPeriodo, kLinea, totales, listado)); });
    // A list whose totals rows could not all be added is not sent to the printer.
    if (pasos.bien()) {
        pasos([&] {
            pasos.anotar(booImprimirListado(p_lngPeriodo, kLinea, listado, inicioTotales));
        });
    }
    // Comes last, so the annual totals take in a period after its listing has printed without
    // failure. For a single month or quarter nothing is accumulated.
    if (pasos.bien() && p_booAnual)
        pasos([&] { pasos.anotar(booAcumularTotalAnual(totales, p_TotalesAnio)); });
    return pasos.bien();
}
