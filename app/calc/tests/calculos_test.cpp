// The invoice arithmetic: the two rounding functions and the part computation of issued and
// received invoices, on the record types of the repo's local database.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/calc/Calculos.h"
#include "app/core/VELNO_MAIN.h"
#include "components/tests/bd_prueba.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace fs = std::filesystem;

namespace {

// The parse result is dereferenced without a test, so each literal must be a well-formed amount.
Currency cur(const char* texto) { return *Currency::parse(texto); }

// The object manager loaded from a local database built from the repo's SQL, once.
class Calculos : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder.
        carpeta_ = fs::temp_directory_path() / ("kestro_calc_" + std::to_string(getpid()));
        fs::create_directories(carpeta_);
        std::string ruta = (carpeta_ / "ZORP_BDL.MDB").string();
        // A database left by an earlier run under the same id must not be reused.
        fs::remove(ruta);
        prueba::crearBDDesdeDatos(ruta, "local");
        auto local = std::make_shared<clsInterfazAlmacDAO36>();
        // A failed ASSERT leaves the setup here, before the manager is loaded from a database that
        // did not open.
        ASSERT_TRUE(local->booConectar(ruta, false, true));
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        ASSERT_TRUE(objGestorObjetos->booCargarGestorObjetos(*local));
    }
    static void TearDownTestSuite() {
        objGestorObjetos.reset();
        fs::remove_all(carpeta_);
    }

    // Datos with one fresh instance of the record type.
    CollectionPtr datosCon(const std::string& objeto) {
        auto datos = Collection::create();
        auto inst = Collection::create();
        objGestorObjetos->booCrearObjeto(objeto, *inst);
        datos->Add(inst, objeto);
        return datos;
    }
    // Writes through the object manager, under the same key that the calculations use to find the
    // record in Datos.
    void poner(Collection& datos, const std::string& objeto, const std::string& prop,
               const char* valor) {
        objGestorObjetos->AsignarValor(objeto, prop, Variant(cur(valor)),
                                       *datos.Item(objeto).toCollection());
    }
    Currency valor(Collection& datos, const std::string& objeto, const std::string& prop) {
        // A value that no test expects: a read that leaves the variable alone then fails the
        // comparison instead of passing for a zero.
        Currency c = Currency::fromRaw(-123456789);
        objGestorObjetos->RecuperarValor(objeto, prop, c, *datos.Item(objeto).toCollection());
        return c;
    }
    // Compares only the properties listed and prints the name of the one that differs, so a long
    // table of expectations can be traced to its row.
    void esperar(Collection& datos, const std::string& objeto,
                 const std::vector<std::pair<std::string, const char*>>& esperados) {
        for (const auto& [prop, v] : esperados)
            EXPECT_EQ(valor(datos, objeto, prop), cur(v)) << prop << " = " << v;
    }

    static fs::path carpeta_;
    // Takes the place of the real message boxes while a test runs and records them, so a failed
    // step can be counted instead of waiting for a user.
    ui::ScriptedMessageBoxes cajas_;
};
fs::path Calculos::carpeta_;

// Amounts are kept as text so that a failing case prints as it is written in the table.
struct Caso {
    const char* a;
    const char* b;
    const char* esperado;
};

TEST(CurCuota, RoundsOnceHalfAwayFromZero) {
    // Base times rate over 100, rounded once to cents: 10.03 at 16 is 1.6048 and gives 1.60, 10.04
    // is 1.6064 and gives 1.61, 0.50 at 7 is 0.035 and gives 0.04. The 2.99 case shows why once
    // matters: 0.01495 gives 0.01, while passing through 0.0150 would give 0.02. Likewise 2.57 at
    // 1.75 is 0.044975, which must not become 0.0450 and then 0.05.
    const Caso casos[] = {
        {"100.00", "16", "16.00"},
        {"10.03", "16", "1.60"},
        {"10.04", "16", "1.61"},
        {"-10.04", "16", "-1.61"},
        {"0.50", "7", "0.04"},
        {"-0.50", "7", "-0.04"},
        {"1.00", "0.5", "0.01"},
        {"3.00", "1.75", "0.05"},
        {"0.03", "16", "0.00"},
        // Exactly on the amount: no second rounding through four decimals.
        {"2.99", "0.5", "0.01"},
        {"2.57", "1.75", "0.04"},
        {"-2.57", "1.75", "-0.04"},
        {"0", "16", "0"},
        {"100", "0", "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(curCuota(cur(c.a), cur(c.b)), cur(c.esperado)) << c.a << " at " << c.b;
}

TEST(CurCuota, OverflowGivesZeroWithoutABox) {
    ui::ScriptedMessageBoxes cajas;
    // Sixteen per cent of this base would fit, but the product of base and rate passes 64 bits
    // before the division. The expected answer is a quiet zero, not a wrapped amount.
    EXPECT_EQ(curCuota(Currency::fromRaw(INT64_MAX / 2), cur("16")), Currency());
    EXPECT_TRUE(cajas.shown().empty());
}

TEST(CurPorcentaje, RateOfAQuota) {
    // The operands are base, then quota: 10 on 300 is 3.33, 2 on 3 is 66.67, and 14 on -200 keeps
    // its sign as -7.00. A zero base gives 0 whatever the quota, so nothing is divided by zero.
    const Caso casos[] = {
        {"100.00", "7.00", "7.00"},   {"300.00", "10.00", "3.33"},
        {"3.00", "2.00", "66.67"},    {"-200.00", "14.00", "-7.00"},
        {"50.00", "50.00", "100.00"}, {"0", "0", "0"},
        {"0", "5.00", "0"},           {"200.00", "12.00", "6.00"},
    };
    ui::ScriptedMessageBoxes cajas;
    for (const auto& c : casos)
        EXPECT_EQ(curPorcentaje(cur(c.a), cur(c.b)), cur(c.esperado)) << c.a << ", " << c.b;
    EXPECT_TRUE(cajas.shown().empty());
}

TEST_F(Calculos, IssuedInvoiceOfTheExample) {
    auto datos = datosCon("EMITIDAS");
    const std::vector<std::pair<std::string, const char*>> tecleados = {
        {"BASE_IMP_4", "100.00"},
        {"BASE_IMP_7", "0.50"},
        {"BASE_IMP_16", "10.04"},
        {"BASE_IMP_SIN_TIPO", "20.00"},
        {"BASE_RE_05", "0"},
        {"BASE_RE_1", "0.50"},
        {"BASE_RE_4", "10.04"},
        {"BASE_RE_175", "100.00"},
        // Quotas typed by hand are replaced.
        {"CUOTA_4", "99.99"},
        {"TOTAL", "1"}};
    for (const auto& [p, v] : tecleados) poner(*datos, "EMITIDAS", p, v);
    CalculosEmitida(*datos);
    const std::vector<std::pair<std::string, const char*>> esperados = {
        {"TOTAL_BASES_IMP", "130.54"},
        {"CUOTA_4", "4.00"},
        {"CUOTA_7", "0.04"},
        {"CUOTA_16", "1.61"},
        {"TOTAL_CUOTAS", "5.65"},
        {"CUOTA_RE_05", "0.00"},
        {"CUOTA_RE_1", "0.01"},
        {"CUOTA_RE_4", "0.40"},
        {"CUOTA_RE_175", "1.75"},
        {"TOTAL_CUOTAS_RE", "2.16"},
        {"TOTAL_LIN1", "104.00"},
        {"TOTAL_LIN2", "0.55"},
        {"TOTAL_LIN3", "12.05"},
        {"TOTAL_LIN4", "20.00"},
        {"TOTAL_LIN6", "1.75"},
        {"TOTAL", "138.35"},
        // The typed amounts stay as typed.
        {"BASE_IMP_7", "0.50"},
        {"BASE_RE_175", "100.00"}};
    esperar(*datos, "EMITIDAS", esperados);
    EXPECT_TRUE(cajas_.shown().empty());
    // A second run leaves every value as the first left it.
    CalculosEmitida(*datos);
    // The second run started from a record full of results, so a total that added to its old value
    // instead of starting again would show here.
    esperar(*datos, "EMITIDAS", esperados);
}

TEST_F(Calculos, AllZeroInvoiceGivesZerosAndNoBox) {
    auto emitida = datosCon("EMITIDAS");
    CalculosEmitida(*emitida);
    esperar(*emitida, "EMITIDAS", {{"TOTAL", "0"}, {"TOTAL_CUOTAS_RE", "0"}, {"CUOTA_4", "0"}});
    auto recibida = datosCon("RECIBIDAS");
    CalculosRecibida(*recibida);
    // The rates are derived by dividing by a base. With every base at 0 they must come out as 0,
    // without a division error and its box.
    esperar(*recibida, "RECIBIDAS",
            {{"DED_TOTAL", "0"},
             {"DED_TIPO_NV", "0"},
             {"NO_DED_TIPO_NV", "0"},
             {"NO_DED_TIPO_RE_NV", "0"},
             {"NO_DED_TOTAL", "0"}});
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(Calculos, ReceivedPartsDeductibleIgnoresSurcharges) {
    auto datos = datosCon("RECIBIDAS");
    // Both parts get the same bases, so what differs between their results comes from the
    // surcharges typed below for the non-deductible part only.
    for (const char* pre : {"DED_", "NO_DED_"}) {
        std::string p = pre;
        poner(*datos, "RECIBIDAS", p + "BASE_IMP_4", "100.00");
        poner(*datos, "RECIBIDAS", p + "BASE_IMP_7", "0.50");
        poner(*datos, "RECIBIDAS", p + "BASE_IMP_16", "10.04");
        poner(*datos, "RECIBIDAS", p + "BASE_IMP_SIN_TIPO", "20.00");
    }
    poner(*datos, "RECIBIDAS", "NO_DED_BASE_RE_1", "0.50");
    poner(*datos, "RECIBIDAS", "NO_DED_BASE_RE_4", "10.04");
    poner(*datos, "RECIBIDAS", "NO_DED_BASE_RE_175", "100.00");
    CalculosRecibida(*datos);
    // The deductible total is 130.54 + 5.65 = 136.19; the other part adds 2.16 of surcharges and
    // reaches 138.35. The same gap shows by line: 0.54 against 0.55 in the second and 11.65
    // against 12.05 in the third.
    esperar(*datos, "RECIBIDAS",
            {{"DED_TOTAL_BASES_IMP", "130.54"},
             {"DED_CUOTA_4", "4.00"},
             {"DED_CUOTA_7", "0.04"},
             {"DED_CUOTA_16", "1.61"},
             {"DED_TOTAL_CUOTAS", "5.65"},
             {"DED_TIPO_NV", "0.00"},
             {"DED_TOTAL_LIN1", "104.00"},
             {"DED_TOTAL_LIN2", "0.54"},
             {"DED_TOTAL_LIN3", "11.65"},
             {"DED_TOTAL_LIN4", "20.00"},
             {"DED_TOTAL_LIN5", "0.00"},
             {"DED_TOTAL", "136.19"},
             {"NO_DED_TOTAL_BASES_IMP", "130.54"},
             {"NO_DED_TOTAL_CUOTAS", "5.65"},
             {"NO_DED_CUOTA_RE_1", "0.01"},
             {"NO_DED_CUOTA_RE_4", "0.40"},
             {"NO_DED_CUOTA_RE_175", "1.75"},
             {"NO_DED_TOTAL_CUOTAS_RE", "2.16"},
             {"NO_DED_TOTAL_LIN1", "104.00"},
             {"NO_DED_TOTAL_LIN2", "0.55"},
             {"NO_DED_TOTAL_LIN3", "12.05"},
             {"NO_DED_TOTAL_LIN4", "20.00"},
             {"NO_DED_TOTAL_LIN6", "1.75"},
             {"NO_DED_TOTAL", "138.35"},
             {"NO_DED_TIPO_NV", "0.00"},
             {"NO_DED_TIPO_RE_NV", "0.00"},
             {"NO_DED_TOTAL_LIN5", "0.00"}});
    EXPECT_TRUE(cajas_.shown().empty());
}

// The NV rate is not typed but derived from a typed base and quota. The one table is run through
// two pairs at once, the deductible VAT and the non-deductible surcharge, so both must follow the
// same rule.
TEST_F(Calculos, NVRateRule) {
    struct CasoNV {
        const char* base;
        const char* cuota;
        const char* tipo;
    };
    // 12 on 200 gives 6.00. A rate of exactly -100 is kept, whereas 150 on 100 would be 150 % and
    // gives 0. A zero base gives 0 with or without a quota.
    const CasoNV casos[] = {{"200.00", "12.00", "6.00"}, {"-100.00", "100.00", "-100.00"},
                            {"1000.00", "0", "0.00"},    {"100.00", "150.00", "0"},
                            {"0", "12.00", "0"},         {"0", "0", "0"}};
    for (const auto& c : casos) {
        // A fresh record for each case, so no rate or quota of the case before can satisfy this
        // one.
        auto datos = datosCon("RECIBIDAS");
        poner(*datos, "RECIBIDAS", "DED_BASE_IMP_NV", c.base);
        poner(*datos, "RECIBIDAS", "DED_CUOTA_NV", c.cuota);
        poner(*datos, "RECIBIDAS", "NO_DED_BASE_RE_NV", c.base);
        poner(*datos, "RECIBIDAS", "NO_DED_CUOTA_RE_NV", c.cuota);
        CalculosRecibida(*datos);
        EXPECT_EQ(valor(*datos, "RECIBIDAS", "DED_TIPO_NV"), cur(c.tipo)) << c.base;
        EXPECT_EQ(valor(*datos, "RECIBIDAS", "NO_DED_TIPO_RE_NV"), cur(c.tipo)) << c.base;
    }
    // A quota larger than its base still counts as typed.
    auto datos = datosCon("RECIBIDAS");
    poner(*datos, "RECIBIDAS", "DED_BASE_IMP_NV", "100.00");
    poner(*datos, "RECIBIDAS", "DED_CUOTA_NV", "150.00");
    poner(*datos, "RECIBIDAS", "NO_DED_BASE_RE_NV", "10.00");
    poner(*datos, "RECIBIDAS", "NO_DED_CUOTA_RE_NV", "0.40");
    CalculosRecibida(*datos);
    esperar(*datos, "RECIBIDAS",
            {{"DED_TIPO_NV", "0"},
             {"DED_TOTAL_CUOTAS", "150.00"},
             {"DED_TOTAL_LIN5", "250.00"},
             {"DED_TOTAL_BASES_IMP", "100.00"},
             {"DED_TOTAL", "250.00"},
             {"DED_CUOTA_NV", "150.00"},
             {"NO_DED_TIPO_RE_NV", "4.00"},
             {"NO_DED_TOTAL_CUOTAS_RE", "0.40"},
             {"NO_DED_TOTAL_LIN5", "0.40"},
             {"NO_DED_TOTAL", "0.40"}});
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(Calculos, NegativeBasesGiveNegativeQuotasOfTheSameSize) {
    auto datos = datosCon("EMITIDAS");
    // The mirror of the positive cases: -1.6064 gives -1.61, -0.035 gives -0.04 and -0.0525 gives
    // -0.05. The total is -10.54 of bases, -1.65 of quotas and -0.05 of surcharge: -12.24.
    poner(*datos, "EMITIDAS", "BASE_IMP_16", "-10.04");
    poner(*datos, "EMITIDAS", "BASE_IMP_7", "-0.50");
    poner(*datos, "EMITIDAS", "BASE_RE_175", "-3.00");
    CalculosEmitida(*datos);
    esperar(*datos, "EMITIDAS",
            {{"CUOTA_16", "-1.61"},
             {"CUOTA_7", "-0.04"},
             {"CUOTA_RE_175", "-0.05"},
             {"TOTAL_CUOTAS", "-1.65"},
             {"TOTAL_LIN3", "-11.65"},
             {"TOTAL", "-12.24"}});
}

// Each surcharge at its own rate, on the line of its VAT rate, and in no total of bases: the
// issued invoice and the received invoice's non-deductible part (the deductible part has
// none). Every base differs, so a rate or a base taken for another shows.
TEST_F(Calculos, EachSurchargeAtItsRateOnItsLine) {
    // Ties a record type to its calculation and to the prefix of its property names, so one table
    // of amounts serves both invoices.
    struct Parte {
        const char* objeto;
        std::string prefijo;
        void (*calcular)(Collection&);
    };
    const Parte partes[] = {{"EMITIDAS", "", CalculosEmitida},
                            {"RECIBIDAS", "NO_DED_", CalculosRecibida}};
    for (const Parte& p : partes) {
        SCOPED_TRACE(p.objeto);
        auto datos = datosCon(p.objeto);
        const std::vector<std::pair<std::string, const char*>> tecleados = {
            {"BASE_IMP_4", "1000.00"}, {"BASE_IMP_7", "200.00"}, {"BASE_IMP_16", "100.00"},
            {"BASE_RE_05", "600.00"},  {"BASE_RE_1", "150.00"},  {"BASE_RE_4", "60.00"},
            {"BASE_RE_175", "40.00"}};
        for (const auto& [prop, v] : tecleados) poner(*datos, p.objeto, p.prefijo + prop, v);
        p.calcular(*datos);
        const std::vector<std::pair<std::string, const char*>> esperados = {
            {"CUOTA_RE_05", "3.00"},        {"CUOTA_RE_1", "1.50"},      {"CUOTA_RE_4", "2.40"},
            {"CUOTA_RE_175", "0.70"},       {"TOTAL_CUOTAS_RE", "7.60"}, {"TOTAL_LIN1", "1043.00"},
            {"TOTAL_LIN2", "215.50"},       {"TOTAL_LIN3", "118.40"},    {"TOTAL_LIN6", "0.70"},
            {"TOTAL_BASES_IMP", "1300.00"}, {"TOTAL_CUOTAS", "70.00"},   {"TOTAL", "1377.60"}};
        for (const auto& [prop, v] : esperados)
            EXPECT_EQ(valor(*datos, p.objeto, p.prefijo + prop), cur(v)) << prop;
        // Nothing was typed in the deductible part, so amounts of the other part leaking into it
        // would show as a total other than 0.
        if (p.prefijo == "NO_DED_")
            esperar(*datos, "RECIBIDAS", {{"DED_TOTAL", "0"}, {"DED_TOTAL_CUOTAS", "0"}});
        EXPECT_TRUE(cajas_.shown().empty());
    }
}

namespace {

// Boxes that, at the first one, put the missing instance into Datos: the steps after it
// then find it.
class LlegaLaInstancia : public ui::MessageBoxService {
public:
    // Installs itself as the message box service and keeps the one before, which the destructor
    // puts back. It holds Datos by reference, so that collection has to outlive it.
    LlegaLaInstancia(Collection& datos, CollectionPtr inst, const char* objeto)
        : datos_(datos), inst_(std::move(inst)), objeto_(objeto) {
        previo_ = ui::setMessageBoxService(this);
    }
    ~LlegaLaInstancia() override { ui::setMessageBoxService(previo_); }
    // Records the title, then adds the instance only while the key is missing, so further boxes
    // change nothing. It answers with the default for the box's style, so the run goes on without
    // a user.
    ui::Answer show(const std::string&, int style, const std::string& titulo) override {
        titulos.push_back(titulo);
        if (!datos_.Exists(objeto_)) datos_.Add(Variant(inst_), objeto_);
        return ui::defaultAnswer(style);
    }
    std::vector<std::string> titulos;

private:
    Collection& datos_;
    CollectionPtr inst_;
    std::string objeto_;
    ui::MessageBoxService* previo_;
};

}  // namespace

// A step that fails shows its box and the run goes on: without the instance every read and
// write fails, titled with the procedure, and nothing is added to Datos; an instance that
// turns up after the first failed read is computed in full by the later steps, the failed
// read having left its term at the previous operand (0).
TEST_F(Calculos, AFailedStepIsShownAndTheRunGoesOn) {
    // The expected amounts belong to a run whose first read alone fails, not to a normal invoice.
    struct Caso {
        const char* objeto;
        const char* titulo;
        void (*calcular)(Collection&);
        std::vector<std::pair<std::string, const char*>> tecleados, esperados;
    };
    // The failed read is the 4 % base inside the sum of bases, so that sum is 10.00 instead of
    // 110.00. Later steps read the base again: 100 + 4 + 0.50 = 104.50, and with 10 + 1.60 the
    // total is 116.10. In the received invoice only the deductible sum loses its term; the
    // non-deductible one, computed once the instance is there, has its full 100.00.
    const Caso casos[] = {
        {"EMITIDAS",
         "CalculosEmitida",
         CalculosEmitida,
         {{"BASE_IMP_4", "100.00"}, {"BASE_IMP_16", "10.00"}, {"BASE_RE_05", "100.00"}},
         {{"TOTAL_BASES_IMP", "10.00"},
          {"CUOTA_4", "4.00"},
          {"CUOTA_16", "1.60"},
          {"CUOTA_RE_05", "0.50"},
          {"TOTAL_LIN1", "104.50"},
          {"TOTAL", "116.10"}}},
        {"RECIBIDAS",
         "CalculosRecibida",
         CalculosRecibida,
         {{"DED_BASE_IMP_4", "100.00"},
          {"DED_BASE_IMP_16", "10.00"},
          {"NO_DED_BASE_IMP_4", "100.00"},
          {"NO_DED_BASE_RE_05", "100.00"}},
         {{"DED_TOTAL_BASES_IMP", "10.00"},
          {"DED_CUOTA_4", "4.00"},
          {"DED_TOTAL", "115.60"},
          {"NO_DED_TOTAL_BASES_IMP", "100.00"},
          {"NO_DED_CUOTA_RE_05", "0.50"},
          {"NO_DED_TOTAL", "104.50"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.objeto);
        Collection vacio;
        // The boxes are shared by both passes of the loop, so those of the pass before are dropped
        // first.
        cajas_.clear();
        c.calcular(vacio);
        EXPECT_FALSE(cajas_.shown().empty());
        for (const auto& t : cajas_.titles()) EXPECT_EQ(t, c.titulo);
        EXPECT_EQ(vacio.Count(), 0);

        auto preparado = datosCon(c.objeto);
        // The record is filled beforehand but kept out of the Datos being calculated. The results
        // are later read through preparado, which holds the same instance.
        for (const auto& [prop, v] : c.tecleados) poner(*preparado, c.objeto, prop, v);
        Collection datos;
        LlegaLaInstancia llega(datos, preparado->Item(c.objeto).toCollection(), c.objeto);
        c.calcular(datos);
        // Exactly one title: the first step failed, and each one after it found the instance.
        EXPECT_EQ(llega.titulos, std::vector<std::string>{c.titulo});
        esperar(*preparado, c.objeto, c.esperados);
    }
}

TEST_F(Calculos, OverflowingSumIsShownAndTheRunGoesOn) {
    auto datos = datosCon("EMITIDAS");
    Collection& inst = *datos->Item("EMITIDAS").toCollection();
    // Either base fits on its own, but their sum passes the 64-bit range of the raw amount, so the
    // step that adds them has to fail rather than wrap.
    objGestorObjetos->AsignarValor("EMITIDAS", "BASE_IMP_4",
                                   Variant(Currency::fromRaw(INT64_MAX - 10)), inst);
    objGestorObjetos->AsignarValor("EMITIDAS", "BASE_IMP_7",
                                   Variant(Currency::fromRaw(INT64_MAX - 10)), inst);
    poner(*datos, "EMITIDAS", "BASE_IMP_SIN_TIPO", "20.00");
    CalculosEmitida(*datos);
    // ASSERT rather than EXPECT, because front() below needs at least one title. Only the first is
    // checked; how many other steps overflow is left open.
    ASSERT_FALSE(cajas_.shown().empty());
    EXPECT_EQ(cajas_.titles().front(), "CalculosEmitida");
    // Later steps still ran.
    EXPECT_EQ(valor(*datos, "EMITIDAS", "TOTAL_LIN4"), cur("20.00"));
}

}  // namespace
