// Building the issued-invoice rows of a period. Each step traps its own errors (a box
// titled with the step's name), marks itself failed and goes on with its next statement.
#include "app/listings/clsLstEmitidasPeriodo.h"

#include <iterator>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/trampa.h"
#include "app/listings/clsConstructorDetalles.h"
#include "app/listings/listado_comun.h"
#include "app/listings/listado_periodo.h"
#include "platform/currency.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

// Turns an invoice's row into lines of fourteen cells. booListarFila receives the row and
// booInsertarFilasListado passes a callback to the shared helpers, first for the rate slots and
// then for the closing line; the callback reaches booObtenerLineaDetalle, which fills one line
// from one entry of kTramos. The order of kColumnas is binding, because cells are stored by index:
// celdas[6] is BASE_IMPONIBLE and celdas[13] TOTAL_FACTURA.
const char* const kColumnas[14] = {
    "FACTURA", "ANULADA", "RECTIFICADA", "FECHA",   "NIF",      "DESCR_OBSERV", "BASE_IMPONIBLE",
    "TIPO",    "CUOTA",   "BASE_RE",     "TIPO_RE", "CUOTA_RE", "TOTAL_IVA",    "TOTAL_FACTURA"};

using Tramo = TramoDetalle;

// Slot 0 is no rate line: the identification alone. The 1.75 % surcharge (TOTAL_LIN6)
// comes before the base without rate (TOTAL_LIN4).
const Tramo kTramos[6] = {
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"DESC_DET_4", "BASE_IMP_4", "4%", nullptr, "CUOTA_4", "BASE_RE_05", "0,5%", nullptr,
     "CUOTA_RE_05", "TOTAL_LIN1"},
    {"DESC_DET_7", "BASE_IMP_7", "7%", nullptr, "CUOTA_7", "BASE_RE_1", "1%", nullptr,
     "CUOTA_RE_1", "TOTAL_LIN2"},
    {"DESC_DET_16", "BASE_IMP_16", "16%", nullptr, "CUOTA_16", "BASE_RE_4", "4%", nullptr,
     "CUOTA_RE_4", "TOTAL_LIN3"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, "BASE_RE_175", "1,75%", nullptr, "CUOTA_RE_175",
     "TOTAL_LIN6"},
    {"DESC_DET_SIN_TIPO", "BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, "TOTAL_LIN4"},
};

}  // namespace

clsLstEmitidasPeriodo::clsLstEmitidasPeriodo()
    : FilasPeriodo(de<clsLstEmitidasPeriodo>(kColumnas)) {}

// The second argument stays unnamed because the row alone supplies the cells.
bool clsLstEmitidasPeriodo::booListarFila(Collection& p_Fila, const CollectionPtr&,
                                          Collection& p_colListado) {
    return booInsertarFilasListado(p_Fila, p_colListado);
}

// primeraLinea goes through both helpers, so the closing line knows whether an earlier line
// already carried the identification. Slots must therefore come before the closing.
bool clsLstEmitidasPeriodo::booInsertarFilasListado(Collection& p_Fila, Collection& p_colListado) {
    trampa::Pasos pasos("booInsertarFilasListado");
    bool fallo = false;
    bool primeraLinea = true;
    // Captures the row by reference, which holds because both helpers finish before this method
    // returns.
    const Constructor construir = [&](int16_t tramo, bool primera, bool& presente,
                                      LineaListado& linea) {
        return booObtenerLineaDetalle(tramo, p_Fila, primera, presente, linea);
    };
    anadirTramos(pasos, 5, construir, primeraLinea, fallo, p_colListado);
    // An invoice without a rate line still shows who it is, on the line that closes it.
    anadirCierre(pasos, primeraLinea, construir, fallo, p_colListado);
    // Two flags count: errors trapped by pasos and failures the helpers noted in fallo.
    return pasos.bien() && !fallo;
}

// Whether the slot is used is decided by its total field alone; the other cells are filled either
// way, and the caller learns the answer through p_booLineaPresente.
bool clsLstEmitidasPeriodo::booObtenerLineaDetalle(int16_t p_intTramo, Collection& p_Fila,
                                                   bool p_booPrimeraLinea,
                                                   bool& p_booLineaPresente,
                                                   LineaListado& p_Linea) {
    trampa::Pasos pasos("booObtenerLineaDetalle");
    // Cleared before any step, so an error on the way leaves the line marked absent.
    p_booLineaPresente = false;
    auto campo = [&](const char* nombre) { return FilasPeriodo::campo(pasos, p_Fila, nombre); };
    std::string celdas[14];
    Currency cuota, cuotaRE;
    pasos([&] {
        // Must precede the indexing of kTramos, which has entries 0 to 5. The error is raised
        // inside the step, so it is trapped and the method returns false.
        if (p_intTramo < 0 || p_intTramo > 5) vbRaise(vberr::SubscriptRange);
        const Tramo& t = kTramos[p_intTramo];
        static const std::vector<const char*> identificacion{"FACTURA", "MARCA_ANUL", "MARCA_RECT",
                                                             "FECHA", "NIF"};
        celdasIniciales(pasos, p_Fila, p_booPrimeraLinea, identificacion, t.descripcion, celdas);
        // Each amount read once; its shown text is made from the amount.
        celdas[6] = listado::pantalla(listado::importe(campo(t.base)));
        // A rate needs both a text in the slot and a shown base: slot 3 with an empty base prints
        // no "16%".
        celdas[7] = t.tipo && !celdas[6].empty() ? t.tipo : "";
        cuota = listado::importe(campo(t.cuota));
        celdas[8] = listado::pantalla(cuota);
        celdas[9] = listado::pantalla(listado::importe(campo(t.baseRE)));
        celdas[10] = t.tipoRE && !celdas[9].empty() ? t.tipoRE : "";
        cuotaRE = listado::importe(campo(t.cuotaRE));
        celdas[11] = listado::pantalla(cuotaRE);
        // Adds the amounts, not their texts: a quota of 16 and a surcharge of 4 give 20.
        celdas[12] = listado::pantalla(cuota + cuotaRE);
        const std::string total = campo(t.total);
        // Slot 0 has no total name, so it can never report itself present. The test looks at the
        // text read, not at its value.
        if (t.total && !total.empty()) {
            p_booLineaPresente = true;
            celdas[13] = listado::pantalla(listado::importe(total));
        }
    });
    // Each cell is added in a step of its own, so one failure does not keep the later cells from
    // their positions.
    for (size_t i = 0; i < 14; ++i) pasos([&] { p_Linea.AddEn(celdas[i], i); });
    return pasos.bien();
}
