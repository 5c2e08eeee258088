// The validation chain of a rectification: each rule's message, order, box and focus target.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/calc/CalculosRectificacion.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/FuncGenerales.h"
#include "app/rectify/tests/rectificacion_fixture.h"

namespace {

// Runs the validation of a rectification over a table of cases and compares the messages shown,
// the box styles, the focus target and the result. A case holds only its differences from a common
// starting point, together with the answers for the questions it will meet. The test prepares a
// rectification by hand, writes the defaults and then the case's values into Datos, recalculates,
// and calls booValidar() with the answers queued. Writing the values before recalculating matters,
// because the rules also look at derived amounts.
struct Caso {
    const char* nombre;
    int tipo;
    // False validates as a modification, where the previous invoice's date is not checked.
    bool alta;
    int anio;
    // Property and text; the test turns the text into an amount when the property's type asks for
    // it.
    std::vector<std::pair<const char*, const char*>> valores;
    // Used up in the order in which the questions appear, so a case needs one for each question it
    // reaches.
    std::vector<ui::Answer> respuestas;
    std::vector<long> mensajes;  // ERR numbers, in order
    // Empty means that booValidar() itself set an empty name, which differs from leaving the
    // argument alone.
    const char* foco;
    bool valida;
};

// Every case starts from a kind-2 rectification dated in the year, of an invoice of the year
// before, 4 % base 100 before and 200 after.
const Caso kCasos[] = {
    {"Passes", 2, true, 2003, {}, {}, {}, "", true},
    {"BlankNIF", 2, true, 2003, {{"NIF", "  "}}, {}, {}, "", true},
    {"InvalidNIF", 2, true, 2003, {{"NIF", "12345678A"}}, {}, {20}, "NIF", false},
    {"DeclarantNIFOtherCase", 2, true, 2003, {{"NIF", " 12345678z "}}, {}, {21}, "NIF", false},
    {"DateOfOtherYear", 2, true, 2003, {{"FECHA", "15-04-2002"}}, {}, {3}, "FECHA", false},
    {"DateNotADate", 2, true, 2003, {{"FECHA", "31-02-2003"}}, {}, {3}, "FECHA", false},
    {"PreviousDateInTheYear", 2, true, 2003, {{"FECHA_ANT", "15-06-2003"}}, {}, {8}, "", false},
    {"PreviousDateLaterThanTheYear",
     2,
     true,
     2003,
     {{"FECHA_ANT", "15-06-2004"}},
     {},
     {8},
     "",
     false},
    // Before the selected year, whatever the year: not before a fixed year.
    {"PreviousDateOf2005In2010",
     2,
     true,
     2010,
     {{"FECHA", "31-12-2010"}, {"FECHA_ANT", "15-06-2005"}},
     {},
     {},
     "",
     true},
    // Two-digit years: 00-50 this century.
    {"TwoDigitPreviousDateOfTheYear",
     2,
     true,
     2010,
     {{"FECHA", "31-12-2010"}, {"FECHA_ANT", "5/3/10"}},
     {},
     {8},
     "",
     false},
    {"TwoDigitDateOfTheYear", 2, true, 2004, {{"FECHA", "5/3/04"}}, {}, {}, "", true},
    {"PreviousDateOf2004In2004",
     2,
     true,
     2004,
     {{"FECHA", "31-12-2004"}, {"FECHA_ANT", "15-06-2004"}},
     {},
     {8},
     "",
     false},
    {"PreviousDateNotCheckedOnModification",
     2,
     false,
     2003,
     {{"FECHA_ANT", "15-06-2004"}},
     {},
     {},
     "",
     true},
    {"PreviousDateNotCheckedForRappels",
     3,
     true,
     2003,
     {{"FECHA_ANT", "15-06-2004"}},
     {},
     {},
     "",
     true},
    {"RappelNeedsNoPreviousAmounts", 3, true, 2003, {{"BASE_IMP_4_ANT", "0"}}, {}, {}, "", true},
    {"NoPreviousAmounts", 2, true, 2003, {{"BASE_IMP_4_ANT", "0"}}, {}, {17}, "", false},
    {"NewSurchargeBasesOnlyDoNotCount",
     2,
     true,
     2003,
     {{"BASE_IMP_4_NUE", "0"}, {"BASE_RE_4_NUE", "5"}},
     {},
     {17},
     "",
     false},
    {"OppositeSignsNo",
     2,
     true,
     2003,
     {{"BASE_RE_05_NUE", "-50"}},
     {ui::No},
     {16},
     "BASE_RE_05_NUE",
     false},
    {"OppositeSignsYes", 2, true, 2003, {{"BASE_RE_05_NUE", "-50"}}, {ui::Yes}, {16}, "", true},
    {"ZeroBaseNeverOpposite",
     2,
     true,
     2003,
     {{"BASE_RE_1_NUE", "-50"}},
     {ui::No},
     {5},
     "BASE_RE_1_NUE",
     false},
    {"SurchargeEqualToBase", 2, true, 2003, {{"BASE_RE_05_NUE", "200"}}, {}, {}, "", true},
    {"BothSurchargesOf16AboveInBothPartsNo",
     2,
     true,
     2003,
     {{"BASE_IMP_16_ANT", "100"},
      {"BASE_RE_4_ANT", "60"},
      {"BASE_RE_175_ANT", "41"},
      {"BASE_IMP_16_NUE", "100"},
      {"BASE_RE_4_NUE", "60"},
      {"BASE_RE_175_NUE", "41"}},
     {ui::No},
     {15},
     "BASE_IMP_16_NUE",
     false},
    {"BothSurchargesOf16AboveBeforeNo",
     2,
     true,
     2003,
     {{"BASE_IMP_16_ANT", "100"}, {"BASE_RE_4_ANT", "60"}, {"BASE_RE_175_ANT", "41"}},
     {ui::No},
     {15},
     "BASE_IMP_16_ANT",
     false},
    {"ThreeQuestionsThenAFailure",
     2,
     true,
     2003,
     {{"BASE_IMP_4_NUE", "10"},
      {"BASE_RE_05_NUE", "-50"},
      {"BASE_IMP_16_NUE", "10"},
      {"BASE_RE_4_NUE", "6"},
      {"BASE_RE_175_NUE", "6"},
      {"BASE_IMP_NV_NUE", "100"}},
     {ui::Yes, ui::Yes, ui::Yes},
     {16, 5, 15, 7},
     "BASE_IMP_NV_NUE",
     false},
    {"NVBaseWithoutQuota",
     2,
     true,
     2003,
     {{"BASE_IMP_NV_ANT", "100"}},
     {},
     {7},
     "BASE_IMP_NV_ANT",
     false},
    {"NVSurchargeQuotaWithoutBase",
     2,
     true,
     2003,
     {{"BASE_IMP_NV_NUE", "100"}, {"CUOTA_NV_NUE", "7"}, {"CUOTA_RE_NV_NUE", "1"}},
     {},
     {7},
     "BASE_RE_NV_NUE",
     false},
    {"NVQuotaAboveBase",
     2,
     true,
     2003,
     {{"BASE_IMP_NV_ANT", "-10"}, {"CUOTA_NV_ANT", "-11"}},
     {},
     {18},
     "BASE_IMP_NV_ANT",
     false},
    {"NVQuotaEqualToBase",
     2,
     true,
     2003,
     {{"BASE_IMP_NV_ANT", "10"}, {"CUOTA_NV_ANT", "10"}},
     {},
     {},
     "",
     true},
    {"NothingChanges", 2, true, 2003, {{"BASE_IMP_4_NUE", "100"}}, {}, {19}, "", false},
    {"OnlyTheNVRateChanges",
     2,
     true,
     2003,
     {{"BASE_IMP_4_NUE", "100"},
      {"BASE_IMP_NV_ANT", "100"},
      {"CUOTA_NV_ANT", "7"},
      {"BASE_IMP_NV_NUE", "100"},
      {"CUOTA_NV_NUE", "16"}},
     {},
     {},
     "",
     true},
};

}  // namespace

class Validacion : public EntornoRectificacion, public ::testing::WithParamInterface<Caso> {};

TEST_P(Validacion, MessagesOrderBoxesAndFocus) {
    const Caso& c = GetParam();
    // Set before preparing, so that the record is built under the case's year.
    ejercicio(c.anio);
    auto r = aMano(c.tipo);
    ASSERT_TRUE(r->booPrepararRectificacion());
    // Changed only after preparing: a modification case is checked on a record built as new, and
    // no stored row is needed.
    r->booALTA = c.alta;
    r->strTitulo = "Rectificación";
    // The move from 100 to 200 gives the record both a previous amount and a change.
    // NothingChanges sets the new base back to 100 and so gets message 19.
    ponerImporte("BASE_IMP_4_ANT", "100");
    ponerImporte("BASE_IMP_4_NUE", "200");
    for (const auto& [p, v] : c.valores) {
        // Amounts have to be stored as Currency, while dates and NIFs stay as text, including
        // malformed ones such as "31-02-2003".
        if (objGestorObjetos->strTipoMemoria("RECTIFICADAS", p) == "CUR")
            ponerImporte(p, v);
        else
            poner(p, Variant(std::string(v)));
    }
    // Brings quotas and totals into line with the bases just written by hand.
    CalculosRectificacion(*datos_);
    // Forgets earlier boxes, so the comparison below sees only those of booValidar().
    cajas_->clear();
    for (ui::Answer a : c.respuestas) cajas_->answer(a);
    // A value no rule would set; it would show up in the last check if foco were never written.
    std::string foco = "<sin tocar>";
    // For example, surcharge bases of 60 and 41 add up to 101, over the 16 % base of 100, which
    // raises question 15; the answer No ends the validation as failed. A surcharge base of 200 on
    // a base of 200 raises nothing.
    EXPECT_EQ(r->booValidar(foco), c.valida);

    std::vector<std::string> esperados;
    for (long n : c.mensajes) esperados.push_back(strObtenerMensaje("ERR", n, "C"));
    // Comparing whole lists checks order and number at once. ThreeQuestionsThenAFailure answers
    // Yes to 16, 5 and 15 and is then stopped by 7, which asks nothing.
    EXPECT_EQ(cajas_->texts(), esperados);
    for (const auto& s : cajas_->shown()) {
        EXPECT_EQ(s.title, "Rectificación");
        // The buttons tell a question from a notice: a question carries the Question icon and
        // defaults to Yes, and a notice carries Information.
        bool pregunta = ui::buttonsOf(s.style) == ui::YesNo;
        EXPECT_EQ(ui::iconOf(s.style), pregunta ? ui::Question : ui::Information);
        if (pregunta) {
            EXPECT_EQ(ui::defaultAnswer(s.style), ui::Yes);
        }
    }
    EXPECT_EQ(foco, c.foco);
}

// The case name becomes part of the test's name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Reglas, Validacion, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });
