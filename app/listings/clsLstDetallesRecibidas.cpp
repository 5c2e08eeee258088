// What the received book's detail listing lists: six identifying cells, the part's label
// on every slot line, a deductible part of five slots and a non-deductible one of six whose
// rate texts depend on the slot alone.
#include "app/listings/clsLstDetallesRecibidas.h"

namespace {

// Holds the fixed description of the received book's detail listing and hands it to
// clsConstructorDetalles, which does the building and printing. The data flows one way:
// definicion() makes the table on its first call, and the constructor passes a reference to it to
// the base class. Changing a slot here changes what is listed without any change of logic.
const DefinicionDetalle& definicion() {
    // Entries are matched by position and nearly all are plain texts, so two swapped names still
    // compile and only show up as wrong cells. In a slot the third place holds a fixed rate text
    // and the fourth the name of a field that gives the rate; the slots ending in NV fill the
    // fourth and leave the third null.
    static const DefinicionDetalle d{
        LibroDetalle{clsLstDetallesRecibidas::strObjetoLinea, "SERIE", 39, 8, "  ",
                     {"SERIE"}},
        clsLstDetallesRecibidas::strConsulta,
        {{"ANULADA", "MARCA_ANUL", false},
         {"SERIE", "SERIE", true},
         {"N_INICIO", "N_INICIO", true},
         {"N_FIN", "N_FIN", true},
         {"FECHA", "FECHA", true},
         {"MOTIVO_ANULACION", "MOTIVO_ANUL", true}},
        "TIPO_DETALLE",
        {{"booObtenerLineaDetalleDED",
          13,
          {{"DED_DESC_DET_4", "DED_BASE_IMP_4", "4%", nullptr, "DED_CUOTA_4", nullptr, nullptr,
            nullptr, nullptr, "DED_TOTAL_LIN1"},
           {"DED_DESC_DET_7", "DED_BASE_IMP_7", "7%", nullptr, "DED_CUOTA_7", nullptr, nullptr,
            nullptr, nullptr, "DED_TOTAL_LIN2"},
           {"DED_DESC_DET_16", "DED_BASE_IMP_16", "16%", nullptr, "DED_CUOTA_16", nullptr, nullptr,
            nullptr, nullptr, "DED_TOTAL_LIN3"},
           {"DED_DESC_DET_SIN_TIPO", "DED_BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr,
            nullptr, nullptr, nullptr, "DED_TOTAL_LIN4"},
           {"DED_DESC_DET_NV", "DED_BASE_IMP_NV", nullptr, "DED_TIPO_NV", "DED_CUOTA_NV", nullptr,
            nullptr, nullptr, nullptr, "DED_TOTAL_LIN5"}}},
         {"booObtenerLineaDetalleNODED",
          12,
          {{"NO_DED_DESC_DET_4", "NO_DED_BASE_IMP_4", "4%", nullptr, "NO_DED_CUOTA_4",
            "NO_DED_BASE_RE_05", "0,5%", nullptr, "NO_DED_CUOTA_RE_05", "NO_DED_TOTAL_LIN1"},
           {"NO_DED_DESC_DET_7", "NO_DED_BASE_IMP_7", "7%", nullptr, "NO_DED_CUOTA_7",
            "NO_DED_BASE_RE_1", "1%", nullptr, "NO_DED_CUOTA_RE_1", "NO_DED_TOTAL_LIN2"},
           {"NO_DED_DESC_DET_16", "NO_DED_BASE_IMP_16", "16%", nullptr, "NO_DED_CUOTA_16",
            "NO_DED_BASE_RE_4", "4%", nullptr, "NO_DED_CUOTA_RE_4", "NO_DED_TOTAL_LIN3"},
           {nullptr, nullptr, nullptr, nullptr, nullptr, "NO_DED_BASE_RE_175", "1,75%", nullptr,
            "NO_DED_CUOTA_RE_175", "NO_DED_TOTAL_LIN6"},
           {"NO_DED_DESC_DET_SIN_TIPO", "NO_DED_BASE_IMP_SIN_TIPO", "--", nullptr, nullptr,
            nullptr, nullptr, nullptr, nullptr, "NO_DED_TOTAL_LIN4"},
           {"NO_DED_DESC_DET_NV", "NO_DED_BASE_IMP_NV", nullptr, "NO_DED_TIPO_NV",
            "NO_DED_CUOTA_NV", "NO_DED_BASE_RE_NV", nullptr, "NO_DED_TIPO_RE_NV",
            "NO_DED_CUOTA_RE_NV", "NO_DED_TOTAL_LIN5"}}}},
        false};
    // Being static, the table outlives every listing object, so the reference stays valid for as
    // long as the program runs.
    return d;
}

}  // namespace

// Objects of this class share the one table, which must therefore stay const.
clsLstDetallesRecibidas::clsLstDetallesRecibidas() : clsConstructorDetalles(definicion()) {}
