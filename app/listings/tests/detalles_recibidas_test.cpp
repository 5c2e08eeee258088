// Building the received-invoice detail listing from the stored query of the write database.
#include <gtest/gtest.h>

#include "app/listings/LineaListado.h"
#include "app/listings/clsLstDetallesRecibidas.h"
#include "app/listings/tests/entorno_listados.h"
#include "app/listings/tests/filas_libros.h"

namespace {

using Celdas = std::vector<std::string>;
using Campos = std::map<std::string, std::string>;

// Runs clsLstDetallesRecibidas on rows of RECIBIDAS and compares the resulting lines as text.
// recibida completes a partial set of columns and inserts it; construir builds the listing in a
// given language, checks the returned flag and flattens it through celdas. Each invoice is
// expected in two parts, deductible lines then non-deductible ones, with a blank line after each
// part even when the part is empty. An invoice therefore gives at least two lines, which the sizes
// and indexes in the tests rely on.
class DetallesRecibidas : public EntornoListados {
protected:
    // One received invoice of the declarant's year 2003, numbered in turn.
    void recibida(Campos campos) {
        ++numero_;
        // emplace adds a column only when the test has not given it, so these are defaults and a
        // test can override each one.
        campos.emplace("CODIGO", std::to_string(numero_));
        campos.emplace("NIF_DEC", kNif);
        campos.emplace("EJERCICIO", "2003");
        campos.emplace("SERIE", "REC");
        campos.emplace("N_INICIO", std::to_string(numero_));
        // Must follow the line above: N_FIN copies the first number as it finally stands, so a
        // test giving only N_INICIO 10 gets 10 to 10. Placed earlier, the index operator would
        // create an empty N_INICIO, and the default number would then be refused.
        campos.emplace("N_FIN", campos["N_INICIO"]);
        campos.emplace("FECHA", "2003-02-20");
        insertarFila(*escritura_, "RECIBIDAS", campos);
    }
    // The listing as the cells K_1..K_15 of each line.
    std::vector<Celdas> construir(bool esperado = true, const std::string& idioma = "C") {
        clsLstDetallesRecibidas lst;
        lst.Datos = datos();
        lst.strIdioma = idioma;
        Collection listado;
        EXPECT_EQ(lst.booObtenerListadoDetalles(listado), esperado);
        return celdas(listado);
    }
    static std::vector<Celdas> celdas(Collection& listado) {
        std::vector<Celdas> out;
        for (const Variant& v : listado) {
            Celdas c;
            for (int k = 1; k <= 15; ++k) c.push_back(celdaListado(v, "K_" + std::to_string(k)));
            // Reading one cell past the end must throw, which shows that the line has no more than
            // 15.
            EXPECT_THROW(celdaListado(v, "K_16"), std::exception);
            out.push_back(c);
        }
        return out;
    }
    int numero_ = 0;
};

const Celdas kBlanco(15, "");
// In order: annulment mark, series, first number, last number, date and reason for annulment.
const Celdas kId1 = {"", "REC", "1", "1", "20/02/2003", ""};

// Identifying cells (empty when not given), the part's label, then the slot's eight cells.
Celdas linea(Celdas id, const std::string& parte, Celdas tramo) {
    // Six identifying cells, the label and eight slot cells make 15, which puts the label at index
    // 6 and the line total at index 14.
    if (id.empty()) id = Celdas(6, "");
    id.push_back(parte);
    id.insert(id.end(), tramo.begin(), tramo.end());
    return id;
}
Celdas ded(Celdas id, Celdas tramo) { return linea(std::move(id), "Ded.", std::move(tramo)); }
Celdas noDed(Celdas id, Celdas tramo) { return linea(std::move(id), "No ded.", std::move(tramo)); }

TEST_F(DetallesRecibidas, TheLinesOfOneInvoice) {
    struct Caso {
        const char* nombre;
        Campos campos;
        std::vector<Celdas> lineas;
    };
    // A slot is listed for its total, so a base of 100 with a total of 0 gives nothing. Amounts
    // get two decimals but N.V. rates keep their own: 7 gives 7% and 1.5 gives 1,5%, beside 14,00
    // and 3,00. Deductible lines leave the three surcharge cells blank. The identifying cells go
    // on the first line listed, which is a non-deductible one when the deductible part is empty.
    const std::vector<Caso> casos = {
        {"deductible 16 % only: its line, then both blank lines",
         {{"DED_DESC_DET_16", "Tornillos"},
          {"DED_BASE_IMP_16", "100"},
          {"DED_CUOTA_16", "16"},
          {"DED_TOTAL_LIN3", "116"}},
         {ded(kId1, {"Tornillos", "100,00", "16%", "16,00", "", "", "", "116,00"}), kBlanco,
          kBlanco}},
        {"non-deductible only: a blank line first, the identifying cells on its first line; "
         "a rate without surcharge still shows the surcharge rate",
         {{"NO_DED_BASE_IMP_4", "50"},
          {"NO_DED_CUOTA_4", "2"},
          {"NO_DED_TOTAL_LIN1", "52"},
          {"NO_DED_BASE_IMP_SIN_TIPO", "5"},
          {"NO_DED_TOTAL_LIN4", "5"}},
         {kBlanco, noDed(kId1, {"", "50,00", "4%", "2,00", "", "0,5%", "", "52,00"}),
          noDed({}, {"", "5,00", "--", "", "", "", "", "5,00"}), kBlanco}},
        {"both parts: the identifying cells on the first deductible line only",
         {{"DED_BASE_IMP_7", "10"},
          {"DED_CUOTA_7", "0.7"},
          {"DED_TOTAL_LIN2", "10.7"},
          {"DED_DESC_DET_SIN_TIPO", "Exento"},
          {"DED_BASE_IMP_SIN_TIPO", "3"},
          {"DED_TOTAL_LIN4", "3"},
          {"NO_DED_BASE_IMP_16", "20"},
          {"NO_DED_CUOTA_16", "3.2"},
          {"NO_DED_BASE_RE_4", "20"},
          {"NO_DED_CUOTA_RE_4", "0.8"},
          {"NO_DED_TOTAL_LIN3", "24"}},
         {ded(kId1, {"", "10,00", "7%", "0,70", "", "", "", "10,70"}),
          ded({}, {"Exento", "3,00", "--", "", "", "", "", "3,00"}), kBlanco,
          noDed({}, {"", "20,00", "16%", "3,20", "20,00", "4%", "0,80", "24,00"}), kBlanco}},
        {"N.V. rates are the row's own, followed by %",
         {{"DED_DESC_DET_NV", "Antiguo"},
          {"DED_BASE_IMP_NV", "100"},
          {"DED_CUOTA_NV", "12.35"},
          {"DED_TIPO_NV", "12.35"},
          {"DED_TOTAL_LIN5", "112.35"},
          {"NO_DED_BASE_IMP_NV", "200"},
          {"NO_DED_CUOTA_NV", "14"},
          {"NO_DED_TIPO_NV", "7"},
          {"NO_DED_BASE_RE_NV", "200"},
          {"NO_DED_CUOTA_RE_NV", "3"},
          {"NO_DED_TIPO_RE_NV", "1.5"},
          {"NO_DED_TOTAL_LIN5", "217"}},
         {ded(kId1, {"Antiguo", "100,00", "12,35%", "12,35", "", "", "", "112,35"}), kBlanco,
          noDed({}, {"", "200,00", "7%", "14,00", "200,00", "1,5%", "3,00", "217,00"}), kBlanco}},
        {"the 1.75 % surcharge alone takes its total from NO_DED_TOTAL_LIN6",
         {{"NO_DED_BASE_RE_175", "200"},
          {"NO_DED_CUOTA_RE_175", "3.5"},
          {"NO_DED_TOTAL_LIN6", "3.5"},
          {"NO_DED_TOTAL_LIN4", "0"}},
         {kBlanco, noDed(kId1, {"", "", "", "", "200,00", "1,75%", "3,50", "3,50"}), kBlanco}},
        {"every total zero, bases and quotas set: two blank lines and nothing else",
         {{"DED_BASE_IMP_16", "100"},
          {"DED_CUOTA_16", "16"},
          {"DED_TOTAL_LIN3", "0"},
          {"NO_DED_BASE_IMP_4", "1"},
          {"NO_DED_DESC_DET_4", "nada"}},
         {kBlanco, kBlanco}},
        {"an annulled invoice: its mark untouched, its reason trimmed",
         {{"MARCA_ANUL", " X "},
          {"MOTIVO_ANUL", "  Duplicada  "},
          {"DED_BASE_IMP_4", "25"},
          {"DED_CUOTA_4", "1"},
          {"DED_TOTAL_LIN1", "26"}},
         {ded({" X ", "REC", "1", "1", "20/02/2003", "Duplicada"},
              {"", "25,00", "4%", "1,00", "", "", "", "26,00"}),
          kBlanco, kBlanco}},
        {"a grouped invoice covers numbers 10 to 14; negative amounts keep their sign",
         {{"N_INICIO", "10"},
          {"N_FIN", "14"},
          {"FECHA", "2003-12-31"},
          {"DED_BASE_IMP_16", "-1234.5"},
          {"DED_CUOTA_16", "-197.52"},
          {"DED_TOTAL_LIN3", "-1432.02"}},
         {ded({"", "REC", "10", "14", "31/12/2003", ""},
              {"", "-1.234,50", "16%", "-197,52", "", "", "", "-1.432,02"}),
          kBlanco, kBlanco}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escritura_->execute("DELETE FROM RECIBIDAS");
        // kId1 expects number 1, so the counter goes back with each emptied table; without this
        // the second case would be listed as number 2.
        numero_ = 0;
        recibida(c.campos);
        EXPECT_EQ(construir(), c.lineas);
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DetallesRecibidas, ThePartLabelsFollowTheLanguage) {
    recibida({{"DED_BASE_IMP_4", "1"},
              {"DED_TOTAL_LIN1", "1"},
              {"NO_DED_BASE_IMP_7", "2"},
              {"NO_DED_TOTAL_LIN2", "2"}});
    // Both builds read the same stored invoice, so a difference between them can come only from
    // the language.
    const auto cas = construir(true, "C");
    const auto eus = construir(true, "E");
    ASSERT_EQ(cas.size(), 4u);
    ASSERT_EQ(eus.size(), 4u);
    EXPECT_EQ(cas[0][6], "Ded.");
    EXPECT_EQ(eus[0][6], "Keng.");
    EXPECT_EQ(cas[2][6], "No ded.");
    EXPECT_EQ(eus[2][6], "Ez-keng.");
    // Nothing else differs.
    for (size_t l = 0; l < cas.size(); ++l)
        for (size_t k = 0; k < 15; ++k)
            if (k != 6) EXPECT_EQ(cas[l][k], eus[l][k]) << l << " " << k;
}

TEST_F(DetallesRecibidas, TheDeclarantsYearInBookOrderAfterLinesAlreadyThere) {
    // This row and the next have totals that are not zero, so they would show as extra lines if
    // the query let in another declarant or year.
    recibida({{"NIF_DEC", "A99999999"}, {"DED_TOTAL_LIN1", "9"}});
    recibida({{"EJERCICIO", "2002"}, {"DED_TOTAL_LIN1", "9"}});
    for (const char* n : {"3", "1", "2"})
        recibida({{"N_INICIO", n}, {"N_FIN", n}, {"DED_TOTAL_LIN1", n}});
    clsLstDetallesRecibidas lst;
    lst.Datos = datos();
    Collection listado;
    listado.Add(Variant(lineaListado(Celdas(15, "previa"))));
    ASSERT_TRUE(lst.booObtenerListadoDetalles(listado));
    auto l = celdas(listado);
    // The line already there, then three invoices of one deductible line and two blank ones each:
    // 1 + 9 = 10.
    ASSERT_EQ(l.size(), 1u + 3u * 3u);
    EXPECT_EQ(l[0], Celdas(15, "previa"));
    for (int f = 0; f < 3; ++f) {
        // The first number is at index 2 here. Number and total were entered equal, so invoice 2
        // must read 2 and 2,00.
        EXPECT_EQ(l[1 + 3 * f][2], std::to_string(f + 1));
        EXPECT_EQ(l[1 + 3 * f][14], std::to_string(f + 1) + ",00");
    }
}

TEST_F(DetallesRecibidas, AYearWithoutInvoicesLeavesTheListingEmpty) {
    EXPECT_TRUE(construir().empty());
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DetallesRecibidas, AFailedQueryFailsTheBuildAndListsNothing) {
    recibida({{"DED_TOTAL_LIN1", "1"}});
    // The stored query is still found by its name but reads a table that does not exist, so the
    // failure comes from running it.
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = 'SELECT * FROM NO_EXISTE' "
        "WHERE NOMBRE = 'LISTADO_FACTURAS_RECIBIDAS_DETALLES'");
    EXPECT_TRUE(construir(false).empty());
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booObtenerDatosQuery"}));
}

TEST_F(DetallesRecibidas, AColumnTheRowsLackCutsTheInvoiceShortAndStopsTheListing) {
    // Without NO_DED_TOTAL_LIN6 the non-deductible slot 4 fails: the first invoice keeps its
    // deductible line and both blank lines, no later non-deductible line of it is appended,
    // and the second invoice is not listed.
    recibida({{"DED_TOTAL_LIN1", "1"}, {"NO_DED_TOTAL_LIN5", "5"}});
    recibida({{"DED_TOTAL_LIN1", "2"}});
    // The replacement needs the column written exactly so, comma and space included, in the stored
    // SQL; otherwise nothing is removed and the build succeeds.
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = replace(SQL, ', NO_DED_TOTAL_LIN6', '')"
        " WHERE NOMBRE = 'LISTADO_FACTURAS_RECIBIDAS_DETALLES'");
    const auto l = construir(false);
    // The total of 5 in NO_DED_TOTAL_LIN5 would give a fourth line if the non-deductible part went
    // on after the failure.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0][14], "1,00");
    EXPECT_EQ(l[1], kBlanco);
    EXPECT_EQ(l[2], kBlanco);
    // One title only: the failing slot reports itself, and stopping there keeps the second invoice
    // from raising the same message again.
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booObtenerLineaDetalleNODED"}));
}

}  // namespace
