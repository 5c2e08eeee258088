// Validation of the received-invoice editor's save: each rule's message, order and focus, as a
// table over a valid invoice (a date of the year and a deductible 4 % base).
#include <gtest/gtest.h>

#include <QLocale>

#include <map>
#include <ostream>
#include <utility>
#include <vector>

#include "app/core/ctlTextBox.h"
#include "app/editors/F_RECIB_NUEVA.h"
#include "app/editors/tests/editor_fixture.h"

namespace {

// A row lists its changes to the valid invoice and what the save should then do. The box names
// carry their part, DED_ or NO_DED_, and the rules look at both parts in one save.
struct Caso {
    const char* nombre;
    // Typed in order over the valid values: an empty text removes the 100 of DED_BASE_IMP_4, which
    // the grouped rows need to reach an exact total.
    std::vector<std::pair<const char*, const char*>> cajas;  // typed, box not left
    // Taken in order by the questions 16, 5 and 15. Messages 7 and 18 inform and stop, so they
    // have no answer here.
    std::vector<ui::Answer> respuestas;
    std::vector<long> mensajes;  // ERR numbers, in order
    // Messages 7 and 18 send the focus to the base of the N.V. line, whether the base or the quota
    // is the one missing.
    const char* foco;            // "" = where it was
    bool guardada;
};

// ChainOfYesThenNVFailure walks the whole order: 10 and -20 differ in sign (16), 20 is larger than
// 10 (5), 6 + 5 = 11 exceeds 10 (15), and the N.V. base of 10 has no quota (7). A quota may equal
// its base, 10 with 10, but 10,01 gives 18. In the grouped rows N_FIN 2 brings in the limit, and
// 2000 + 253,81 = 2253,81 passes it by a cent though neither part does alone.
const Caso kCasos[] = {
    {"BlankNIFAccepted", {{"NIF", ""}}, {}, {}, "", true},
    {"InvalidNIF", {{"NIF", "12345678A"}}, {}, {20}, "NIF", false},
    {"DeclarantNIFInOtherCaseWithBlanks", {{"NIF", " 12345678z "}}, {}, {21}, "NIF", false},
    {"LastBelowFirst", {{"N_FIN", "0"}}, {}, {2}, "", false},
    {"DateOfOtherYear", {{"FECHA", "15/04/2002"}}, {}, {3}, "FECHA", false},
    {"DateNotInTheCalendar", {{"FECHA", "31/02/2003"}}, {}, {3}, "FECHA", false},
    {"NoAmounts", {{"DED_BASE_IMP_4", ""}}, {}, {4}, "", false},
    // A typed N.V. quota is an amount, but its base is missing.
    {"OnlyAnNVQuota",
     {{"DED_BASE_IMP_4", ""}, {"DED_CUOTA_NV", "5"}},
     {},
     {7},
     "DED_BASE_IMP_NV",
     false},
    {"OppositeSignsNo",
     {{"NO_DED_BASE_IMP_4", "-100"}, {"NO_DED_BASE_RE_05", "50"}},
     {ui::No},
     {16},
     "NO_DED_BASE_RE_05",
     false},
    {"NegativeBaseWithZeroSurchargePasses", {{"NO_DED_BASE_IMP_4", "-100"}}, {}, {}, "", true},
    {"OppositeButEqualAbsoluteYes",
     {{"NO_DED_BASE_IMP_4", "100"}, {"NO_DED_BASE_RE_05", "-100"}},
     {ui::Yes},
     {16},
     "",
     true},
    {"OppositeNVQuotaNo",
     {{"DED_BASE_IMP_NV", "10"}, {"DED_CUOTA_NV", "-1"}},
     {ui::No},
     {16},
     "DED_CUOTA_NV",
     false},
    {"SurchargeAbove7No",
     {{"NO_DED_BASE_IMP_7", "10"}, {"NO_DED_BASE_RE_1", "11"}},
     {ui::No},
     {5},
     "NO_DED_BASE_RE_1",
     false},
    // The 16 % base is left to the 1.75 % rule, which names the base.
    {"SurchargeAbove16IsThe175Rule",
     {{"NO_DED_BASE_IMP_16", "10"}, {"NO_DED_BASE_RE_4", "11"}},
     {ui::No},
     {15},
     "NO_DED_BASE_IMP_16",
     false},
    {"BothSurchargesOf16Within",
     {{"NO_DED_BASE_IMP_16", "100"}, {"NO_DED_BASE_RE_4", "60"}, {"NO_DED_BASE_RE_175", "40"}},
     {},
     {},
     "",
     true},
    {"BothSurchargesOf16AboveNo",
     {{"NO_DED_BASE_IMP_16", "100"}, {"NO_DED_BASE_RE_4", "60"}, {"NO_DED_BASE_RE_175", "40,01"}},
     {ui::No},
     {15},
     "NO_DED_BASE_IMP_16",
     false},
    // Three Yes answers, then an information failure still stops the save.
    {"ChainOfYesThenNVFailure",
     {{"NO_DED_BASE_IMP_4", "10"},
      {"NO_DED_BASE_RE_05", "-20"},
      {"NO_DED_BASE_IMP_16", "10"},
      {"NO_DED_BASE_RE_4", "6"},
      {"NO_DED_BASE_RE_175", "5"},
      {"DED_BASE_IMP_NV", "10"}},
     {ui::Yes, ui::Yes, ui::Yes},
     {16, 5, 15, 7},
     "DED_BASE_IMP_NV",
     false},
    {"SurchargeNVWithoutQuota",
     {{"NO_DED_BASE_RE_NV", "10"}},
     {ui::Yes},
     {5, 7},
     "NO_DED_BASE_RE_NV",
     false},
    {"NVQuotaWithoutBase", {{"NO_DED_CUOTA_NV", "5"}}, {}, {7}, "NO_DED_BASE_IMP_NV", false},
    {"NVQuotaEqualToBasePasses",
     {{"DED_BASE_IMP_NV", "10"}, {"DED_CUOTA_NV", "10"}},
     {},
     {},
     "",
     true},
    {"NVQuotaAboveBase",
     {{"DED_BASE_IMP_NV", "10"}, {"DED_CUOTA_NV", "10,01"}},
     {},
     {18},
     "DED_BASE_IMP_NV",
     false},
    {"SurchargeNVQuotaAboveBase",
     {{"NO_DED_BASE_IMP_NV", "20"},
      {"NO_DED_CUOTA_NV", "1"},
      {"NO_DED_BASE_RE_NV", "10"},
      {"NO_DED_CUOTA_RE_NV", "11"}},
     {},
     {18},
     "NO_DED_BASE_RE_NV",
     false},
    // The grouped limit: both parts' totals summed, with their signs.
    {"GroupedAtTheLimit",
     {{"N_FIN", "2"}, {"DED_BASE_IMP_4", ""}, {"DED_BASE_IMP_SIN_TIPO", "2253,80"}},
     {},
     {},
     "",
     true},
    {"GroupedAboveTheLimit",
     {{"N_FIN", "2"}, {"DED_BASE_IMP_4", ""}, {"DED_BASE_IMP_SIN_TIPO", "2253,81"}},
     {},
     {6},
     "",
     false},
    {"GroupedPartsTogetherAboveTheLimit",
     {{"N_FIN", "2"},
      {"DED_BASE_IMP_4", ""},
      {"DED_BASE_IMP_SIN_TIPO", "2000"},
      {"NO_DED_BASE_IMP_SIN_TIPO", "253,81"}},
     {},
     {6},
     "",
     false},
    {"GroupedNegativeTotalPasses",
     {{"N_FIN", "2"}, {"DED_BASE_IMP_4", ""}, {"DED_BASE_IMP_SIN_TIPO", "-9000"}},
     {},
     {},
     "",
     true},
    {"SingleInvoiceAboveTheLimitPasses",
     {{"DED_BASE_IMP_4", ""}, {"DED_BASE_IMP_SIN_TIPO", "9000"}},
     {},
     {},
     "",
     true},
};

// The catalogue's Spanish texts, written out: a wrong number or a changed text shows. The
// limit reads the same whatever the machine's locale.
const std::map<long, std::string> kTextos = {
    {2, "El número final no puede ser menor que el número inicial."},
    {3, "La fecha no es correcta o no pertenece al ejercicio seleccionado."},
    {4, "La factura no tiene ningún importe."},
    {5,
     "La base del recargo de equivalencia es mayor que la base imponible "
     "correspondiente. ¿Desea continuar?"},
    {6, "El total de una factura agrupada no puede ser mayor que 2253,8 \u20ac."},
    {7, "En la línea N.V., la base y la cuota deben tener importe las dos, o ninguna."},
    {15,
     "Las bases del recargo de equivalencia al 4% y al 1,75% superan juntas la base "
     "imponible al 16%. ¿Desea continuar?"},
    {16,
     "Una base y su importe asociado (base del recargo de equivalencia o cuota N.V.) tienen "
     "distinto signo. ¿Desea continuar?"},
    {18, "En la línea N.V., la cuota no puede ser mayor que la base."},
    {20, "El N.I.F. introducido no es correcto."},
    {21, "El N.I.F. de la factura no puede ser el del declarante."},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso;
// otherwise a failing row is printed as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

}  // namespace

// Adapts the shared environment to received invoices and runs each row under a locale whose
// decimal mark is not the one the editor uses.
class ValidacionRecibida : public EntornoEditor, public ::testing::WithParamInterface<Caso> {
protected:
    // The base goes first, so that its own set-up cannot replace the record type chosen here.
    void SetUp() override {
        EntornoEditor::SetUp();
        tipo_ = "RECIBIDAS";
        // United States English writes decimals with a point, while the rows type 2253,80 and
        // message 6 must read 2253,8. Code that followed the default locale would fail here.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // The default locale belongs to the whole process, so it is put back to C before other tests
    // run.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        EntornoEditor::TearDown();
    }
    // COUNT gives one row even for an empty table, so the first field can be read without checking
    // for the end.
    long cuenta() {
        auto rs = escritura_->openRecordset("SELECT COUNT(*) AS N FROM RECIBIDAS");
        return std::stol(rs.field(0).text);
    }
};

// Runs one row from a new editor through the save, then checks what the user was told and what was
// stored.
TEST_P(ValidacionRecibida, MessagesOrderFocusAndSave) {
    const Caso& c = GetParam();
    auto e = std::make_unique<F_RECIB_NUEVA>();
    // The data and the new-invoice mode are in place before the window is shown.
    e->Datos = datos_;
    e->booALTA = true;
    e->show();
    escribir(*e, "FECHA", "15/04/2003", false);
    escribir(*e, "DED_BASE_IMP_4", "100", false);
    // Comes after the two valid values so that the row has the last word on any box.
    for (const auto& [p, v] : c.cajas) escribir(*e, p, v, false);
    // NOMBRE is not typed in by any row, so finding the focus here after a refused save means the
    // rule did not move it.
    caja(*e, "NOMBRE")->Enfocar();
    // Messages from filling the boxes are not part of the save and would spoil the comparison
    // below.
    cajas_->clear();
    // Queued before the save starts, since each question needs its answer as it appears.
    for (ui::Answer a : c.respuestas) cajas_->answer(a);
    e->Cmd_Click(1);

    std::vector<std::string> esperados;
    // A number without an entry in kTextos throws here instead of passing unnoticed.
    for (long n : c.mensajes) esperados.push_back(kTextos.at(n));
    EXPECT_EQ(cajas_->texts(), esperados);
    for (const auto& s : cajas_->shown()) {
        EXPECT_EQ(s.title, "Nueva Factura Recibida");
        // Buttons and icon share the style value: the mask 7 picks out the buttons, 0x70 the icon.
        bool pregunta = (s.style & 7) == ui::YesNo;
        EXPECT_EQ(s.style & 0x70, pregunta ? ui::Question : ui::Information);
    }
    // A saved invoice leaves the editor on the next one, focus on its date.
    std::string foco = c.guardada ? "FECHA" : (*c.foco ? c.foco : "NOMBRE");
    // After a save the editor is already on the next invoice, so the row's foco is not looked at.
    EXPECT_EQ(propiedadConFoco(*e), foco);
    // Checks the table itself, so an invoice written before a later rule refused it would show.
    EXPECT_EQ(cuenta(), c.guardada ? 1 : 0);
    EXPECT_EQ(e->booAceptar, c.guardada);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// different.
INSTANTIATE_TEST_SUITE_P(Reglas, ValidacionRecibida, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });
