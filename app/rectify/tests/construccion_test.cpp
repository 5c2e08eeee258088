// Building a new rectification: from the issued invoice, from the current rectification of
// its number (the chain), by hand for previous years and rappels; the enabling it leads to.
#include <gtest/gtest.h>

#include "app/core/FuncGenerales.h"
#include "app/rectify/tests/rectificacion_fixture.h"

namespace {

// The text must be a valid amount, since the result of the parse is used without checking it.
Currency cur(const char* t) { return *Currency::parse(t); }
// Fixes the width at 32 bits, the type used for codes and numbers when the records are read.
Variant largoV(int v) { return Variant(int32_t(v)); }

class Construccion : public EntornoRectificacion {};

// Number 99 is asked for on purpose: the invoice covers only number 7, so the request is ignored
// and 7 is taken.
TEST_F(Construccion, FirstOfASingleInvoiceTakesItsNumberAndAmounts) {
    guardarEmitida(5, "A", 7, 7, "100");
    auto r = deEmitida(5, 99, false);
    ASSERT_TRUE(r->booPrepararRectificacion());
    EXPECT_FALSE(r->booEncadenada());
    EXPECT_EQ(r->lngNumFactura, 7);
    EXPECT_EQ(largo("CODIGO"), 1);
    EXPECT_EQ(largo("N_RECTIFICACION"), 1);
    EXPECT_EQ(texto("DESC_RECTIFICACION"), "A/7");
    EXPECT_EQ(texto("SERIE"), "RECT");
    EXPECT_EQ(largo("EJERCICIO"), 2003);
    EXPECT_EQ(largo("COD_EMITIDA"), 5);
    EXPECT_EQ(largo("N_FACTURA_EMI"), 7);
    EXPECT_EQ(texto("NIF_DEC"), kNIFDeclarante);
    EXPECT_EQ(texto("SERIE_ANT"), "A");
    EXPECT_EQ(texto("FECHA_ANT"), "15-03-2003");
    // The last day of the declaration period of today's month, in the selected year.
    EXPECT_EQ(texto("FECHA"), "31-05-2003");
    EXPECT_EQ(texto("NIF"), "87654321X");
    EXPECT_EQ(texto("NOMBRE"), "CLIENTE");
    // No earlier rectification is continued, so the link is 0.
    EXPECT_EQ(largo("COD_RECTIFICADA"), 0);
    EXPECT_EQ(importe("BASE_IMP_16_ANT"), cur("100"));
    // 100 plus its 16 % quota.
    EXPECT_EQ(importe("TOTAL_ANT"), cur("116"));
    // The new part starts as the previous one.
    EXPECT_EQ(importe("BASE_IMP_16_NUE"), cur("100"));
    EXPECT_EQ(importe("CUOTA_16_NUE"), cur("16"));
    EXPECT_EQ(importe("TOTAL_NUE"), cur("116"));
    EXPECT_EQ(largo("CODIGO", "EMITIDAS"), 5);
    // Previous and new parts are equal at this point, so the difference is zero.
    EXPECT_EQ(importe("BASE_IMP_16", "DIFERENCIA"), Currency());
    EXPECT_TRUE(cajas_->shown().empty()) << cajas_->texts()[0];
}

// The invoice covers numbers 10 to 20 and number 11 already has a rectification. Asking for 12
// must not continue that one: chains are looked up by invoice and number together.
TEST_F(Construccion, EachNumberOfAGroupedInvoiceHasItsOwnChain) {
    guardarEmitida(5, "A", 10, 20, "1000");
    guardarRectificada(1, {{"COD_EMITIDA", largoV(5)},
                           {"N_FACTURA_EMI", largoV(11)},
                           {"N_RECTIFICACION", largoV(1)}});
    auto r = deEmitida(5, 12, true);
    ASSERT_TRUE(r->booPrepararRectificacion());
    EXPECT_FALSE(r->booEncadenada());
    EXPECT_EQ(r->lngNumFactura, 12);
    EXPECT_EQ(texto("DESC_RECTIFICACION"), "A/12");
    EXPECT_EQ(largo("COD_RECTIFICADA"), 0);
    // A grouped invoice's amounts cover several numbers: typed by the user.
    EXPECT_EQ(importe("BASE_IMP_16_ANT"), Currency());
    EXPECT_EQ(importe("BASE_IMP_16_NUE"), Currency());
    // Codes and rectification numbers are not kept per chain, so both go on from the stored 1 to
    // 2.
    EXPECT_EQ(largo("CODIGO"), 2);
    EXPECT_EQ(largo("N_RECTIFICACION"), 2);
}

// Two rows share invoice and number, with bases of 90 and 80 to tell them apart. Only row 3
// carries no MARCA_RECT, so everything below must come from it.
TEST_F(Construccion, LaterOneContinuesTheCurrentRectificationOfTheNumber) {
    guardarEmitida(5, "A", 7, 7, "100");
    // The first, superseded, and the current one.
    guardarRectificada(2, {{"COD_EMITIDA", largoV(5)},
                           {"N_FACTURA_EMI", largoV(7)},
                           {"N_RECTIFICACION", largoV(1)},
                           {"COD_RECTIFICADA_POR", largoV(3)},
                           {"MARCA_RECT", Variant("X")},
                           {"FECHA", Variant("2003-03-31")},
                           {"BASE_IMP_16_NUE", Variant(cur("90"))}});
    // NIF and name differ from those of the issued invoice, which shows that a chain takes them
    // from the rectification it continues.
    guardarRectificada(3, {{"COD_EMITIDA", largoV(5)},
                           {"N_FACTURA_EMI", largoV(7)},
                           {"N_RECTIFICACION", largoV(4)},
                           {"FECHA", Variant("2003-04-30")},
                           {"NIF", Variant("B95000001")},
                           {"NOMBRE", Variant("OTRO")},
                           {"BASE_IMP_16_NUE", Variant(cur("80"))},
                           {"BASE_IMP_NV_NUE", Variant(cur("50"))},
                           {"CUOTA_NV_NUE", Variant(cur("3.5"))}});
    auto r = deEmitida(5, 7, false);
    ASSERT_TRUE(r->booPrepararRectificacion());
    EXPECT_TRUE(r->booEncadenada());
    EXPECT_FALSE(r->booRectificacionDeEmitida);
    // Code 4 follows the highest stored code, 3, and number 5 follows the highest stored number,
    // 4. The two counters are apart, which is why the row uses different values.
    EXPECT_EQ(largo("CODIGO"), 4);
    EXPECT_EQ(largo("N_RECTIFICACION"), 5);
    EXPECT_EQ(largo("COD_RECTIFICADA"), 3);
    // The number of the rectification being continued, while N_FACTURA_EMI below keeps that of the
    // issued invoice.
    EXPECT_EQ(largo("N_FACTURA_RTF"), 4);
    EXPECT_EQ(texto("DESC_RECTIFICACION"), "RECT/4");
    EXPECT_EQ(texto("SERIE_ANT"), "RECT");
    EXPECT_EQ(texto("NIF"), "B95000001");
    EXPECT_EQ(texto("NOMBRE"), "OTRO");
    EXPECT_EQ(texto("NIF_ANT"), "B95000001");
    EXPECT_EQ(texto("NIF_DEC"), kNIFDeclarante);
    // The previous date of a chain is the date of the rectification it supersedes.
    EXPECT_EQ(texto("FECHA_ANT"), "30-04-2003");
    EXPECT_EQ(importe("BASE_IMP_16_ANT"), cur("80"));
    // 80 plus 12.8 at 16 % makes 92.8, and the N.V. line adds 50 plus 3.5.
    EXPECT_EQ(importe("TOTAL_ANT"), cur("92.8") + cur("53.5"));
    // The row gives only base and quota; 3.5 over 50 is 7 %.
    EXPECT_EQ(importe("TIPO_NV_ANT"), cur("7"));
    // Copied into the new part, but not its N.V. line.
    EXPECT_EQ(importe("BASE_IMP_16_NUE"), cur("80"));
    EXPECT_EQ(importe("BASE_IMP_NV_NUE"), Currency());
    EXPECT_EQ(largo("COD_EMITIDA"), 5);
    EXPECT_EQ(largo("N_FACTURA_EMI"), 7);
}

// One record built by hand: its kind, the selected year, and the series, mark and number it should
// receive.
struct CasoAMano {
    int tipo;
    int anio;
    const char* serieAnt;
    const char* marca;
    int numeroEsperado;
};

// Kinds 2 and 3 count their numbers apart, per series, within the declarant's year.
TEST_F(Construccion, PreviousYearAndRappelsNumberedPerSeries) {
    // The only row belongs to 2003 and has ANT/3 as its sixth rectification. A new kind 2 of that
    // year is therefore number 4, while the rappels, with no row of their own, start at 1.
    guardarRectificada(1, {{"SERIE_ANT", Variant("ANT")},
                           {"N_FACTURA_EMI", largoV(3)},
                           {"MARCA_ANTER", Variant("X")},
                           {"N_RECTIFICACION", largoV(6)}});
    const CasoAMano casos[] = {
        {2, 2003, "ANT", "MARCA_ANTER", 4},
        {3, 2003, "RAP", "MARCA_RAPPEL", 1},
        {2, 2004, "ANT", "MARCA_ANTER", 1},
        {3, 2010, "RAP", "MARCA_RAPPEL", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " in " + std::to_string(c.anio));
        // The year is set before building, because the dates, the numbers and EJERCICIO all depend
        // on it.
        ejercicio(c.anio);
        auto r = aMano(c.tipo);
        ASSERT_TRUE(r->booPrepararRectificacion());
        std::string y = std::to_string(c.anio);
        EXPECT_EQ(texto("FECHA"), "31-12-" + y);
        // The last day of the year before, 31-12-2002 for 2003, which already meets the rule of
        // booValidar that asks for an earlier year.
        EXPECT_EQ(texto("FECHA_ANT"), "31-12-" + std::to_string(c.anio - 1));
        EXPECT_EQ(texto("SERIE"), "RECT");
        EXPECT_EQ(texto("SERIE_ANT"), c.serieAnt);
        EXPECT_EQ(largo("N_FACTURA_EMI"), c.numeroEsperado);
        EXPECT_EQ(texto(c.marca), "X");
        EXPECT_EQ(texto("DESC_RECTIFICACION"),
                  std::string(c.serieAnt) + "/" + std::to_string(c.numeroEsperado));
        EXPECT_EQ(texto("NIF_DEC"), kNIFDeclarante);
        EXPECT_EQ(largo("EJERCICIO"), c.anio);
        // The rectification number is shared by all kinds within a year. Nothing is saved between
        // cases, so both of 2003 get 7, after the stored 6, and the other years start at 1.
        EXPECT_EQ(largo("N_RECTIFICACION"), c.anio == 2003 ? 7 : 1);
        // Without an issued invoice the link is 0 and Datos holds no EMITIDAS instance.
        EXPECT_EQ(largo("COD_EMITIDA"), 0);
        EXPECT_FALSE(datos_->Exists("EMITIDAS"));
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(Construccion, AFailedBuildIsToldAndCannotBeSaved) {
    guardarEmitida(5, "A", 7, 7);
    // The code service fails: it gives 0.
    escritura_->execute("ALTER TABLE RECTIFICADAS RENAME TO OTRA");
    auto r = deEmitida(5, 7, false);
    EXPECT_FALSE(r->booPrepararRectificacion());
    // The table is put back before trying to save, so that the refusal below comes from the failed
    // preparation and not from a missing table.
    escritura_->execute("ALTER TABLE OTRA RENAME TO RECTIFICADAS");
    EXPECT_EQ(cajas_->texts().back(), strObtenerMensaje("ERR", 31, "C"));
    EXPECT_FALSE(r->estadoControles().booGuardarVisible);
    // Emptied so that the comparison after saving sees only the box shown by booGuardar.
    cajas_->clear();
    // An amount is typed so that there is something to save, and the message must still be the one
    // of the failed build.
    ponerImporte("BASE_IMP_16_NUE", "50");
    std::string foco;
    EXPECT_FALSE(r->booGuardar(foco));
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("ERR", 31, "C")});
    // Neither side of the save may have been written: no new row, and the invoice without its
    // mark.
    EXPECT_EQ(filas("RECTIFICADAS"), 0);
    EXPECT_EQ(columna("EMITIDAS", 5, "MARCA_RECT"), "<null>");
}

// Code 8 was never stored. The differences are still there for the window, but there is no
// rectification to show.
TEST_F(Construccion, AnIssuedInvoiceNoLongerThereOpensWithoutARecord) {
    auto r = deEmitida(8, 1, false);
    EXPECT_FALSE(r->booPrepararRectificacion());
    EXPECT_FALSE(datos_->Exists("RECTIFICADAS"));
    EXPECT_TRUE(datos_->Exists("DIFERENCIA"));
    // One box, not one per step of the recalculation.
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("ERR", 31, "C")});
}

// The enabling after the set-up: one representative property per group.
struct CasoEstado {
    const char* nombre;
    const char* esperado;  // FECHA SERIE_ANT BASE_IMP_4_ANT BASE_IMP_NV_ANT BASE_IMP_4_NUE
                           // DESC_DET_4_NUE BASE_IMP_NV_NUE DESC_DET_TIPO_NV_NUE SERIE, + G
};

TEST_F(Construccion, ControlsByKindAndState) {
    // Invoice 5 already has a rectification of its number 7, so opening it again gives a chain.
    // Invoice 6 is grouped, and its number 12 has none. Invoice 9 is stored with the annulment
    // mark.
    guardarEmitida(5, "A", 7, 7);
    guardarEmitida(6, "A", 10, 20);
    guardarEmitida(9, "A", 30, 30, "100", "X");
    guardarRectificada(11, {{"COD_EMITIDA", largoV(5)}, {"N_FACTURA_EMI", largoV(7)}});
    guardarRectificada(12, {{"MARCA_ANTER", Variant("X")}});
    guardarRectificada(13, {{"MARCA_RAPPEL", Variant("X")}});
    // Carries MARCA_RECT, so it is closed although its invoice is not annulled.
    guardarRectificada(14, {{"COD_EMITIDA", largoV(6)},
                            {"N_FACTURA_EMI", largoV(10)},
                            {"MARCA_RECT", Variant("X")},
                            {"COD_RECTIFICADA_POR", largoV(11)}});
    guardarRectificada(15, {{"COD_EMITIDA", largoV(9)}, {"N_FACTURA_EMI", largoV(30)}});
    // Points to an issued invoice that does not exist, which counts as not annulled and leaves the
    // record editable.
    guardarRectificada(16, {{"COD_EMITIDA", largoV(77)}, {"N_FACTURA_EMI", largoV(1)}});
    struct Situacion {
        const char* nombre;
        // A function and not an object, so that each rectification is built in its own turn of the
        // loop, once all the rows are stored.
        std::function<std::unique_ptr<clsRectificacion>()> abrir;
        const char* esperado;
    };
    // In EDEDEEDDDG the date, the previous 4 % base, the new 4 % base and its observation are
    // open, the rest closed, and saving is offered. It differs from the ungrouped EDDDEEDDDG only
    // in the third letter, the previous bases. StoredKind2 differs from NewKind2 only in the
    // second, the previous header.
    const Situacion casos[] = {
        {"NewKind1", [&] { return deEmitida(6, 12, false); }, "EDDDEEDDDG"},
        {"NewKind1Grouped", [&] { return deEmitida(6, 12, true); }, "EDEDEEDDDG"},
        {"NewKind1Chained", [&] { return deEmitida(5, 7, false); }, "EDDDEEDDDG"},
        {"NewKind2", [&] { return aMano(2); }, "EEEEEEEDDG"},
        {"NewKind3", [&] { return aMano(3); }, "EDDDEEEEDG"},
        {"StoredKind1", [&] { return modificar(11, 1); }, "EDDDEEDDDG"},
        {"StoredKind2", [&] { return modificar(12, 2); }, "EDEEEEEDDG"},
        {"StoredKind3", [&] { return modificar(13, 3); }, "EDDDEEEEDG"},
        {"StoredSuperseded", [&] { return modificar(14, 1); }, "DDDDDDDDD-"},
        {"StoredOfAnnulledInvoice", [&] { return modificar(15, 1); }, "DDDDDDDDD-"},
        {"StoredOfMissingInvoice", [&] { return modificar(16, 1); }, "EDDDEEDDDG"},
    };
    // The order gives the position of each letter in the expected texts; moving a name here means
    // rewriting them all.
    const char* muestra[] = {
        "FECHA",          "SERIE_ANT",      "BASE_IMP_4_ANT",  "BASE_IMP_NV_ANT",
        "BASE_IMP_4_NUE", "DESC_DET_4_NUE", "BASE_IMP_NV_NUE", "DESC_DET_TIPO_NV_NUE",
        "SERIE"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto r = c.abrir();
        ASSERT_TRUE(r->booPrepararRectificacion());
        auto e = r->estadoControles();
        std::string obtenido;
        for (const char* m : muestra) {
            // A property that estadoControles leaves out stays as a question mark and fails the
            // comparison, instead of passing for a closed one.
            char v = '?';
            for (const auto& [p, si] : e.propiedades)
                if (p == m) v = si ? 'E' : 'D';
            obtenido += v;
        }
        obtenido += e.booGuardarVisible ? 'G' : '-';
        EXPECT_EQ(obtenido, c.esperado);
        // The number being rectified is shown only for a new record that continues a chain.
        EXPECT_EQ(e.booNumeroRectificadaVisible, std::string(c.nombre) == "NewKind1Chained");
    }
}

}  // namespace
