// The rectification's arithmetic: both parts of "RECTIFICADAS" and the rounded differences in
// "DIFERENCIA", on the record types of the repo's local database.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/calc/CalculosRectificacion.h"
#include "app/core/VELNO_MAIN.h"
#include "components/tests/bd_prueba.h"
#include "platform/msgbox.h"

namespace fs = std::filesystem;

namespace {

// The parse result is dereferenced without a test, so each literal must be a well-formed amount.
Currency cur(const char* texto) { return *Currency::parse(texto); }

using Valores = std::vector<std::pair<std::string, const char*>>;

// The database and the global object manager are built once for the suite, since the tests only
// read the record types. Each test gets fresh record instances and its own scripted message boxes,
// so no amount or box carries over.
class CalculosRectificacionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder.
        carpeta_ = fs::temp_directory_path() / ("kestro_calc_rtf_" + std::to_string(getpid()));
        fs::create_directories(carpeta_);
        std::string ruta = (carpeta_ / "ZORP_BDL.MDB").string();
        // The folder may already exist with a database from an earlier run under the same id;
        // creation has to start from nothing.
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

    void SetUp() override {
        datos_ = Collection::create();
        // Each instance is stored under its record type's name, the key by which the helpers
        // below, and the calculations, find it.
        for (const char* o : {"RECTIFICADAS", "DIFERENCIA"}) {
            auto inst = Collection::create();
            objGestorObjetos->booCrearObjeto(o, *inst);
            datos_->Add(inst, o);
        }
    }
    void poner(const Valores& v, const char* objeto = "RECTIFICADAS") {
        for (const auto& [p, x] : v)
            objGestorObjetos->AsignarValor(objeto, p, Variant(cur(x)),
                                           *datos_->Item(objeto).toCollection());
    }
    Currency valor(const std::string& prop, const char* objeto = "RECTIFICADAS") {
        // A value that no test expects: if the read leaves the variable alone, the comparison
        // fails instead of passing for a zero.
        Currency c = Currency::fromRaw(-123456789);
        objGestorObjetos->RecuperarValor(objeto, prop, c, *datos_->Item(objeto).toCollection());
        return c;
    }
    void esperar(const Valores& v, const char* objeto = "RECTIFICADAS") {
        for (const auto& [p, x] : v) EXPECT_EQ(valor(p, objeto), cur(x)) << objeto << "." << p;
    }
    std::vector<std::string> propiedades(const char* objeto) {
        Collection l;
        objGestorObjetos->ObtenerListaPropiedades(objeto, l);
        std::vector<std::string> r;
        // Collection indexes run from 1 to Count inclusive.
        for (long i = 1; i <= l.Count(); ++i) r.push_back(l.Item(i).toString());
        return r;
    }

    static fs::path carpeta_;
    CollectionPtr datos_;
    ui::ScriptedMessageBoxes cajas_;
};
fs::path CalculosRectificacionTest::carpeta_;

// Pins the naming that the differences depend on: an amount X of "DIFERENCIA" needs X_ANT and
// X_NUE in "RECTIFICADAS", all three of type CUR. A record changed on one side only fails here by
// name.
TEST_F(CalculosRectificacionTest, DifferenceRecordHasOneAmountPerTwinPair) {
    auto dif = propiedades("DIFERENCIA");
    EXPECT_EQ(dif.size(), 31u);
    for (const auto& p : dif) {
        EXPECT_EQ(objGestorObjetos->strTipoMemoria("DIFERENCIA", p), "CUR") << p;
        EXPECT_EQ(objGestorObjetos->strTipoMemoria("RECTIFICADAS", p + "_ANT"), "CUR") << p;
        EXPECT_EQ(objGestorObjetos->strTipoMemoria("RECTIFICADAS", p + "_NUE"), "CUR") << p;
    }
}

TEST_F(CalculosRectificacionTest, AllZeroGivesZerosAndNoBox) {
    // All three are results, not typed amounts. With every base at 0 the calculation has to
    // overwrite them with 0.
    poner({{"TOTAL_ANT", "5"}, {"TIPO_NV_NUE", "7"}, {"TOTAL_LIN5_NUE", "1"}});
    CalculosRectificacion(*datos_);
    EXPECT_TRUE(booObtenerValoresDiferencia(*datos_));
    for (const auto& p : propiedades("DIFERENCIA")) {
        EXPECT_EQ(valor(p + "_ANT"), Currency()) << p;
        EXPECT_EQ(valor(p + "_NUE"), Currency()) << p;
        EXPECT_EQ(valor(p, "DIFERENCIA"), Currency()) << p;
    }
    EXPECT_TRUE(cajas_.shown().empty());
}

// The cases of both parts at once: each part is computed from its own amounts only.
TEST_F(CalculosRectificacionTest, BothPartsWithNVLinesAndSurcharges) {
    poner({{"BASE_IMP_NV_ANT", "100"},
           {"CUOTA_NV_ANT", "7"},
           {"BASE_IMP_4_ANT", "100"},
           {"BASE_RE_05_ANT", "100"},
           {"BASE_RE_175_ANT", "200"},
           {"BASE_IMP_NV_NUE", "100"},
           {"CUOTA_NV_NUE", "16"},
           {"BASE_RE_NV_NUE", "50"},
           {"CUOTA_RE_NV_NUE", "60"},
           {"BASE_IMP_SIN_TIPO_NUE", "10.1234"}});
    CalculosRectificacion(*datos_);
    esperar({{"TIPO_NV_ANT", "7"},
             {"CUOTA_4_ANT", "4"},
             {"CUOTA_RE_05_ANT", "0.5"},
             {"TOTAL_LIN1_ANT", "104.5"},
             {"CUOTA_RE_175_ANT", "3.5"},
             {"TOTAL_LIN6_ANT", "3.5"},
             {"TOTAL_LIN5_ANT", "107"},
             {"TOTAL_BASES_IMP_ANT", "200"},
             {"TOTAL_CUOTAS_ANT", "11"},
             {"TOTAL_CUOTAS_RE_ANT", "4"},
             {"TIPO_RE_NV_ANT", "0"},
             {"TOTAL_ANT", "215"},
             {"TIPO_NV_NUE", "16"},
             {"TIPO_RE_NV_NUE", "0"},
             {"TOTAL_CUOTAS_RE_NUE", "60"},
             {"TOTAL_LIN5_NUE", "176"},
             {"TOTAL_BASES_IMP_NUE", "110.1234"},
             {"TOTAL_LIN4_NUE", "10.1234"},
             {"TOTAL_CUOTAS_NUE", "16"},
             {"TOTAL_NUE", "186.1234"},
             {"CUOTA_4_NUE", "0"},
             {"TOTAL_LIN1_NUE", "0"}});
    EXPECT_TRUE(cajas_.shown().empty());
    // Stateless: a second run with the same typed amounts changes nothing.
    CalculosRectificacion(*datos_);
    esperar({{"TOTAL_ANT", "215"}, {"TOTAL_NUE", "186.1234"}});
}

TEST_F(CalculosRectificacionTest, DifferencesRoundOnceHalfAwayFromZero) {
    // Differences are new minus previous. At 16 %: 80 - 100 = -20 and 12.80 - 16.00 = -3.20, so
    // the line gives -23.20. The halves go away from zero on both sides: 10.125 gives 10.13, and 0
    // - 10.125 gives -10.13. For the 7 % base, 1.0099 - 1.0049 = 0.0050 gives 0.01.
    poner({{"BASE_IMP_16_ANT", "100"},
           {"BASE_IMP_16_NUE", "80"},
           {"BASE_IMP_SIN_TIPO_NUE", "10.125"},
           {"BASE_IMP_4_ANT", "10.125"},
           {"BASE_IMP_7_ANT", "1.0049"},
           {"BASE_IMP_7_NUE", "1.0099"}});
    CalculosRectificacion(*datos_);
    EXPECT_TRUE(booObtenerValoresDiferencia(*datos_));
    esperar({{"BASE_IMP_16", "-20"},
             {"CUOTA_16", "-3.2"},
             {"TOTAL_LIN3", "-23.2"},
             {"BASE_IMP_SIN_TIPO", "10.13"},
             {"BASE_IMP_4", "-10.13"},
             {"BASE_IMP_7", "0.01"}},
            "DIFERENCIA");
    // Leaving the amounts changed does not touch the differences until they are asked for.
    poner({{"BASE_IMP_16_NUE", "100"}});
    CalculosRectificacion(*datos_);
    // Both bases are now 100, so a recomputed difference would be 0; -20 shows that the stored one
    // was kept.
    esperar({{"BASE_IMP_16", "-20"}}, "DIFERENCIA");
    EXPECT_TRUE(cajas_.shown().empty());
}

TEST_F(CalculosRectificacionTest, EqualPartsGiveNoDifference) {
    Valores ant, nue;
    // Bases, a surcharge base and a typed quota are covered, so the amounts derived from them must
    // agree between the parts too.
    for (const char* s : {"BASE_IMP_4", "BASE_IMP_16", "BASE_RE_4", "BASE_IMP_NV", "CUOTA_NV"}) {
        ant.push_back({std::string(s) + "_ANT", "33.33"});
        nue.push_back({std::string(s) + "_NUE", "33.33"});
    }
    poner(ant);
    poner(nue);
    CalculosRectificacion(*datos_);
    EXPECT_TRUE(booObtenerValoresDiferencia(*datos_));
    for (const auto& p : propiedades("DIFERENCIA"))
        EXPECT_EQ(valor(p, "DIFERENCIA"), Currency()) << p;
}

TEST_F(CalculosRectificacionTest, MissingInstancesShowABoxPerStepAndGoOn) {
    Collection soloDif;
    soloDif.Add(datos_->Item("DIFERENCIA"), "DIFERENCIA");
    // Without "RECTIFICADAS" each of the 45 + 19 = 64 steps fails in both parts, one box apiece:
    // 128.
    CalculosRectificacion(soloDif);
    // 45 reads and 19 writes per part.
    EXPECT_EQ(cajas_.shown().size(), 128u);
    for (const auto& t : cajas_.titles()) EXPECT_EQ(t, "CalculosRectificacion");

    // The second count has to start from zero boxes.
    cajas_.clear();
    Collection soloRect;
    soloRect.Add(datos_->Item("RECTIFICADAS"), "RECTIFICADAS");
    // The target record is missing this time. One box for each of the 31 amounts shows that the
    // first failure does not end the loop, although the result is false.
    EXPECT_FALSE(booObtenerValoresDiferencia(soloRect));
    EXPECT_EQ(cajas_.shown().size(), 31u);
    for (const auto& t : cajas_.titles()) EXPECT_EQ(t, "booObtenerValoresDiferencia");
}

}  // namespace
