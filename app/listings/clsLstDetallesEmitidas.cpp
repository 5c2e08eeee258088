// What the issued book's detail listing lists: seven identifying cells, one part of five
// slots whose rates stand beside a non-zero base.
#include "app/listings/clsLstDetallesEmitidas.h"

namespace {

const DefinicionDetalle& definicion() {
    static const DefinicionDetalle d{
        LibroDetalle{clsLstDetallesEmitidas::strObjetoLinea, "SERIE", 50, 4, "   ",
                     {"SERIE"}},
        clsLstDetallesEmitidas::strConsulta,
        {{"ANULADA", "MARCA_ANUL", false},
         {"RECTIFICADA", "MARCA_RECT", false},
         {"SERIE", "SERIE", true},
         {"N_INICIO", "N_INICIO", true},
         {"N_FIN", "N_FIN", true},
         {"FECHA", "FECHA", true},
         {"MOTIVO_ANULACION", "MOTIVO_ANUL", true}},
        nullptr,
        // The surcharge line (TOTAL_LIN6) is listed before the line without rate
        // (TOTAL_LIN4).
        {{"booObtenerLineaDetalle",
          0,
          {{"DESC_DET_4", "BASE_IMP_4", "4%", nullptr, "CUOTA_4", "BASE_RE_05", "0,5%", nullptr,
            "CUOTA_RE_05", "TOTAL_LIN1"},
           {"DESC_DET_7", "BASE_IMP_7", "7%", nullptr, "CUOTA_7", "BASE_RE_1", "1%", nullptr,
            "CUOTA_RE_1", "TOTAL_LIN2"},
           {"DESC_DET_16", "BASE_IMP_16", "16%", nullptr, "CUOTA_16", "BASE_RE_4", "4%", nullptr,
            "CUOTA_RE_4", "TOTAL_LIN3"},
           {nullptr, nullptr, nullptr, nullptr, nullptr, "BASE_RE_175", "1,75%", nullptr,
            "CUOTA_RE_175", "TOTAL_LIN6"},
           {"DESC_DET_SIN_TIPO", "BASE_IMP_SIN_TIPO", "--", nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr, "TOTAL_LIN4"}}}},
        true};
    return d;
}

}  // namespace

clsLstDetallesEmitidas::clsLstDetallesEmitidas() : clsConstructorDetalles(definicion()) {}
