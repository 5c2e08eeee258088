// The driver of the VAT book of issued and rectifying invoices.
#include "app/listings/clsLstEmitidasRectificadas.h"

#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/clsLstEmitidasPeriodo.h"
#include "app/listings/clsLstRectificadasPeriodo.h"
#include "app/listings/listado_comun.h"

namespace {

// Prints the book that joins issued and rectifying invoices, period by period. For each period
// booImprimirPeriodo builds both lists against one totals collection, appends the totals rows to
// the last list that has lines, prints the issued list before the rectifying one and, in a yearly
// run, adds the period to the year. The loop over periods and the page layout belong to
// clsLibroIVA, which reads the book's differences from libroEmitidas(). This name has to equal
// clsLstEmitidasPeriodo::strObjetoTotales.
constexpr const char* kTotales = "LST_TOTALES_EMI_RTF";
// Repeats clsLstEmitidasPeriodo::strObjetoLinea; the two must change together, or the lines would
// be built for one layout and printed with another.
constexpr const char* kLineaEmitidas = "LST_LINEA_IMPRESO_EMITIDAS";
constexpr const char* kLineaRectificadas = "LST_LINEA_IMPRESO_RECTIFICADAS";
// Titles the error boxes of the whole run and of each period's steps alike.
constexpr const char* kTitulo = "booImprimirLstEmitidasRectificadas";

}  // namespace

// The base class keeps only a reference to what this returns, so the description has to be static;
// a local object would leave libro_ dangling.
const LibroIVA& clsLstEmitidasRectificadas::libroEmitidas() {
    using F = FilaTotales;
    // Rows print in the order given. With CUOTA_4 at 40 and CUOTA_RE_05 at 5, the 4% row shows 45
    // under TOTAL_IVA. The 1,75% row has no base or quota of its own, so its TOTAL_IVA is the
    // surcharge alone, and the row without rate leaves that column out. The closing Total row sums
    // quotas and surcharges but shows no base.
    static const LibroIVA libro{kTotales,
                                kLineaEmitidas,
                                14,
                                " ",
                                {{"TIPO", "BASE_IMPONIBLE"}, {"TIPO_RE", "BASE_RE"}},
                                {"BASE_IMPONIBLE", "TIPO", "CUOTA", "BASE_RE", "TIPO_RE",
                                 "CUOTA_RE", "TOTAL_IVA", "TOTAL_FACTURA"},
                                {
                                    {F::Raya, {}},
                                    {F::Blanco, {}},
                                    {F::Titulo, {}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "BASE_IMP_4"},
                                      {"TIPO", "=4%"},
                                      {"CUOTA", "CUOTA_4"},
                                      {"BASE_RE", "BASE_RE_05"},
                                      {"TIPO_RE", "=0,5%"},
                                      {"CUOTA_RE", "CUOTA_RE_05"},
                                      {"TOTAL_IVA", "CUOTA_4+CUOTA_RE_05"},
                                      {"TOTAL_FACTURA", "TOTAL_LIN1"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "BASE_IMP_7"},
                                      {"TIPO", "=7%"},
                                      {"CUOTA", "CUOTA_7"},
                                      {"BASE_RE", "BASE_RE_1"},
                                      {"TIPO_RE", "=1%"},
                                      {"CUOTA_RE", "CUOTA_RE_1"},
                                      {"TOTAL_IVA", "CUOTA_7+CUOTA_RE_1"},
                                      {"TOTAL_FACTURA", "TOTAL_LIN2"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "BASE_IMP_16"},
                                      {"TIPO", "=16%"},
                                      {"CUOTA", "CUOTA_16"},
                                      {"BASE_RE", "BASE_RE_4"},
                                      {"TIPO_RE", "=4%"},
                                      {"CUOTA_RE", "CUOTA_RE_4"},
                                      {"TOTAL_IVA", "CUOTA_16+CUOTA_RE_4"},
                                      {"TOTAL_FACTURA", "TOTAL_LIN3"}}},
                                    {F::Importes,
                                     {{"BASE_RE", "BASE_RE_175"},
                                      {"TIPO_RE", "=1,75%"},
                                      {"CUOTA_RE", "CUOTA_RE_175"},
                                      {"TOTAL_IVA", "CUOTA_RE_175"},
                                      {"TOTAL_FACTURA", "TOTAL_LIN6"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "BASE_IMP_SIN_TIPO"},
                                      {"TIPO", "=--"},
                                      {"TOTAL_FACTURA", "TOTAL_LIN4"}}},
                                    {F::Importes,
                                     {{"BASE_IMPONIBLE", "BASE_IMP_NV"},
                                      {"TIPO", "=N.V."},
                                      {"CUOTA", "CUOTA_NV"},
                                      {"BASE_RE", "BASE_RE_NV"},
                                      {"TIPO_RE", "=N.V."},
                                      {"CUOTA_RE", "CUOTA_RE_NV"},
                                      {"TOTAL_IVA", "CUOTA_NV+CUOTA_RE_NV"},
                                      {"TOTAL_FACTURA", "TOTAL_LIN5"}}},
                                    {F::Raya, {}},
                                    {F::Blanco, {}},
                                    {F::Total,
                                     {{"CUOTA", "TOTAL_CUOTAS"},
                                      {"CUOTA_RE", "TOTAL_CUOTAS_RE"},
                                      {"TOTAL_IVA", "TOTAL_CUOTAS+TOTAL_CUOTAS_RE"},
                                      {"TOTAL_FACTURA", "TOTAL"}}},
                                }};
    return libro;
}

clsLstEmitidasRectificadas::clsLstEmitidasRectificadas() : clsLibroIVA(libroEmitidas()) {}

// The base class runs the periods and calls back booImprimirPeriodo for each one.
bool clsLstEmitidasRectificadas::booImprimirLstEmitidasRectificadas() {
    return booImprimirLibro(kTitulo);
}

// Works through building, totals, printing and accumulation in that order, each in trapped steps.
// p_booConLineas is only ever set to true here, never cleared, so one period with lines is enough
// for the caller to see that the run had some.
bool clsLstEmitidasRectificadas::booImprimirPeriodo(int32_t p_lngPeriodo, bool p_booAnual,
                                                    Collection& p_TotalesAnio,
                                                    bool& p_booConLineas,
                                                    bool& p_booConsultaFallida) {
    trampa::Pasos pasos(kTitulo);
    // Local to the call, so each period starts with empty lists and its totals do not carry over;
    // only p_TotalesAnio outlives the period.
    Collection emitidas, rectificadas, totales;
    clsLstEmitidasPeriodo filasEmitidas;
    clsLstRectificadasPeriodo filasRectificadas;
    // Has to come first, because both row builders below receive this collection.
    pasos([&] { listado::gestor().booCrearObjeto(kTotales, totales); });
    pasos([&] {
        filasEmitidas.strIdioma = strIdioma;
        pasos.anotar(filasEmitidas.booObtenerLstPeriodo(strTipoListado, p_lngPeriodo, Datos,
                                                        totales, emitidas));
    });
    pasos([&] {
        filasRectificadas.strIdioma = strIdioma;
        // Receives the same totales as the issued rows, so a single block can cover both lists.
        pasos.anotar(filasRectificadas.booObtenerLstPeriodo(strTipoListado, p_lngPeriodo, Datos,
                                                            totales, rectificadas));
    });
    // A period whose rows could not be read is not printed at all: no partial book.
    if (filasEmitidas.booConsultaFallida() || filasRectificadas.booConsultaFallida()) {
        // Tells the caller that the stop came from a query and not from another step. The return
        // stands before any printing, and both queries have been tried by then.
        p_booConsultaFallida = true;
        return false;
    }
    // The totals rows follow the period's last list; where they begin, their block begins.
    long totalesEmitidas = 0, totalesRectificadas = 0;
    // After any failed step both start positions stay 0, the value that stands for a list without
    // totals rows.
    if (pasos.bien()) {
        pasos([&] {
            // The rectifying list is tested first because it is printed last. With 12 issued lines
            // and 5 rectifying ones, the block goes after the fifth rectifying line and the issued
            // list gets none; with no rectifying lines it goes after the twelfth issued line.
            if (rectificadas.Count() > 0) {
                p_booConLineas = true;
                // Taken before the rows are inserted, since inserting makes the list longer: 5
                // lines give a start of 6.
                totalesRectificadas = rectificadas.Count() + 1;
                pasos.anotar(booInsertarFilasLstTotales(p_lngPeriodo, kLineaRectificadas, totales,
                                                        rectificadas));
            } else if (emitidas.Count() > 0) {
                p_booConLineas = true;
                // The same rule for the issued list: 12 lines give 13, read before the insertion.
                totalesEmitidas = emitidas.Count() + 1;
                pasos.anotar(
                    booInsertarFilasLstTotales(p_lngPeriodo, kLineaEmitidas, totales, emitidas));
            }
        });
    }
    // The lines built are printed also after a failure, without totals rows then.
    if (emitidas.Count() > 0) {
        // An empty list is skipped altogether, so it takes no page.
        pasos([&] {
            pasos.anotar(
                booImprimirListado(p_lngPeriodo, kLineaEmitidas, emitidas, totalesEmitidas));
        });
    }
    // Runs in its own step, so the rectifying list is still tried when printing the issued one has
    // failed.
    if (rectificadas.Count() > 0) {
        pasos([&] {
            pasos.anotar(booImprimirListado(p_lngPeriodo, kLineaRectificadas, rectificadas,
                                            totalesRectificadas));
        });
    }
    // A single-period run has no annual page to feed, and a period without lines leaves the year's
    // totals as they were.
    if (p_booAnual && (emitidas.Count() > 0 || rectificadas.Count() > 0))
        pasos([&] { pasos.anotar(booAcumularTotalAnual(totales, p_TotalesAnio)); });
    // False here ends the run, so later periods are not started after a failed step.
    return pasos.bien();
}
