// Validation of the issued-invoice editor's save: each rule's message, order and focus.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/ctlTextBox.h"
#include "app/editors/tests/editor_fixture.h"

namespace {

struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> cajas;   // typed, box not left
    std::vector<ui::Answer> respuestas;
    std::vector<long> mensajes;                               // ERR numbers, in order
    const char* foco;                                         // "" = where it was
    bool guardada;
};

const Caso kCasos[] = {
    {"BlankNIFAccepted", {{"NIF", ""}}, {}, {}, "", true},
    {"InvalidNIF", {{"NIF", "12345678A"}}, {}, {20}, "NIF", false},
    {"DeclarantNIFInOtherCase", {{"NIF", " 12345678z "}}, {}, {21}, "NIF", false},
    {"LastBelowFirst", {{"N_FIN", "0"}}, {}, {2}, "", false},
    {"DateOfOtherYear", {{"FECHA", "15/04/2002"}}, {}, {3}, "FECHA", false},
    {"NoAmounts", {{"BASE_IMP_4", ""}}, {}, {4}, "", false},
    {"OppositeSignsNo", {{"BASE_RE_05", "-50"}}, {ui::No}, {16}, "BASE_RE_05", false},
    {"OppositeSignsYes", {{"BASE_RE_05", "-50"}}, {ui::Yes}, {16}, "", true},
    {"ZeroBaseNeverOppositeAsksERR5",
     {{"BASE_IMP_4", ""}, {"BASE_RE_05", "-50"}}, {ui::No}, {5}, "BASE_RE_05", false},
    {"SurchargeEqualToBasePasses", {{"BASE_RE_05", "100"}}, {}, {}, "", true},
    {"Pair1And3OppositeAskedOnce",
     {{"BASE_RE_05", "-1"}, {"BASE_IMP_16", "10"}, {"BASE_RE_4", "-1"}}, {ui::Yes}, {16}, "",
     true},
    {"BothSurchargesOf16Within", {{"BASE_IMP_16", "100"}, {"BASE_RE_4", "60"},
                                  {"BASE_RE_175", "40"}}, {}, {}, "", true},
    {"BothSurchargesOf16AboveNo", {{"BASE_IMP_16", "100"}, {"BASE_RE_4", "60"},
                                   {"BASE_RE_175", "41"}}, {ui::No}, {15}, "BASE_IMP_16",
     false},
    {"QuestionsOneAfterOther",
     {{"BASE_IMP_4", "10"}, {"BASE_RE_05", "-50"}, {"BASE_IMP_16", "10"},
      {"BASE_RE_4", "6"}, {"BASE_RE_175", "6"}},
     {ui::Yes, ui::Yes, ui::No}, {16, 5, 15}, "BASE_IMP_16", false},
    {"GroupedAtLimitSaved", {{"BASE_IMP_4", ""}, {"BASE_IMP_SIN_TIPO", "2253,80"},
                             {"N_FIN", "9"}}, {}, {}, "", true},
    {"GroupedAboveLimit", {{"BASE_IMP_4", ""}, {"BASE_IMP_SIN_TIPO", "2253,81"},
                           {"N_FIN", "9"}}, {}, {6}, "", false},
    {"GroupedNegativeTotal", {{"BASE_IMP_4", "-90000"}, {"N_FIN", "9"}}, {}, {}, "", true},
    {"SingleAboveLimit", {{"BASE_IMP_4", "90000"}}, {}, {}, "", true},
};

}  // namespace

class ValidacionEmitida : public EntornoEditor, public ::testing::WithParamInterface<Caso> {};

TEST_P(ValidacionEmitida, MessagesOrderFocusAndSave) {
    const Caso& c = GetParam();
    auto e = abrir(true, false);
    escribir(*e, "FECHA", "15/04/2003", false);
    escribir(*e, "BASE_IMP_4", "100", false);
    for (const auto& [p, v] : c.cajas) escribir(*e, p, v, false);
    caja(*e, "NOMBRE")->Enfocar();
    cajas_->clear();
    for (ui::Answer a : c.respuestas) cajas_->answer(a);
    e->Cmd_Click(1);

    std::vector<std::string> esperados;
    for (long n : c.mensajes) {
        std::string t = strObtenerMensaje("ERR", n, "C");
        if (n == 6) t = "El total de una factura agrupada no puede ser mayor que 2253,8 \u20ac.";
        esperados.push_back(t);
    }
    EXPECT_EQ(cajas_->texts(), esperados);
    for (const auto& s : cajas_->shown()) {
        EXPECT_EQ(s.title, "Nueva Factura Emitida");
        bool pregunta = (s.style & 7) == ui::YesNo;
        EXPECT_EQ(s.style & 0x70, pregunta ? ui::Question : ui::Information);
    }
    // A saved invoice leaves the editor on the next one, focus on its series.
    std::string foco = c.guardada ? "SERIE" : (*c.foco ? c.foco : "NOMBRE");
    EXPECT_EQ(propiedadConFoco(*e), foco);
    EXPECT_EQ(cuenta(), c.guardada ? 1 : 0);
    EXPECT_EQ(e->booAceptar, c.guardada);
}

INSTANTIATE_TEST_SUITE_P(Reglas, ValidacionEmitida, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });
