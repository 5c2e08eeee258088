// Building the issued-invoice detail listing from the stored query of the write database.
#include <gtest/gtest.h>

#include "app/listings/LineaListado.h"
#include "app/listings/clsLstDetallesEmitidas.h"
#include "app/listings/tests/entorno_listados.h"

namespace {

using Celdas = std::vector<std::string>;

// Runs clsLstDetallesEmitidas on rows inserted through factura and compares the lines it builds as
// text, cell by cell. construir makes a fresh listing object, checks the flag it returns and turns
// the Collection into strings through celdas; tests that need lines already in the listing call
// booObtenerListadoDetalles directly and then celdas. An invoice is expected as one line per slot
// whose total is not zero, then a blank line, and the expected sizes and indexes rest on that.
class DetallesEmitidas : public EntornoListados {
protected:
    // The listing as the cells K_1..K_15 of each line.
    std::vector<Celdas> construir(bool esperado = true, CollectionPtr d = nullptr) {
        clsLstDetallesEmitidas lst;
        lst.Datos = d ? d : datos();
        lst.strIdioma = "C";
        Collection listado;
        EXPECT_EQ(lst.booObtenerListadoDetalles(listado), esperado);
        return celdas(listado);
    }
    static std::vector<Celdas> celdas(Collection& listado) {
        std::vector<Celdas> out;
        for (const Variant& v : listado) {
            // A line may be a LineaListado or a plain Collection. compacta stays null for the
            // latter, and the next check then counts through toCollection, so both forms must have
            // exactly 15 cells.
            auto compacta =
                v.isObject() ? std::dynamic_pointer_cast<LineaListado>(v.toObject()) : nullptr;
            EXPECT_EQ(compacta ? compacta->Count() : v.toCollection()->Count(), 15);
            Celdas c;
            // K_ names count from 1 and the vector from 0, so K_4, the first number, is read below
            // as index 3 and K_15, the line total, as index 14.
            for (int k = 1; k <= 15; ++k) c.push_back(celdaListado(v, "K_" + std::to_string(k)));
            out.push_back(c);
        }
        return out;
    }
};

const Celdas kBlanco(15, "");

// Identifying cells, then the slot's cells, in column order.
Celdas linea(Celdas id, Celdas tramo) {
    // An empty id means a later line of the same invoice, with its seven identifying cells blank.
    // Seven and the eight slot cells make 15.
    if (id.empty()) id = Celdas(7, "");
    id.insert(id.end(), tramo.begin(), tramo.end());
    return id;
}

TEST_F(DetallesEmitidas, EdgeCasesOfOneInvoice) {
    struct Caso {
        const char* nombre;
        std::map<std::string, std::string> campos;
        std::vector<Celdas> lineas;
    };
    // In order: the two marks, series, first number, last number, date and reason for annulment.
    const Celdas idA1 = {"", "", "A", "1", "1", "15/01/2003", ""};
    // The total decides whether a slot gives a line: a 16 % base of 0 with a total of 5 is listed,
    // a description without a total is not. The rate text depends on the base instead, so that
    // same line has a blank rate cell. Half cents round away from zero: -86.415 gives -86,42 and
    // -12.345 gives -12,35.
    const std::vector<Caso> casos = {
        {"a single 16 % line",
         {{"DESC_DET_16", "Tornillos"},
          {"BASE_IMP_16", "100"},
          {"CUOTA_16", "16"},
          {"BASE_RE_4", "100"},
          {"CUOTA_RE_4", "4"},
          {"TOTAL_LIN3", "120"}},
         {linea(idA1, {"Tornillos", "100,00", "16%", "16,00", "100,00", "4%", "4,00", "120,00"}),
          kBlanco}},
        {"4 % and the base without rate",
         {{"BASE_IMP_4", "1000"},
          {"CUOTA_4", "40"},
          {"TOTAL_LIN1", "1040"},
          {"DESC_DET_SIN_TIPO", "Exento"},
          {"BASE_IMP_SIN_TIPO", "12.5"},
          {"TOTAL_LIN4", "12.5"}},
         {linea(idA1, {"", "1.000,00", "4%", "40,00", "", "", "", "1.040,00"}),
          linea({}, {"Exento", "12,50", "--", "", "", "", "", "12,50"}), kBlanco}},
        {"slot 1 zero: the identifying cells go on the slot-2 line",
         {{"BASE_IMP_7", "10"}, {"CUOTA_7", "0.7"}, {"TOTAL_LIN2", "10.7"}},
         {linea(idA1, {"", "10,00", "7%", "0,70", "", "", "", "10,70"}), kBlanco}},
        {"the 1.75 % surcharge alone, before the line without rate",
         {{"BASE_RE_175", "200"},
          {"CUOTA_RE_175", "3.5"},
          {"TOTAL_LIN6", "3.5"},
          {"BASE_IMP_SIN_TIPO", "5"},
          {"TOTAL_LIN4", "5"}},
         {linea(idA1, {"", "", "", "", "200,00", "1,75%", "3,50", "3,50"}),
          linea({}, {"", "5,00", "--", "", "", "", "", "5,00"}), kBlanco}},
        {"every total zero: the blank line alone",
         {{"BASE_IMP_16", "0"}, {"TOTAL_LIN3", "0"}, {"DESC_DET_4", "nada"}},
         {kBlanco}},
        {"base zero but total not: no rate text",
         {{"BASE_IMP_16", "0"}, {"CUOTA_16", "5"}, {"TOTAL_LIN3", "5"}},
         {linea(idA1, {"", "", "", "5,00", "", "", "", "5,00"}), kBlanco}},
        {"negative amounts keep their sign",
         {{"BASE_IMP_7", "-1234.5"},
          {"CUOTA_7", "-86.415"},
          {"BASE_RE_1", "-1234.5"},
          {"CUOTA_RE_1", "-12.345"},
          {"TOTAL_LIN2", "-1333.26"}},
         {linea(idA1, {"", "-1.234,50", "7%", "-86,42", "-1.234,50", "1%", "-12,35", "-1.333,26"}),
          kBlanco}},
        {"an annulled and rectified invoice: marks as stored, reason trimmed",
         {{"MARCA_ANUL", "X"},
          {"MARCA_RECT", "X"},
          {"MOTIVO_ANUL", "  Duplicada  "},
          {"BASE_IMP_16", "50"},
          {"CUOTA_16", "8"},
          {"TOTAL_LIN3", "58"}},
         {linea({"X", "X", "A", "1", "1", "15/01/2003", "Duplicada"},
                {"", "50,00", "16%", "8,00", "", "", "", "58,00"}),
          kBlanco}},
        {"a grouped invoice covers numbers 10 to 15",
         {{"SERIE", "B"},
          {"N_INICIO", "10"},
          {"N_FIN", "15"},
          {"FECHA", "2003-12-31"},
          {"BASE_IMP_4", "1"},
          {"TOTAL_LIN1", "1"}},
         {linea({"", "", "B", "10", "15", "31/12/2003", ""},
                {"", "1,00", "4%", "", "", "", "", "1,00"}),
          kBlanco}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escritura_->execute("DELETE FROM EMITIDAS");
        auto campos = c.campos;
        // emplace leaves an existing key alone, so the grouped case keeps its 10 and the others
        // get number 1. The copy is needed because the cases are const.
        campos.emplace("N_INICIO", "1");
        factura(campos);
        EXPECT_EQ(construir(), c.lineas);
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DetallesEmitidas, AYearWithoutInvoicesLeavesTheListingEmpty) {
    // Invoices of another declarant and of another year are not the declarant's year.
    factura({{"NIF_DEC", "A99999999"}, {"TOTAL_LIN1", "1"}});
    factura({{"EJERCICIO", "2002"}, {"TOTAL_LIN1", "1"}});
    // Finding no rows counts as success: construir expects true by default.
    EXPECT_TRUE(construir().empty());
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DetallesEmitidas, InvoicesComeInBookOrderAfterLinesAlreadyThere) {
    for (const char* n : {"3", "1", "2"})
        factura({{"N_INICIO", n}, {"N_FIN", n}, {"TOTAL_LIN1", n}, {"TOTAL_LIN2", "1"}});
    clsLstDetallesEmitidas lst;
    lst.Datos = datos();
    Collection listado;
    listado.Add(Variant(lineaListado(Celdas(15, "previa"))));
    ASSERT_TRUE(lst.booObtenerListadoDetalles(listado));
    auto l = celdas(listado);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], Celdas(15, "previa"));
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(l[1 + 3 * f][3], std::to_string(f + 1));
        EXPECT_EQ(l[1 + 3 * f][14], std::to_string(f + 1) + ",00");
        EXPECT_EQ(l[2 + 3 * f][2], "");  // the slot-2 line carries no series
        EXPECT_EQ(l[2 + 3 * f][14], "1,00");
        EXPECT_EQ(l[3 + 3 * f], kBlanco);
    }
}

TEST_F(DetallesEmitidas, TheBookOrderIsSeriesFirstThenNumber) {
    // Entered out of order, and series B numbered below series A: the number alone would
    // list B 1 first.
    const std::pair<const char*, const char*> entradas[] = {
        {"B", "2"}, {"A", "6"}, {"B", "1"}, {"A", "5"}};
    for (const auto& [serie, numero] : entradas)
        factura({{"SERIE", serie}, {"N_INICIO", numero}, {"N_FIN", numero}, {"TOTAL_LIN3", "1"}});
    auto l = construir();
    ASSERT_EQ(l.size(), 8u);
    std::vector<std::string> orden;
    // Each invoice takes two lines, its slot and the blank one, so a step of 2 reads the first
    // lines only; series and number join to a text such as A5.
    for (size_t i = 0; i < l.size(); i += 2) orden.push_back(l[i][2] + l[i][3]);
    EXPECT_EQ(orden, (std::vector<std::string>{"A5", "A6", "B1", "B2"}));
}

TEST_F(DetallesEmitidas, AFailedQueryFailsTheBuildAndListsNothing) {
    factura({{"TOTAL_LIN1", "1"}});
    escritura_->execute("DELETE FROM MSYS_CONSULTAS WHERE NOMBRE = ?",
                        db::positional({Variant("LISTADO_FACTURAS_EMITIDAS_DETALLES")}));
    EXPECT_TRUE(construir(false).empty());
    // A single title: the query step reports the failure and the build that called it adds no box
    // of its own.
    ASSERT_EQ(cajas_->titles(), (std::vector<std::string>{"booObtenerDatosQuery"}));
}

TEST_F(DetallesEmitidas, AQueryFailingPartWayListsNoneOfItsRows) {
    // The rows are listed as they are read: the second one fails in the engine, so the
    // first one's lines are taken back and the lines already there stay.
    for (const char* n : {"1", "2", "3"})
        factura({{"N_INICIO", n}, {"N_FIN", n}, {"TOTAL_LIN1", n}});
    // Unsorted, so that the engine computes each row only when it steps to it.
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = replace(replace(SQL, 'FROM EMITIDAS', ', CASE WHEN"
        " N_INICIO > 1 THEN abs(-9223372036854775807 - 1) END AS FALLO FROM EMITIDAS'),"
        " 'ORDER BY SERIE, N_INICIO, FECHA, CODIGO', '')"
        " WHERE NOMBRE = 'LISTADO_FACTURAS_EMITIDAS_DETALLES'");
    clsLstDetallesEmitidas lst;
    lst.Datos = datos();
    Collection listado;
    listado.Add(Variant(lineaListado(Celdas(15, "previa"))));
    EXPECT_FALSE(lst.booObtenerListadoDetalles(listado));
    EXPECT_EQ(celdas(listado), std::vector<Celdas>{Celdas(15, "previa")});
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booObtenerDatosQuery"}));
}

TEST_F(DetallesEmitidas, AMissingDeclarantFailsTheBuildButTheQueryStillRuns) {
    // With the empty NIF the query finds the invoices that have none.
    factura({{"NIF_DEC", ""}, {"TOTAL_LIN3", "7"}});
    // The result is false although the listing is filled with a slot line and a blank one, so
    // lines in the listing do not prove that the build succeeded.
    auto l = construir(false, datos(kNif, kNombre, 2003, false, true));
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booObtenerListadoDetalles"}));
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0][14], "7,00");
}

}  // namespace
