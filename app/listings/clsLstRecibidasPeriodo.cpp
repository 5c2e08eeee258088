// Building the received-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstRecibidasPeriodo.h"

#include <iterator>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/clsConstructorDetalles.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

// Turns each received invoice into printed lines of 14 cells. For every row booListarFila calls
// booInsertarFilasListado, which runs through the rate slots of the deductible table and then of
// the other one; booObtenerLinea builds each slot's line and reports whether the invoice has it.
// The two parts share one first-line flag, so the invoice is identified once. Cells are filled by
// number, so this order of columns and the indexes in booObtenerLinea must change together.
const char* const kColumnas[14] = {"FACTURA",      "ANULADA",        "FECHA",    "NIF",
                                   "DESCR_OBSERV", "BASE_IMPONIBLE", "TIPO",     "CUOTA",
                                   "BASE_RE",      "TIPO_RE",        "CUOTA_RE", "CUOTA_NO_DED",
                                   "CUOTA_DED",    "TOTAL_FACTURA"};

using Tramo = TramoDetalle;

// Slot 0 is no rate line: the identification alone.
const Tramo kDeducibles[6] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DED_DESC_DET_4", "DED_BASE_IMP_4", "4%", nullptr, "DED_CUOTA_4", nullptr, nullptr, nullptr,
     nullptr, "DED_TOTAL_LIN1"},
    {"DED_DESC_DET_7", "DED_BASE_IMP_7", "7%", nullptr, "DED_CUOTA_7", nullptr, nullptr, nullptr,
     nullptr, "DED_TOTAL_LIN2"},
    {"DED_DESC_DET_16", "DED_BASE_IMP_16", "16%", nullptr, "DED_CUOTA_16", nullptr, nullptr,
     nullptr, nullptr, "DED_TOTAL_LIN3"},
    {"DED_DESC_DET_SIN_TIPO", "DED_BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, "DED_TOTAL_LIN4"},
    {"DED_DESC_DET_NV", "DED_BASE_IMP_NV", nullptr, "DED_TIPO_NV", "DED_CUOTA_NV", nullptr,
     nullptr, nullptr, nullptr, "DED_TOTAL_LIN5"},
};

// A null means the slot has no such field. Slot 4 is surcharge alone, without base, rate or quota,
// and takes total LIN6, so from there slot and LIN numbers part: slot 5 reads LIN4 and slot 6
// reads LIN5. A new slot also needs the upper limit in booObtenerLinea and the count passed by
// booInsertarFilasListado raised.
const Tramo kNoDeducibles[7] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"NO_DED_DESC_DET_4", "NO_DED_BASE_IMP_4", "4%", nullptr, "NO_DED_CUOTA_4",
     "NO_DED_BASE_RE_05", "0,5%", nullptr, "NO_DED_CUOTA_RE_05", "NO_DED_TOTAL_LIN1"},
    {"NO_DED_DESC_DET_7", "NO_DED_BASE_IMP_7", "7%", nullptr, "NO_DED_CUOTA_7", "NO_DED_BASE_RE_1",
     "1%", nullptr, "NO_DED_CUOTA_RE_1", "NO_DED_TOTAL_LIN2"},
    {"NO_DED_DESC_DET_16", "NO_DED_BASE_IMP_16", "16%", nullptr, "NO_DED_CUOTA_16",
     "NO_DED_BASE_RE_4", "4%", nullptr, "NO_DED_CUOTA_RE_4", "NO_DED_TOTAL_LIN3"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, "NO_DED_BASE_RE_175", "1,75%", nullptr,
     "NO_DED_CUOTA_RE_175", "NO_DED_TOTAL_LIN6"},
    {"NO_DED_DESC_DET_SIN_TIPO", "NO_DED_BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr, "NO_DED_TOTAL_LIN4"},
    {"NO_DED_DESC_DET_NV", "NO_DED_BASE_IMP_NV", nullptr, "NO_DED_TIPO_NV", "NO_DED_CUOTA_NV",
     "NO_DED_BASE_RE_NV", nullptr, "NO_DED_TIPO_RE_NV", "NO_DED_CUOTA_RE_NV", "NO_DED_TOTAL_LIN5"},
};

}  // namespace

clsLstRecibidasPeriodo::clsLstRecibidasPeriodo()
    : FilasPeriodo(de<clsLstRecibidasPeriodo>(kColumnas)) {}

// The row alone holds all that its lines need, so the data collection is ignored.
bool clsLstRecibidasPeriodo::booListarFila(Collection& p_Fila, const CollectionPtr&,
                                           Collection& p_colListado) {
    return booInsertarFilasListado(p_Fila, p_colListado);
}

// A failure is kept in two places: pasos holds errors trapped here, and fallo holds those reported
// by the line builders. The result is true when both are clear.
bool clsLstRecibidasPeriodo::booInsertarFilasListado(Collection& p_Fila,
                                                     Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    // Declared outside the section lambda so that both parts share it: once a deductible line has
    // shown the invoice's identification, the non-deductible lines leave it out.
    bool primeraLinea = true;
    auto seccion = [&](bool deducible, int16_t tramos) {
        const Constructor construir = [&](int16_t tramo, bool primera, bool& presente,
                                          LineaListado& linea) {
            return booObtenerLinea(deducible, tramo, p_Fila, primera, presente, linea);
        };
        anadirTramos(pasos, tramos, construir, primeraLinea, fallo, p_colListado);
    };
    // With false no identification is asked of the closing line, which is why an empty builder can
    // be passed.
    anadirCierre(pasos, false, {}, fallo, p_colListado);
    seccion(true, 5);
    anadirCierre(pasos, false, {}, fallo, p_colListado);
    // Position of the blank line just added between the two parts. If the list held 10 lines and
    // the invoice has no rate line, the blanks are 11 and 12 and this is 12.
    const long medio = p_colListado.Count();
    seccion(false, 6);
    // An invoice without a rate line still shows who it is, on the line between its parts.
    if (primeraLinea && !fallo) {
        // Replaces the middle blank line instead of adding one, so such an invoice still takes two
        // lines. The new line enters the list first and is filled afterwards through the same
        // pointer. Slot 0 has no total and never reports itself present, so that flag is not
        // looked at.
        pasos([&] {
            auto identificacion = std::make_shared<LineaListado>(diseno_);
            p_colListado.Item(medio) = Variant(identificacion);
            bool presente = false;
            if (!booObtenerLinea(true, 0, p_Fila, true, presente, *identificacion)) fallo = true;
        });
    }
    return pasos.bien() && !fallo;
}

bool clsLstRecibidasPeriodo::booObtenerLineaDetalleDED(int16_t p_intTramo, Collection& p_Fila,
                                                       bool p_booPrimeraLinea,
                                                       bool& p_booLineaPresente,
                                                       LineaListado& p_Linea) {
    return booObtenerLinea(true, p_intTramo, p_Fila, p_booPrimeraLinea, p_booLineaPresente,
                           p_Linea);
}

bool clsLstRecibidasPeriodo::booObtenerLineaDetalleNODED(int16_t p_intTramo, Collection& p_Fila,
                                                         bool p_booPrimeraLinea,
                                                         bool& p_booLineaPresente,
                                                         LineaListado& p_Linea) {
    return booObtenerLinea(false, p_intTramo, p_Fila, p_booPrimeraLinea, p_booLineaPresente,
                           p_Linea);
}

// The two builders are one: the fields of each slot and the quota cell they fill are data.
bool clsLstRecibidasPeriodo::booObtenerLinea(bool p_booDeducible, int16_t p_intTramo,
                                             Collection& p_Fila, bool p_booPrimeraLinea,
                                             bool& p_booLineaPresente, LineaListado& p_Linea) {
    // One builder serves both sides, but the error box still names the side that failed.
    trampa::Pasos pasos(p_booDeducible ? "booObtenerLineaDetalleDED"
                                       : "booObtenerLineaDetalleNODED");
    // Cleared first, so a slot out of range is reported as absent.
    p_booLineaPresente = false;
    auto campo = [&](const char* nombre) { return FilasPeriodo::campo(pasos, p_Fila, nombre); };
    // A field name wins over the fixed text; with neither, the cell stays empty.
    auto tasa = [&](const char* t, const char* f) -> std::string {
        // The row gives an N.V. rate as a database text: shown as the screen shows it.
        if (f) return listado::tasa(campo(f));
        return t ? t : "";
    };
    std::string celdas[14];
    pasos([&] {
        const int16_t ultimo = p_booDeducible ? 5 : 6;
        // Checked before the tables are indexed, as they differ in length: slot 6 is valid for
        // non-deductible lines and an error for deductible ones.
        if (p_intTramo < 0 || p_intTramo > ultimo) vbRaise(vberr::SubscriptRange);
        const Tramo& t = p_booDeducible ? kDeducibles[p_intTramo] : kNoDeducibles[p_intTramo];
        // In the order of the first four columns; the ANULADA cell is read from MARCA_ANUL.
        static const std::vector<const char*> identificacion{"FACTURA", "MARCA_ANUL", "FECHA",
                                                             "NIF"};
        celdasIniciales(pasos, p_Fila, p_booPrimeraLinea, identificacion, t.descripcion, celdas);
        // Each amount read once; its shown text is made from the amount.
        celdas[5] = listado::pantalla(listado::importe(campo(t.base)));
        // A rate is printed only beside a base that shows something, so an unused rate leaves no
        // lone percentage.
        celdas[6] = !celdas[5].empty() ? tasa(t.tipo, t.campoTipo) : "";
        const Currency q = listado::importe(campo(t.cuota));
        celdas[7] = listado::pantalla(q);
        // The surcharge exists on this side alone, and the non-deductible quota is both together:
        // 16.00 plus 4.00 prints 20.00 in cell 11. A deductible line repeats its quota in cell 12
        // instead.
        if (!p_booDeducible) {
            celdas[8] = listado::pantalla(listado::importe(campo(t.baseRE)));
            celdas[9] = !celdas[8].empty() ? tasa(t.tipoRE, t.campoTipoRE) : "";
            const Currency qRE = listado::importe(campo(t.cuotaRE));
            celdas[10] = listado::pantalla(qRE);
            celdas[11] = listado::pantalla(q + qRE);
        } else {
            celdas[12] = listado::pantalla(q);
        }
        const std::string total = campo(t.total);
        // The stored text decides whether the line exists, not its amount: a total of "0" still
        // gives a line, a blank one does not.
        if (t.total && !text::trim(total).empty()) {
            p_booLineaPresente = true;
            celdas[13] = listado::pantalla(listado::importe(total));
        }
    });
    // Runs even after a failure above, so the line gets all its cells, the unread ones empty. Each
    // cell is its own step, so one that fails does not hold back the others.
    for (size_t i = 0; i < 14; ++i) pasos([&] { p_Linea.AddEn(celdas[i], i); });
    return pasos.bien();
}
