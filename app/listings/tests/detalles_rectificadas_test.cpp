// Building the rectifying-invoice detail listing from the stored query of the write database.
#include <gtest/gtest.h>

#include "app/listings/LineaListado.h"
#include "app/listings/clsLstDetallesRectificadas.h"
#include "app/listings/tests/entorno_listados.h"
#include "app/listings/tests/filas_libros.h"

namespace {

using Celdas = std::vector<std::string>;
using Campos = std::map<std::string, std::string>;

// Runs clsLstDetallesRectificadas on rows of RECTIFICADAS and compares the lines as text, 13 cells
// each. rectificacion fills in the columns a test leaves out and inserts the row; construir builds
// the listing, checks the returned flag and reads the cells by name. A rectification is expected
// as one line per slot whose new total is not zero, with the identifying cells on the first, then
// a blank line. The columns ending in _ANT, the previous values, add nothing to the listing.
class DetallesRectificadas : public EntornoListados {
protected:
    // One rectification of the declarant's year 2003, numbered in turn, of issued invoice
    // A and the same number.
    void rectificacion(Campos campos) {
        ++numero_;
        // emplace keeps what the test has given, so these are defaults; the first row gets code 1,
        // number 1 and the description A/1.
        campos.emplace("CODIGO", std::to_string(numero_));
        campos.emplace("NIF_DEC", kNif);
        campos.emplace("EJERCICIO", "2003");
        campos.emplace("SERIE", "R");
        campos.emplace("N_RECTIFICACION", std::to_string(numero_));
        campos.emplace("DESC_RECTIFICACION", "A/" + std::to_string(numero_));
        campos.emplace("FECHA", "2003-04-01");
        insertarFila(*escritura_, "RECTIFICADAS", campos);
    }
    // The listing as the cells K_1..K_13 of each line.
    std::vector<Celdas> construir(bool esperado = true) {
        clsLstDetallesRectificadas lst;
        lst.Datos = datos();
        lst.strIdioma = "C";
        Collection listado;
        EXPECT_EQ(lst.booObtenerListadoDetalles(listado), esperado);
        std::vector<Celdas> out;
        for (const Variant& v : listado) {
            Celdas c;
            for (int k = 1; k <= 13; ++k) c.push_back(celdaListado(v, "K_" + std::to_string(k)));
            // Reading K_14 must throw, so a line with extra cells fails the test.
            EXPECT_THROW(celdaListado(v, "K_14"), std::exception);
            out.push_back(c);
        }
        return out;
    }
    int numero_ = 0;
};

const Celdas kBlanco(13, "");
// In order: annulment mark, rectified mark, the document rectified, the number of the
// rectification and its date.
const Celdas kId1 = {"", "", "A/1", "1", "01/04/2003"};

// Identifying cells (empty when not given), then the slot's eight cells.
Celdas linea(Celdas id, Celdas tramo) {
    // Five identifying cells and eight slot cells make 13; an empty id stands for five blanks, as
    // on the second and later lines.
    if (id.empty()) id = Celdas(5, "");
    id.insert(id.end(), tramo.begin(), tramo.end());
    return id;
}

TEST_F(DetallesRectificadas, TheLinesOfOneRectificationShowItsNewValues) {
    struct Caso {
        const char* nombre;
        Campos campos;
        std::vector<Celdas> lineas;
    };
    // A line depends on its _NUE total being other than zero, so -1320.92 counts and a row with
    // previous values alone leaves just the blank line. Rate and surcharge texts each need their
    // own amounts: with only a surcharge base of 100, slot 1 shows 0,5% and no 4%. A zero amount
    // prints as an empty cell, as with the missing quota on the 1,00 line. The description is
    // trimmed, from " A/12 " to A/12.
    const std::vector<Caso> casos = {
        {"a 16 % line only",
         {{"DESC_DET_16_NUE", "Nuevo"},
          {"BASE_IMP_16_NUE", "200"},
          {"CUOTA_16_NUE", "32"},
          {"BASE_RE_4_NUE", "200"},
          {"CUOTA_RE_4_NUE", "8"},
          {"TOTAL_LIN3_NUE", "240"}},
         {linea(kId1, {"Nuevo", "200,00", "16%", "32,00", "200,00", "4%", "8,00", "240,00"}),
          kBlanco}},
        {"the N.V. slot alone: its rates are the row's own, followed by %",
         {{"DESC_DET_TIPO_NV_NUE", "Antiguo"},
          {"BASE_IMP_NV_NUE", "100"},
          {"CUOTA_NV_NUE", "12.35"},
          {"TIPO_NV_NUE", "12.35"},
          {"BASE_RE_NV_NUE", "100"},
          {"CUOTA_RE_NV_NUE", "1.5"},
          {"TIPO_RE_NV_NUE", "1.5"},
          {"TOTAL_LIN5_NUE", "113.85"}},
         {linea(kId1,
                {"Antiguo", "100,00", "12,35%", "12,35", "100,00", "1,5%", "1,50", "113,85"}),
          kBlanco}},
        {"an N.V. line without surcharge shows no surcharge rate",
         {{"BASE_IMP_NV_NUE", "100"},
          {"CUOTA_NV_NUE", "7"},
          {"TIPO_NV_NUE", "7"},
          {"TOTAL_LIN5_NUE", "107"}},
         {linea(kId1, {"", "100,00", "7%", "7,00", "", "", "", "107,00"}), kBlanco}},
        {"slot 1 without base but with a surcharge; slot 4; slot 5 with --",
         {{"BASE_RE_05_NUE", "100"},
          {"CUOTA_RE_05_NUE", "0.5"},
          {"TOTAL_LIN1_NUE", "0.5"},
          {"BASE_RE_175_NUE", "200"},
          {"CUOTA_RE_175_NUE", "3.5"},
          {"TOTAL_LIN6_NUE", "3.5"},
          {"DESC_DET_SIN_TIPO_NUE", "Exento"},
          {"BASE_IMP_SIN_TIPO_NUE", "12.5"},
          {"TOTAL_LIN4_NUE", "12.5"}},
         {linea(kId1, {"", "", "", "", "100,00", "0,5%", "0,50", "0,50"}),
          linea({}, {"", "", "", "", "200,00", "1,75%", "3,50", "3,50"}),
          linea({}, {"Exento", "12,50", "--", "", "", "", "", "12,50"}), kBlanco}},
        {"negative new values keep their sign and count as a line",
         {{"BASE_IMP_7_NUE", "-1234.5"},
          {"CUOTA_7_NUE", "-86.42"},
          {"TOTAL_LIN2_NUE", "-1320.92"}},
         {linea(kId1, {"", "-1.234,50", "7%", "-86,42", "", "", "", "-1.320,92"}), kBlanco}},
        {"previous values alone give no line: only the new values are listed",
         {{"BASE_IMP_16_ANT", "100"},
          {"CUOTA_16_ANT", "16"},
          {"TOTAL_LIN3_ANT", "116"},
          {"TOTAL_LIN3_NUE", "0"}},
         {kBlanco}},
        {"an annulled rectification: its mark on its first line only",
         {{"MARCA_ANUL", "X"},
          {"BASE_IMP_4_NUE", "10"},
          {"CUOTA_4_NUE", "0.4"},
          {"TOTAL_LIN1_NUE", "10.4"},
          {"BASE_IMP_16_NUE", "1"},
          {"TOTAL_LIN3_NUE", "1"}},
         {linea({"X", "", "A/1", "1", "01/04/2003"},
                {"", "10,00", "4%", "0,40", "", "", "", "10,40"}),
          linea({}, {"", "1,00", "16%", "", "", "", "", "1,00"}), kBlanco}},
        {"a grouped invoice's number rectified with no previous values: the identifying "
         "cells on its first line",
         {{"N_FACTURA_EMI", "12"},
          {"DESC_RECTIFICACION", " A/12 "},
          {"BASE_IMP_16_NUE", "50"},
          {"CUOTA_16_NUE", "8"},
          {"TOTAL_LIN3_NUE", "58"}},
         {linea({"", "", "A/12", "1", "01/04/2003"},
                {"", "50,00", "16%", "8,00", "", "", "", "58,00"}),
          kBlanco}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The listing covers the whole year, so a row left from the previous case would add its
        // lines to this one.
        escritura_->execute("DELETE FROM RECTIFICADAS");
        // kId1 expects A/1 and number 1, both made from this counter.
        numero_ = 0;
        rectificacion(c.campos);
        EXPECT_EQ(construir(), c.lineas);
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DetallesRectificadas, AChainIsListedInNumberOrderEachWithItsOwnIdentifyingCells) {
    // Entered out of order: the second rectification of A/7 rectifies the first one (R/1),
    // which is marked rectified; the other declarant's and the other year's stay out.
    rectificacion({{"N_RECTIFICACION", "2"},
                   {"DESC_RECTIFICACION", "R/1"},
                   {"FECHA", "2003-06-30"},
                   {"BASE_IMP_16_NUE", "300"},
                   {"CUOTA_16_NUE", "48"},
                   {"TOTAL_LIN3_NUE", "348"},
                   {"BASE_IMP_SIN_TIPO_NUE", "5"},
                   {"TOTAL_LIN4_NUE", "5"}});
    // Entered second, so its code is 2 while its number is 1: a listing in order of entry or of
    // code would put it last. It keeps the default date, 1 April.
    rectificacion({{"N_RECTIFICACION", "1"},
                   {"DESC_RECTIFICACION", "A/7"},
                   {"MARCA_RECT", "X"},
                   {"BASE_IMP_16_NUE", "200"},
                   {"CUOTA_16_NUE", "32"},
                   {"TOTAL_LIN3_NUE", "232"}});
    // This row and the next carry a total of 9, so each would give a visible line if it were let
    // in.
    rectificacion({{"NIF_DEC", "A99999999"}, {"TOTAL_LIN3_NUE", "9"}});
    rectificacion({{"EJERCICIO", "2002"}, {"TOTAL_LIN3_NUE", "9"}});
    // Two lines for number 1 and three for number 2, which fills two slots. The rectified mark
    // stays with the row that carries it, and the 5,00 line repeats no identifying cells.
    const std::vector<Celdas> esperado = {
        linea({"", "X", "A/7", "1", "01/04/2003"},
              {"", "200,00", "16%", "32,00", "", "", "", "232,00"}),
        kBlanco,
        linea({"", "", "R/1", "2", "30/06/2003"},
              {"", "300,00", "16%", "48,00", "", "", "", "348,00"}),
        linea({}, {"", "5,00", "--", "", "", "", "", "5,00"}), kBlanco};
    EXPECT_EQ(construir(), esperado);
}

TEST_F(DetallesRectificadas, AYearWithoutRectificationsLeavesTheListingEmpty) {
    // No rows still counts as success, since construir expects true unless told otherwise.
    EXPECT_TRUE(construir().empty());
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(DetallesRectificadas, AFailedQueryFailsTheBuildAndListsNothing) {
    rectificacion({{"TOTAL_LIN1_NUE", "1"}});
    // The build looks its query up by this name, so without the row it has no SQL to run.
    escritura_->execute("DELETE FROM MSYS_CONSULTAS WHERE NOMBRE = ?",
                        db::positional({Variant("LISTADO_FACTURAS_RECTIFICADAS_DETALLES")}));
    EXPECT_TRUE(construir(false).empty());
    // The query step shows the only message box; the build passes the failure on through its
    // result alone.
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booObtenerDatosQuery"}));
}

}  // namespace
