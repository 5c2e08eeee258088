// Period totals on real databases: a small book of each kind summed by hand, the annulled
// and foreign rows left out, rounding before adding, curBasAMem, and one report of a failed
// or empty query.
#include <gtest/gtest.h>

#include <map>

#include "app/calc/CalculosTotales.h"
#include "app/calc/tests/entorno_totales.h"

namespace {

// Runs the totals functions against a real database: rows are written with factura, a
// booObtenerTotales function adds up a range of months, and the amounts it leaves in the TOTALES
// object are compared with sums done by hand. The fixture puts an empty TOTALES in datos_ before
// each test, the two libro methods supply shared books, and esperar checks the whole object at
// once. Message boxes land in cajas_, so a test can also tell a quiet run from a reported one. A
// test that calculates twice calls nuevosTotales in between, so that its second figures owe
// nothing to the first.
class Totales : public EntornoTotales {
protected:
    void SetUp() override {
        // Goes first because nuevosTotales writes into the inherited datos_.
        EntornoTotales::SetUp();
        nuevosTotales();
    }
    void nuevosTotales() {
        // Frees the key, since a test may call this again after SetUp has already added a TOTALES.
        if (datos_->Exists("TOTALES")) datos_->Remove("TOTALES");
        auto t = Collection::create();
        objGestorObjetos->booCrearObjeto("TOTALES", *t);
        datos_->Add(Variant(t), "TOTALES");
    }
    // Every property of TOTALES: the listed ones as given, the others 0.
    void esperar(const std::map<std::string, const char*>& esperados) {
        // The loop follows the property list and not the map, so a misspelt name in esperados
        // shows up only as the real property differing from 0.
        Collection props;
        objGestorObjetos->ObtenerListaPropiedades("TOTALES", props);
        // Pins the size of TOTALES, so that a property added or lost has to be looked at here. A
        // failure leaves only this helper; the calling test goes on.
        ASSERT_EQ(props.Count(), 29);
        for (long i = 1; i <= props.Count(); ++i) {
            std::string p = props.textAt(i);
            auto it = esperados.find(p);
            // A listed text must be one that parse accepts, because its result is dereferenced at
            // once.
            Currency esperado = it == esperados.end() ? Currency() : *Currency::parse(it->second);
            EXPECT_EQ(total(p), esperado) << p;
        }
    }

    // Issued invoices of periods 1 to 6: several rates and surcharges, a grouped invoice,
    // one with an empty annulment text; left out: annulled, another declarant, period 7,
    // another year.
    void libroEmitidas() {
        // The line totals are base plus quota plus surcharge: 100 + 4 + 0.5 = 104.5 and 200 + 32 =
        // 232, together 336.5.
        factura("EMITIDAS", 1, 1,
                {{"SERIE", "A"},
                 {"N_INICIO", int32_t(1)},
                 {"N_FIN", int32_t(1)},
                 {"BASE_IMP_4", cur("100")},
                 {"CUOTA_4", cur("4")},
                 {"BASE_IMP_16", cur("200")},
                 {"CUOTA_16", cur("32")},
                 {"BASE_RE_05", cur("100")},
                 {"CUOTA_RE_05", cur("0.5")},
                 {"TOTAL_BASES_IMP", cur("300")},
                 {"TOTAL_CUOTAS", cur("36")},
                 {"TOTAL_CUOTAS_RE", cur("0.5")},
                 {"TOTAL_LIN1", cur("104.5")},
                 {"TOTAL_LIN3", cur("232")},
                 {"TOTAL", cur("336.5")}});
        // Sums to 60 + 3.5 + 0.35 = 63.85. It is the one counted invoice of month 2, which
        // MonthsChooseTheRows relies on.
        factura("EMITIDAS", 2, 2,
                {{"SERIE", "A"},
                 {"N_INICIO", int32_t(2)},
                 {"N_FIN", int32_t(9)},
                 {"BASE_IMP_7", cur("50")},
                 {"CUOTA_7", cur("3.5")},
                 {"BASE_IMP_SIN_TIPO", cur("10")},
                 {"BASE_RE_175", cur("20")},
                 {"CUOTA_RE_175", cur("0.35")},
                 {"TOTAL_BASES_IMP", cur("60")},
                 {"TOTAL_CUOTAS", cur("3.5")},
                 {"TOTAL_CUOTAS_RE", cur("0.35")},
                 {"TOTAL_LIN2", cur("53.5")},
                 {"TOTAL_LIN4", cur("10")},
                 {"TOTAL_LIN6", cur("0.35")},
                 {"TOTAL", cur("63.85")},
                 {"MARCA_ANUL", ""}});
        // Month 6 lies inside the range asked for, so the annulment mark alone has to keep this
        // row out.
        factura("EMITIDAS", 3, 6,
                {{"SERIE", "B"},
                 {"BASE_IMP_16", cur("1000")},
                 {"TOTAL", cur("1160")},
                 {"MARCA_ANUL", "X"}});
        // Differs from a counted row by its declarant only. The base of 1000 is large on purpose:
        // if let in, it would be plain to see in BASE_IMP_16.
        factura("EMITIDAS", 4, 1, {{"SERIE", "A"}, {"BASE_IMP_16", cur("1000")}}, "OTRO");
        // Outside months 1 to 6, but the one row that the months 7 to 12 must find.
        factura("EMITIDAS", 5, 7, {{"SERIE", "A"}, {"BASE_IMP_16", cur("1000")}});
        factura("EMITIDAS", 6, 1, {{"SERIE", "A"}, {"BASE_IMP_16", cur("1000")}}, "12345678Z",
                2004);
    }
    // Rectifications of each kind in periods 1 to 6, and an annulled one.
    void libroRectificadas() {
        // Of the issued invoice 1: the 16 % base from 200 down to 150.
        factura("RECTIFICADAS", 1, 3,
                {{"SERIE", "RECT"},
                 {"COD_EMITIDA", int32_t(1)},
                 {"BASE_IMP_16_ANT", cur("200")},
                 {"BASE_IMP_16_NUE", cur("150")},
                 {"CUOTA_16_ANT", cur("32")},
                 {"CUOTA_16_NUE", cur("24")},
                 {"TOTAL_ANT", cur("232")},
                 {"TOTAL_NUE", cur("174")}});
        // Of an invoice of an earlier year, with an N.V. line.
        factura("RECTIFICADAS", 2, 4,
                {{"SERIE", "RECT"},
                 {"MARCA_ANTER", "X"},
                 {"BASE_IMP_NV_ANT", cur("100")},
                 {"BASE_IMP_NV_NUE", cur("130")},
                 {"CUOTA_NV_NUE", cur("3")},
                 {"TOTAL_ANT", cur("100")},
                 {"TOTAL_NUE", cur("133")}});
        // A rappel: new values only.
        factura("RECTIFICADAS", 3, 5,
                {{"SERIE", "RECT"},
                 {"MARCA_RAPPEL", "X"},
                 {"BASE_IMP_4_NUE", cur("-20")},
                 {"CUOTA_4_NUE", cur("-0.8")},
                 {"TOTAL_NUE", cur("-20.8")}});
        // Annulled.
        factura("RECTIFICADAS", 4, 3,
                {{"SERIE", "RECT"},
                 {"COD_EMITIDA", int32_t(1)},
                 {"MARCA_ANUL", "X"},
                 {"BASE_IMP_16_ANT", cur("0")},
                 {"BASE_IMP_16_NUE", cur("999")}});
    }
};

TEST(CurBasAMem, EitherDecimalMarkRoundedToTwoDecimals) {
    // Has to live as long as the conversions run, so that a box raised by one of them is caught
    // and fails the last check.
    ui::ScriptedMessageBoxes cajas;
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Of several marks the last one is the decimal mark, so 1.234.5 reads as 1234.50. Halves round
    // away from zero on both sides, and a blank text is 0 without a message.
    const Caso casos[] = {{"", "0"},
                          {"   ", "0"},
                          {"12.5", "12.50"},
                          {"12,5", "12.50"},
                          {"3.14159", "3.14"},
                          {"-0.005", "-0.01"},
                          {"0.005", "0.01"},
                          {"1.234.5", "1234.50"},
                          {"  12.5  ", "12.50"},
                          {"16", "16"},
                          {"-1234.5678", "-1234.57"}};
    for (const auto& c : casos)
        EXPECT_EQ(curBasAMem(c.texto, 2), *Currency::parse(c.esperado)) << '"' << c.texto << '"';
    EXPECT_TRUE(cajas.shown().empty());
}

TEST_F(Totales, IssuedBookWithItsRectificationsOfTheYear) {
    libroEmitidas();
    libroRectificadas();
    // Of the rectifications only the one of invoice 1 may count here; the one marked MARCA_ANTER
    // and the rappel stay out.
    EXPECT_TRUE(booObtenerTotalesEmitidas(*datos_, "12345678Z", 2003, 1, 6));
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    // The 16 % base is 200 - 50 = 150 and its quota 32 - 8 = 24. BASE_IMP_4 stays at 100, which
    // shows that the rappel of -20 was not taken. TOTAL is 336.5 + 63.85 - 58 = 342.35, while
    // TOTAL_BASES_IMP is 300 + 60, as the rectifications write no such field.
    esperar({{"BASE_IMP_4", "100"},       {"BASE_IMP_7", "50"},        {"BASE_IMP_16", "150"},
             {"BASE_IMP_SIN_TIPO", "10"}, {"TOTAL_BASES_IMP", "360"},  {"CUOTA_4", "4"},
             {"CUOTA_7", "3.5"},          {"CUOTA_16", "24"},          {"TOTAL_CUOTAS", "39.5"},
             {"BASE_RE_05", "100"},       {"BASE_RE_175", "20"},       {"CUOTA_RE_05", "0.5"},
             {"CUOTA_RE_175", "0.35"},    {"TOTAL_CUOTAS_RE", "0.85"}, {"TOTAL_LIN1", "104.5"},
             {"TOTAL_LIN2", "53.5"},      {"TOTAL_LIN3", "232"},       {"TOTAL_LIN4", "10"},
             {"TOTAL_LIN6", "0.35"},      {"TOTAL", "342.35"}});
}

TEST_F(Totales, MonthsChooseTheRows) {
    libroEmitidas();
    libroRectificadas();
    // Month 2 holds invoice 2 alone: invoice 1 is a month earlier and its rectification a month
    // later, so the 16 % base must be 0 and not 200 or -50.
    EXPECT_TRUE(booObtenerTotalesEmitidas(*datos_, "12345678Z", 2003, 2, 2));
    EXPECT_EQ(total("BASE_IMP_16"), Currency());
    EXPECT_EQ(total("TOTAL"), *Currency::parse("63.85"));
    // Starts from an empty object, so that the 1000 below can come from the second half of the
    // year only.
    nuevosTotales();
    EXPECT_TRUE(booObtenerTotalesEmitidas(*datos_, "12345678Z", 2003, 7, 12));
    EXPECT_EQ(total("BASE_IMP_16"), *Currency::parse("1000"));
}

TEST_F(Totales, RectifyingBookOfEveryKind) {
    libroRectificadas();
    // Unlike the issued book, this one takes all three kinds of rectification; only the annulled
    // row is left out.
    EXPECT_TRUE(booObtenerTotalesRectificadas(*datos_, "12345678Z", 2003, 1, 6));
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    // TOTAL is -58 + 33 - 20.8 = -45.8. The rappel has no old values, so its new ones count in
    // full.
    esperar({{"BASE_IMP_4", "-20"},
             {"BASE_IMP_16", "-50"},
             {"BASE_IMP_NV", "30"},
             {"CUOTA_4", "-0.8"},
             {"CUOTA_16", "-8"},
             {"CUOTA_NV", "3"},
             {"TOTAL", "-45.8"}});
}

TEST_F(Totales, ReceivedBookAddsBothParts) {
    // The deductible part is 100 + 16 + 10 + 0.6 = 126.6 and the other 50 + 8 + 2 = 60. Both parts
    // use the same rates, so each expected figure below must join them: base 100 + 50, quota 16 +
    // 8, total 186.6.
    factura("RECIBIDAS", 1, 2,
            {{"SERIE", "REC"},
             {"DED_BASE_IMP_16", cur("100")},
             {"DED_CUOTA_16", cur("16")},
             {"NO_DED_BASE_IMP_16", cur("50")},
             {"NO_DED_CUOTA_16", cur("8")},
             {"NO_DED_BASE_RE_4", cur("50")},
             {"NO_DED_CUOTA_RE_4", cur("2")},
             {"DED_BASE_IMP_NV", cur("10")},
             {"DED_CUOTA_NV", cur("0.6")},
             {"DED_TOTAL", cur("126.6")},
             {"NO_DED_TOTAL", cur("60")}});
    // If the annulled row were counted, BASE_IMP_16 would be 850 instead of 150.
    factura("RECIBIDAS", 2, 2,
            {{"SERIE", "REC"}, {"DED_BASE_IMP_16", cur("700")}, {"MARCA_ANUL", "X"}});
    EXPECT_TRUE(booObtenerTotalesRecibidas(*datos_, "12345678Z", 2003, 1, 6));
    EXPECT_TRUE(cajas_->shown().empty()) << ::testing::PrintToString(cajas_->texts());
    esperar({{"BASE_IMP_16", "150"},
             {"CUOTA_16", "24"},
             {"BASE_RE_4", "50"},
             {"CUOTA_RE_4", "2"},
             {"BASE_IMP_NV", "10"},
             {"CUOTA_NV", "0.6"},
             {"TOTAL", "186.6"}});
}

// Each query's value is rounded before it is added: 0.005 + 0.005 gives 0.02, not 0.01.
TEST_F(Totales, EachValueRoundedBeforeItIsAdded) {
    factura("EMITIDAS", 1, 1, {{"SERIE", "A"}, {"BASE_IMP_4", cur("0.005")}});
    // Sits in the other book so that the two halves of a cent come from different queries. It
    // names no issued invoice and has neither MARCA_ANTER nor MARCA_RAPPEL, and is still expected
    // to count.
    factura("RECTIFICADAS", 1, 1,
            {{"SERIE", "RECT"}, {"BASE_IMP_4_ANT", cur("0")}, {"BASE_IMP_4_NUE", cur("0.005")}});
    EXPECT_TRUE(booObtenerTotalesEmitidas(*datos_, "12345678Z", 2003, 1, 6));
    EXPECT_EQ(total("BASE_IMP_4"), *Currency::parse("0.02"));
}

// A query that cannot run, or one that gives no row, is reported once, not per property.
TEST_F(Totales, FailedOrEmptyQueryReportedOnce) {
    libroEmitidas();
    // Takes away the stored text of the second query only, so the issued rows can still be summed
    // before the failure.
    escritura_->execute("DELETE FROM MSYS_CONSULTAS WHERE NOMBRE = 'TOTALES_RECTIFICADAS'");
    EXPECT_FALSE(booObtenerTotalesEmitidas(*datos_, "12345678Z", 2003, 1, 6));
    // Has to be an ASSERT: the next line reads the first title, which must exist.
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->titles()[0], "booObtenerDatosQuery");
    // What was added before the failure stays: the 200 of invoice 1 is there although the function
    // returned false.
    EXPECT_EQ(total("BASE_IMP_16"), *Currency::parse("200"));

    // Empties the captured boxes, so that the count of one and the index 0 below refer to the
    // second run.
    cajas_->clear();
    nuevosTotales();
    // A query that runs but gives no row: year and months are positive, so their sum is never
    // below 0. It still names the four parameters, and the doubled quotes leave an empty text
    // literal in the stored SQL.
    escritura_->execute(
        "INSERT INTO MSYS_CONSULTAS (NOMBRE, SQL) VALUES "
        "('TOTALES_RECTIFICADAS', 'SELECT 1 AS TOTAL WHERE :P_NIF_DEC = ''''"
        " AND :P_EJERCICIO + :P_PERIODO_INICIO + :P_PERIODO_FIN < 0')");
    EXPECT_FALSE(booObtenerTotalesEmitidas(*datos_, "12345678Z", 2003, 1, 6));
    ASSERT_EQ(cajas_->shown().size(), 1u) << ::testing::PrintToString(cajas_->texts());
    // The title tells the two cases apart: a query that cannot run is reported by
    // booObtenerDatosQuery, an empty one by the function that adds the values.
    EXPECT_EQ(cajas_->titles()[0], "booSumarValoresQueryRTF");
    EXPECT_NE(cajas_->texts()[0].find("TOTALES_RECTIFICADAS"), std::string::npos);
    EXPECT_EQ(cajas_->texts()[0],
              "No se han podido calcular los totales: la consulta "
              "«TOTALES_RECTIFICADAS» no ha devuelto ningún dato.");
    EXPECT_EQ(total("BASE_IMP_16"), *Currency::parse("200"));

    // Told in the program's language, also when the query has no name to give.
    cajas_->clear();
    // The language is global to the program. It is put back before the checks, because a failing
    // ASSERT leaves the test and would hand the changed language to later tests.
    const std::string idioma = strIdiomaAplicacion;
    strIdiomaAplicacion = "E";
    Collection vacio;
    EXPECT_FALSE(booAsignarValoresQueryEmi(*datos_, vacio));
    strIdiomaAplicacion = idioma;
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->titles()[0], "booAsignarValoresQueryEmi");
    EXPECT_EQ(cajas_->texts()[0],
              "Ezin izan dira guztizkoak kalkulatu: kontsultak ez du daturik itzuli.");
    // The amount was 200 just before, so assigning from an empty collection is expected to leave 0
    // and not the old figure.
    EXPECT_EQ(total("BASE_IMP_16"), Currency());
}

}  // namespace
