// Validation of the issued-invoice editor's save: each rule's message, order and focus.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "app/core/ctlTextBox.h"
#include "app/editors/tests/editor_fixture.h"

namespace {

// One save attempt. Each row states only how it departs from the valid invoice the test types
// first: dated 15/04/2003, with 100 in BASE_IMP_4.
struct Caso {
    const char* nombre;
    // Property and text, typed in this order after the valid values, so {"BASE_IMP_4", ""} takes
    // the 100 away again.
    std::vector<std::pair<const char*, const char*>> cajas;  // typed, box not left
    // One answer for each question expected. Messages that only inform, such as 20 or 3, take
    // none.
    std::vector<ui::Answer> respuestas;
    std::vector<long> mensajes;  // ERR numbers, in order
    // Used only when the save is refused; a saved invoice moves the focus by itself.
    const char* foco;            // "" = where it was
    bool guardada;
};

// Messages 5, 15 and 16 are questions: No stops the save at the box named, Yes goes on to the next
// rule. QuestionsOneAfterOther shows the order: 10 against -50 differs in sign (16), 50 is larger
// than 10 whatever the sign (5), and 6 + 6 = 12 exceeds 10 (15). One Yes settles a rule for all
// pairs, as Pair1And3OppositeAskedOnce checks. N_FIN 9 makes the invoice a grouped one, which
// brings in the limit; with a single number 90000 is saved.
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
     {{"BASE_IMP_4", ""}, {"BASE_RE_05", "-50"}},
     {ui::No},
     {5},
     "BASE_RE_05",
     false},
    {"SurchargeEqualToBasePasses", {{"BASE_RE_05", "100"}}, {}, {}, "", true},
    {"Pair1And3OppositeAskedOnce",
     {{"BASE_RE_05", "-1"}, {"BASE_IMP_16", "10"}, {"BASE_RE_4", "-1"}},
     {ui::Yes},
     {16},
     "",
     true},
    {"BothSurchargesOf16Within",
     {{"BASE_IMP_16", "100"}, {"BASE_RE_4", "60"}, {"BASE_RE_175", "40"}},
     {},
     {},
     "",
     true},
    {"BothSurchargesOf16AboveNo",
     {{"BASE_IMP_16", "100"}, {"BASE_RE_4", "60"}, {"BASE_RE_175", "41"}},
     {ui::No},
     {15},
     "BASE_IMP_16",
     false},
    {"QuestionsOneAfterOther",
     {{"BASE_IMP_4", "10"},
      {"BASE_RE_05", "-50"},
      {"BASE_IMP_16", "10"},
      {"BASE_RE_4", "6"},
      {"BASE_RE_175", "6"}},
     {ui::Yes, ui::Yes, ui::No},
     {16, 5, 15},
     "BASE_IMP_16",
     false},
    {"GroupedAtLimitSaved",
     {{"BASE_IMP_4", ""}, {"BASE_IMP_SIN_TIPO", "2253,80"}, {"N_FIN", "9"}},
     {},
     {},
     "",
     true},
    {"GroupedAboveLimit",
     {{"BASE_IMP_4", ""}, {"BASE_IMP_SIN_TIPO", "2253,81"}, {"N_FIN", "9"}},
     {},
     {6},
     "",
     false},
    {"GroupedNegativeTotal", {{"BASE_IMP_4", "-90000"}, {"N_FIN", "9"}}, {}, {}, "", true},
    {"SingleAboveLimit", {{"BASE_IMP_4", "90000"}}, {}, {}, "", true},
    // Dates that do not exist, and the last day that does.
    {"ThirtyFirstOfFebruary", {{"FECHA", "31/02/2003"}}, {}, {3}, "FECHA", false},
    {"TwentyNinthOfFebruaryNotLeap", {{"FECHA", "29/02/2003"}}, {}, {3}, "FECHA", false},
    {"TwentyEighthOfFebruarySaved", {{"FECHA", "28/02/2003"}}, {}, {}, "", true},
    // A negative base with a positive surcharge is of opposite signs too.
    {"NegativeBasePositiveSurchargeNo",
     {{"BASE_IMP_4", "-100"}, {"BASE_RE_05", "50"}},
     {ui::No},
     {16},
     "BASE_RE_05",
     false},
    // Every pair is examined, each focusing its own surcharge base.
    {"Pair7And1OppositeNo",
     {{"BASE_IMP_7", "10"}, {"BASE_RE_1", "-5"}},
     {ui::No},
     {16},
     "BASE_RE_1",
     false},
    {"Pair7And1SurchargeAboveNo",
     {{"BASE_IMP_7", "10"}, {"BASE_RE_1", "11"}},
     {ui::No},
     {5},
     "BASE_RE_1",
     false},
    {"Pair16And4SurchargeAboveNo",
     {{"BASE_IMP_16", "10"}, {"BASE_RE_4", "11"}},
     {ui::No},
     {5},
     "BASE_RE_4",
     false},
    {"Pair16And175OppositeNo",
     {{"BASE_IMP_16", "10"}, {"BASE_RE_175", "-1"}},
     {ui::No},
     {16},
     "BASE_RE_175",
     false},
    {"Pair16And175SurchargeAboveNo",
     {{"BASE_IMP_16", "10"}, {"BASE_RE_175", "11"}},
     {ui::No},
     {5},
     "BASE_RE_175",
     false},
    // Invoice numbers start at 1.
    {"FirstNumberZero", {{"N_INICIO", "0"}}, {}, {30}, "", false},
    {"BothNumbersZero", {{"N_INICIO", "0"}, {"N_FIN", "0"}}, {}, {30}, "", false},
};

// The catalogue's Spanish texts, written out: a wrong number or a changed text shows.
const std::map<long, std::string> kTextos = {
    {2, "El número final no puede ser menor que el número inicial."},
    {3, "La fecha no es correcta o no pertenece al ejercicio seleccionado."},
    {4, "La factura no tiene ningún importe."},
    {5,
     "La base del recargo de equivalencia es mayor que la base imponible "
     "correspondiente. ¿Desea continuar?"},
    {6, "El total de una factura agrupada no puede ser mayor que 2253,8 \u20ac."},
    {15,
     "Las bases del recargo de equivalencia al 4% y al 1,75% superan juntas la base "
     "imponible al 16%. ¿Desea continuar?"},
    {16,
     "Una base y su importe asociado (base del recargo de equivalencia o cuota N.V.) tienen "
     "distinto signo. ¿Desea continuar?"},
    {20, "El N.I.F. introducido no es correcto."},
    {21, "El N.I.F. de la factura no puede ser el del declarante."},
    {30, "La factura no tiene un código o un número válido. No se ha guardado."},
};

// A failing case is named, not dumped as bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

}  // namespace

// The environment is set up anew for each row, so no row sees an invoice saved by another.
class ValidacionEmitida : public EntornoEditor, public ::testing::WithParamInterface<Caso> {};

// Fills a valid invoice, applies the row's changes, saves, and then compares the messages, the
// focus, the stored rows and the accepted flag.
TEST_P(ValidacionEmitida, MessagesOrderFocusAndSave) {
    const Caso& c = GetParam();
    auto e = abrir(true, false);
    // The valid values go in before the row's own, which may overwrite them.
    escribir(*e, "FECHA", "15/04/2003", false);
    escribir(*e, "BASE_IMP_4", "100", false);
    for (const auto& [p, v] : c.cajas) escribir(*e, p, v, false);
    // Puts the focus on a box that no row types in. A rule that moves no focus must leave it here,
    // which is what an empty foco expects.
    caja(*e, "NOMBRE")->Enfocar();
    // Drops whatever was shown while the boxes were being filled, so that only the messages of the
    // save are compared.
    cajas_->clear();
    // The answers must be waiting before the click, because the questions come up while it runs.
    for (ui::Answer a : c.respuestas) cajas_->answer(a);
    e->Cmd_Click(1);

    std::vector<std::string> esperados;
    // at() throws for a number without a text, so a row with a new message needs its entry in
    // kTextos as well.
    for (long n : c.mensajes) esperados.push_back(kTextos.at(n));
    // Comparing the whole lists catches a missing, repeated or extra message as well as a wrong
    // order.
    EXPECT_EQ(cajas_->texts(), esperados);
    for (const auto& s : cajas_->shown()) {
        EXPECT_EQ(s.title, "Nueva Factura Emitida");
        // The low three bits of the style hold the buttons and the 0x70 bits the icon. A question
        // must show Yes and No with the question icon, and anything else the information icon.
        bool pregunta = (s.style & 7) == ui::YesNo;
        EXPECT_EQ(s.style & 0x70, pregunta ? ui::Question : ui::Information);
    }
    // A saved invoice leaves the editor on the next one, focus on its series.
    std::string foco = c.guardada ? "SERIE" : (*c.foco ? c.foco : "NOMBRE");
    EXPECT_EQ(propiedadConFoco(*e), foco);
    // A refused save must leave no row behind, even after some questions were answered Yes.
    EXPECT_EQ(cuenta(), c.guardada ? 1 : 0);
    EXPECT_EQ(e->booAceptar, c.guardada);
}

// The row's name becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Reglas, ValidacionEmitida, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });
