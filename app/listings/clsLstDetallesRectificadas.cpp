// What the rectifying book's detail listing lists: five identifying cells and one part of
// six slots of the new values, whose rates stand beside a non-zero base.
#include "app/listings/clsLstDetallesRectificadas.h"

namespace {

// Describes the detail listing of rectifying invoices as one constant table, which the constructor
// passes to clsConstructorDetalles; the work on the rows is done there. The table is made once, on
// the first construction, and shared from then on.
const DefinicionDetalle& definicion() {
    // Slots stand in listing order, so TOTAL_LIN6_NUE comes before TOTAL_LIN4_NUE despite its
    // number. The surcharge slot has no description, base or quota of its own, hence its five
    // leading nulls; dropping one would shift the names after it.
    static const DefinicionDetalle d{
        LibroDetalle{clsLstDetallesRectificadas::strObjetoLinea, "FACTURA", 50, 9, "   ",
                     {"FACTURA"}},
        clsLstDetallesRectificadas::strConsulta,
        {{"ANULADA", "MARCA_ANUL", false},
         {"RECTIFICADA", "MARCA_RECT", false},
         {"FACTURA", "DESC_RECTIFICACION", true},
         {"N_RECTIFICACION", "N_RECTIFICACION", true},
         {"FECHA", "FECHA", true}},
        nullptr,
        {{"booObtenerLineaDetalle",
          0,
          {{"DESC_DET_4_NUE", "BASE_IMP_4_NUE", "4%", nullptr, "CUOTA_4_NUE", "BASE_RE_05_NUE",
            "0,5%", nullptr, "CUOTA_RE_05_NUE", "TOTAL_LIN1_NUE"},
           {"DESC_DET_7_NUE", "BASE_IMP_7_NUE", "7%", nullptr, "CUOTA_7_NUE", "BASE_RE_1_NUE",
            "1%", nullptr, "CUOTA_RE_1_NUE", "TOTAL_LIN2_NUE"},
           {"DESC_DET_16_NUE", "BASE_IMP_16_NUE", "16%", nullptr, "CUOTA_16_NUE", "BASE_RE_4_NUE",
            "4%", nullptr, "CUOTA_RE_4_NUE", "TOTAL_LIN3_NUE"},
           {nullptr, nullptr, nullptr, nullptr, nullptr, "BASE_RE_175_NUE", "1,75%", nullptr,
            "CUOTA_RE_175_NUE", "TOTAL_LIN6_NUE"},
           {"DESC_DET_SIN_TIPO_NUE", "BASE_IMP_SIN_TIPO_NUE", "--", nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, "TOTAL_LIN4_NUE"},
           {"DESC_DET_TIPO_NV_NUE", "BASE_IMP_NV_NUE", nullptr, "TIPO_NV_NUE", "CUOTA_NV_NUE",
            "BASE_RE_NV_NUE", nullptr, "TIPO_RE_NV_NUE", "CUOTA_RE_NV_NUE", "TOTAL_LIN5_NUE"}}}},
        true};
    // The static table remains valid after the return.
    return d;
}

}  // namespace

// Nothing else needs setting up here.
clsLstDetallesRectificadas::clsLstDetallesRectificadas() : clsConstructorDetalles(definicion()) {}
