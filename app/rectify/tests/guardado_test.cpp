// Saving a rectification along its six roads: the rows and links in the write database after
// each, PAN 12 for a repeated previous-year one, and a failed statement leaving the database
// and Datos as they were.
#include <gtest/gtest.h>

#include <functional>

#include "app/calc/CalculosRectificacion.h"
#include "app/core/FuncGenerales.h"
#include "app/core/VELNO_MAIN.h"
#include "app/core/clsFacturaBase.h"
#include "app/rectify/tests/rectificacion_fixture.h"

namespace {

Variant largoV(int v) { return Variant(int32_t(v)); }

// Adds to the fixture the saving, the usual first rectification and a dump of Datos, which the
// failure tests further down share.
class Guardado : public EntornoRectificacion {
protected:
    // Saves, expecting the validation to pass without questions.
    bool guardar(clsRectificacion& r) {
        // A rule that blocks may name the box to correct, so an empty focus is expected here as
        // well as the result that the caller checks.
        std::string foco;
        bool ok = r.booGuardar(foco);
        EXPECT_EQ(foco, "");
        return ok;
    }
    // The first rectification of invoice 5 (A/7, 16 % base 100) with its new base at 80.
    std::unique_ptr<clsRectificacion> primeraDe5() {
        // Invoice 5 must already be stored by the test. The new base of 80 against 100 gives the
        // record the difference that the validation demands.
        auto r = deEmitida(5, 7, false);
        EXPECT_TRUE(r->booPrepararRectificacion());
        ponerImporte("BASE_IMP_16_NUE", "80");
        return r;
    }
    // Every property of every instance of Datos, to compare it before and after.
    std::string volcadoDatos() {
        // Instances and properties are read by position from 1 and written as key and value, so an
        // instance or property added, lost or changed makes two dumps differ.
        std::string r;
        for (long i = 1; i <= datos_->Count(); ++i) {
            r += datos_->KeyAt(i) + ":";
            auto inst = datos_->collectionAt(i);
            for (long j = 1; j <= inst->Count(); ++j)
                r += inst->KeyAt(j) + "=" + inst->Item(j).toString() + ";";
            r += "\n";
        }
        return r;
    }
};

// Follows one save through both tables, the computed columns and Datos, and then reads the row
// back.
TEST_F(Guardado, FirstRectificationMarksTheIssuedInvoice) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto r = primeraDe5();
    ASSERT_TRUE(guardar(*r));
    EXPECT_EQ(columna("EMITIDAS", 5, "MARCA_RECT"), "X");
    // Points to code 1, the rectification just inserted.
    EXPECT_EQ(columna("EMITIDAS", 5, "COD_RECTIFICADA_POR"), "1");
    // Unset links and marks are NULL.
    for (const char* c : {"COD_RECTIFICADA_POR", "COD_RECTIFICADA", "N_FACTURA_RTF", "MARCA_RECT",
                          "MARCA_ANTER", "MARCA_RAPPEL"}) {
        EXPECT_EQ(columna("RECTIFICADAS", 1, c), "<null>") << c;
    }
    EXPECT_EQ(columna("RECTIFICADAS", 1, "COD_EMITIDA"), "5");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "FECHA"), "31/05/2003");
    // Computed on saving from the date: 31 May falls in period 5.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "PERIODO"), "5");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "DESC_RECTIFICACION"), "A/7");
    // Recomputed before saving: the quota follows the base typed.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "CUOTA_16_NUE"), "12.8");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "TOTAL_NUE"), "92.8");
    EXPECT_EQ(importe("BASE_IMP_16", "DIFERENCIA"), *Currency::parse("-20"));
    // The new quota less the previous one: 12.8 - 16.
    EXPECT_EQ(importe("CUOTA_16", "DIFERENCIA"), *Currency::parse("-3.2"));
    // The copy of the invoice held in Datos has to follow the table, or the window would go on
    // showing it as not rectified.
    EXPECT_EQ(texto("MARCA_RECT", "EMITIDAS"), "X");
    EXPECT_EQ(largo("COD_RECTIFICADA_POR", "EMITIDAS"), 1);

    // Read back, the NULLs are 0 and "".
    auto leida = Collection::create();
    clsFacturasRectificadas rectificadas;
    ASSERT_TRUE(rectificadas.booBAS_MEM(*leida, 1));
    Collection d;
    d.Add(Variant(leida), "RECTIFICADAS");
    // Starts from values that the record cannot hold, so that the 0 and the empty text below are
    // seen to be written by the reading.
    int32_t n = -1;
    std::string m = "?";
    objGestorObjetos->RecuperarValor("RECTIFICADAS", "COD_RECTIFICADA_POR", n, *leida);
    objGestorObjetos->RecuperarValor("RECTIFICADAS", "MARCA_RECT", m, *leida);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(m, "");
}

TEST_F(Guardado, TwoNumbersOfAGroupedInvoice) {
    guardarEmitida(6, "A", 10, 20, "1000");
    for (int numero : {12, 15}) {
        auto r = deEmitida(6, numero, true);
        ASSERT_TRUE(r->booPrepararRectificacion());
        // The amounts of a grouped invoice come empty, and without both sides the validation would
        // refuse the save with message 17.
        ponerImporte("BASE_IMP_16_ANT", "50");
        ponerImporte("BASE_IMP_16_NUE", "40");
        ASSERT_TRUE(guardar(*r));
    }
    EXPECT_EQ(filas("RECTIFICADAS"), 2);
    EXPECT_EQ(columna("RECTIFICADAS", 1, "N_FACTURA_EMI"), "12");
    EXPECT_EQ(columna("RECTIFICADAS", 2, "N_FACTURA_EMI"), "15");
    // Second in the count of rectifications, yet with no link to the first, since 12 and 15 are
    // different numbers of the invoice.
    EXPECT_EQ(columna("RECTIFICADAS", 2, "N_RECTIFICACION"), "2");
    EXPECT_EQ(columna("RECTIFICADAS", 2, "COD_RECTIFICADA"), "<null>");
    // The issued invoice points to the one saved last.
    EXPECT_EQ(columna("EMITIDAS", 6, "COD_RECTIFICADA_POR"), "2");
}

// Saves two rectifications of the same number and checks the links in both directions: the second
// names the first as its origin, and the first names the second as its successor.
TEST_F(Guardado, AChainOfTwo) {
    guardarEmitida(5, "A", 7, 7, "100");
    ASSERT_TRUE(guardar(*primeraDe5()));
    auto r = deEmitida(5, 7, false);
    ASSERT_TRUE(r->booPrepararRectificacion());
    ASSERT_TRUE(r->booEncadenada());
    // The chain starts from the 80 saved before, so 70 is the difference it needs.
    ponerImporte("BASE_IMP_16_NUE", "70");
    ASSERT_TRUE(guardar(*r));
    EXPECT_EQ(columna("RECTIFICADAS", 2, "COD_RECTIFICADA"), "1");
    EXPECT_EQ(columna("RECTIFICADAS", 2, "N_FACTURA_RTF"), "1");
    EXPECT_EQ(columna("RECTIFICADAS", 2, "COD_RECTIFICADA_POR"), "<null>");
    // The previous part is the new part of the first rectification, 80, and not the 100 of the
    // invoice.
    EXPECT_EQ(columna("RECTIFICADAS", 2, "BASE_IMP_16_ANT"), "80");
    EXPECT_EQ(columna("RECTIFICADAS", 2, "FECHA_ANT"), "31/05/2003");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "MARCA_RECT"), "X");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "COD_RECTIFICADA_POR"), "2");
    // The issued invoice is not touched again.
    EXPECT_EQ(columna("EMITIDAS", 5, "COD_RECTIFICADA_POR"), "1");
    // Datos holds the superseded one, as marked.
    EXPECT_EQ(largo("CODIGO"), 1);
    EXPECT_EQ(texto("MARCA_RECT"), "X");
    // A third one continues from the second, never from the superseded first.
    auto t = deEmitida(5, 7, false);
    ASSERT_TRUE(t->booPrepararRectificacion());
    EXPECT_EQ(largo("COD_RECTIFICADA"), 2);
}

TEST_F(Guardado, PreviousYearRepeatedAsksBeforeReplacing) {
    // ANT/1 is the previous-year record to be repeated. ANT/5 is a rappel with the same series,
    // there to show that the mark also counts when looking for repetitions.
    guardarRectificada(1, {{"SERIE_ANT", Variant("ANT")},
                           {"N_FACTURA_EMI", largoV(1)},
                           {"MARCA_ANTER", Variant("X")},
                           {"N_RECTIFICACION", largoV(1)},
                           {"FECHA", Variant("2003-12-31")}});
    guardarRectificada(2, {{"SERIE_ANT", Variant("ANT")},
                           {"N_FACTURA_EMI", largoV(5)},
                           {"MARCA_RAPPEL", Variant("X")},
                           {"N_RECTIFICACION", largoV(2)}});
    const std::string antes = volcado("RECTIFICADAS");
    // No goes first because it must leave the table untouched, which also gives Yes the same
    // starting point.
    for (ui::Answer respuesta : {ui::No, ui::Yes}) {
        SCOPED_TRACE(respuesta == ui::Yes ? "Yes" : "No");
        auto r = aMano(2);
        ASSERT_TRUE(r->booPrepararRectificacion());
        // Proposed after ANT/1. Had the rappel ANT/5 been counted, it would be 6.
        EXPECT_EQ(largo("N_FACTURA_EMI"), 2);
        // Typing 1 over the proposed number is what causes the repetition.
        poner("N_FACTURA_EMI", largoV(1));
        ponerImporte("BASE_IMP_4_ANT", "100");
        ponerImporte("BASE_IMP_4_NUE", "90");
        cajas_->clear();
        // The answer has to be waiting before the save, which asks its question in the middle.
        cajas_->answer(respuesta);
        std::string foco;
        EXPECT_EQ(r->booGuardar(foco), respuesta == ui::Yes);
        EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("PAN", 12, "C")});
        EXPECT_EQ(ui::buttonsOf(cajas_->shown()[0].style), ui::YesNo);
        if (respuesta == ui::No) EXPECT_EQ(volcado("RECTIFICADAS"), antes);
    }
    // Replaced under its code and number; the number drawn for the new one is not used.
    EXPECT_EQ(filas("RECTIFICADAS"), 2);
    // The new record was prepared with a later number, but the row keeps the 1 it had.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "N_RECTIFICACION"), "1");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_4_NUE"), "90");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "DESC_RECTIFICACION"), "ANT/1");
    // Both come from the previous date proposed on building, 31-12-2002.
    EXPECT_EQ(columna("RECTIFICADAS", 1, "EJERCICIO_ANT"), "2002");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "PERIODO_ANT"), "12");
    EXPECT_EQ(largo("CODIGO"), 1);

    // A rappel of the same series and number is no repetition.
    cajas_->clear();
    auto r = aMano(2);
    ASSERT_TRUE(r->booPrepararRectificacion());
    // Number 5 is taken only by the rappel, so no question is asked and a third row is inserted.
    poner("N_FACTURA_EMI", largoV(5));
    ponerImporte("BASE_IMP_4_ANT", "100");
    ponerImporte("BASE_IMP_4_NUE", "90");
    ASSERT_TRUE(guardar(*r));
    EXPECT_TRUE(cajas_->shown().empty());
    EXPECT_EQ(filas("RECTIFICADAS"), 3);
    EXPECT_EQ(columna("RECTIFICADAS", 3, "N_RECTIFICACION"), "3");
}

TEST_F(Guardado, RappelInsertedAndModificationOnlyUpdates) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto r = aMano(3);
    ASSERT_TRUE(r->booPrepararRectificacion());
    // Kind 3 needs only a new amount, and it may be negative: 4 % of -10 gives the quota of -0.4
    // below.
    ponerImporte("BASE_IMP_4_NUE", "-10");
    ASSERT_TRUE(guardar(*r));
    EXPECT_EQ(columna("RECTIFICADAS", 1, "MARCA_RAPPEL"), "X");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "DESC_RECTIFICACION"), "RAP/1");
    EXPECT_EQ(columna("RECTIFICADAS", 1, "CUOTA_4_NUE"), "-0.4");

    auto m = modificar(1, 3);
    ASSERT_TRUE(m->booPrepararRectificacion());
    ponerImporte("BASE_IMP_4_NUE", "-20");
    // Taken before the modification: changing a stored record must leave the issued invoices
    // exactly as they were.
    const std::string emitidas = volcado("EMITIDAS");
    ASSERT_TRUE(guardar(*m));
    EXPECT_EQ(filas("RECTIFICADAS"), 1);
    EXPECT_EQ(columna("RECTIFICADAS", 1, "BASE_IMP_4_NUE"), "-20");
    EXPECT_EQ(volcado("EMITIDAS"), emitidas);
}

}  // namespace

// The parameter is the road taken, from 0 to 5, in the order of kVias.
class FalloEnUnaVia : public Guardado, public ::testing::WithParamInterface<int> {};

TEST_P(FalloEnUnaVia, LeavesTheDatabaseAndDatosAsBefore) {
    // Row 9 serves as the record modified in case 2 and the one replaced in case 3. It also makes
    // the next free code 10, which the last checks rely on.
    guardarEmitida(5, "A", 7, 7, "100");
    guardarRectificada(9, {{"SERIE_ANT", Variant("ANT")},
                           {"N_FACTURA_EMI", largoV(1)},
                           {"MARCA_ANTER", Variant("X")},
                           {"N_RECTIFICACION", largoV(1)},
                           {"FECHA", Variant("2003-12-31")}});
    const char* insercion = "BEFORE INSERT ON RECTIFICADAS";
    const char* actualizacion = "BEFORE UPDATE ON RECTIFICADAS";
    std::unique_ptr<clsRectificacion> r;
    const char* disparador = insercion;
    switch (GetParam()) {
    case 0:  // the issued invoice is marked first, then the insert fails
        r = primeraDe5();
        break;
    case 1:  // chained: the insert runs, marking the superseded one fails
        // The first rectification is saved while there is still no trigger; only the second save
        // is meant to fail.
        ASSERT_TRUE(guardar(*primeraDe5()));
        r = deEmitida(5, 7, false);
        ASSERT_TRUE(r->booPrepararRectificacion());
        ponerImporte("BASE_IMP_16_NUE", "70");
        disparador = actualizacion;
        break;
    case 2:  // modification
        r = modificar(9, 2);
        ASSERT_TRUE(r->booPrepararRectificacion());
        ponerImporte("BASE_IMP_4_ANT", "10");
        ponerImporte("BASE_IMP_4_NUE", "20");
        disparador = actualizacion;
        break;
    case 3:  // kind 2 replacing, after Yes
    case 4:  // kind 2 inserted
    case 5:  // kind 3
        // The three roads share their set-up. Only case 3 types number 1, which repeats row 9 and
        // turns the insert into an update, so it needs the other trigger.
        r = aMano(GetParam() == 5 ? 3 : 2);
        ASSERT_TRUE(r->booPrepararRectificacion());
        if (GetParam() == 3) poner("N_FACTURA_EMI", largoV(1));
        ponerImporte("BASE_IMP_4_ANT", "10");
        ponerImporte("BASE_IMP_4_NUE", "20");
        if (GetParam() == 3) disparador = actualizacion;
        break;
    }
    // Saving recomputes these values before it writes. Doing it here first keeps the dump of Datos
    // comparable, so that any difference afterwards comes from the failed save.
    CalculosRectificacion(*datos_);
    booObtenerValoresDiferencia(*datos_);
    const std::string emitidas = volcado("EMITIDAS"), rectificadas = volcado("RECTIFICADAS");
    const std::string datos = volcadoDatos();
    // ABORT undoes only the statement that fails. What ran before it, the mark on the invoice in
    // case 0 or the insert in case 1, has to be undone by the save itself.
    escritura_->execute(std::string("CREATE TRIGGER FALLO ") + disparador
                        + " BEGIN SELECT RAISE(ABORT, 'fallo provocado'); END");
    cajas_->clear();
    if (GetParam() == 3) cajas_->answer(ui::Yes);
    std::string foco;
    EXPECT_FALSE(r->booGuardar(foco));
    // The last box and not the only one, because case 3 has asked its question before failing.
    EXPECT_EQ(cajas_->texts().back(), strObtenerMensaje("ERR", 32, "C"));
    EXPECT_EQ(volcado("EMITIDAS"), emitidas);
    EXPECT_EQ(volcado("RECTIFICADAS"), rectificadas);
    EXPECT_EQ(volcadoDatos(), datos);

    // A second try, once the database takes it, is clean.
    escritura_->execute("DROP TRIGGER FALLO");
    // The save starts again from the beginning, so the repeated record is asked about once more.
    if (GetParam() == 3) cajas_->answer(ui::Yes);
    // The same object is saved again, without preparing it anew: the failure must have left it
    // usable.
    EXPECT_TRUE(r->booGuardar(foco));
    EXPECT_NE(volcado("RECTIFICADAS"), rectificadas);
    // The first code after row 9.
    if (GetParam() == 0) EXPECT_EQ(columna("EMITIDAS", 5, "COD_RECTIFICADA_POR"), "10");
    // Here 10 is the rectification saved during the set-up and 11 the chained one that supersedes
    // it.
    if (GetParam() == 1) EXPECT_EQ(columna("RECTIFICADAS", 10, "COD_RECTIFICADA_POR"), "11");
}

// Indexed by the parameter, so the order must match the cases of the switch. The names become part
// of the test names, which admit no spaces or hyphens.
const char* const kVias[] = {"IssuedInvoice",         "Chained",      "Modification",
                             "PreviousYearReplacing", "PreviousYear", "Rappel"};

// The upper end of the range is left out: it gives 0 to 5, one value per name. A new road needs
// its case, its name and a higher end.
INSTANTIATE_TEST_SUITE_P(Vias, FalloEnUnaVia, ::testing::Range(0, 6),
                         [](const auto& i) { return std::string(kVias[i.param]); });
