// The VAT book of issued and rectifying invoices on the recording printer, against real
// temporary databases: rows by rate slot, rectification sections, totals rows worked out by
// hand, page breaks, page numbers, the annual page and the failures the user is told of.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/listings/clsLstEmitidasRectificadas.h"
#include "app/listings/tests/entorno_listados.h"
#include "platform/currency.h"
#include "platform/qt/qt_printer.h"
#include "platform/text.h"

namespace {

constexpr size_t kCabecera = 11;  // nine header lines and two column-head lines

class LibroEmitidas : public EntornoListados {
protected:
    // One RECTIFICADAS row of the declarant's year 2003; amounts (the _ANT and _NUE
    // columns) are database texts. Unnamed fields stay NULL.
    void rectificacion(std::map<std::string, std::string> campos) {
        campos.emplace("NIF_DEC", kNif);
        campos.emplace("EJERCICIO", "2003");
        campos.emplace("PERIODO", "1");
        campos.emplace("N_RECTIFICACION", std::to_string(++rect_));
        campos.emplace("FECHA", "2003-01-20");
        std::string nombres = "CODIGO", marcas = "?";
        db::Params valores{{"", Variant(static_cast<int32_t>(rect_))}};
        for (const auto& [campo, valor] : campos) {
            nombres += ", " + campo;
            marcas += ", ?";
            const bool importe = campo.starts_with("BASE_") || campo.starts_with("CUOTA_")
                                 || campo.starts_with("TOTAL_");
            if (importe)
                valores.push_back({"", Variant(*Currency::parse(valor))});
            else
                valores.push_back({"", Variant(valor)});
        }
        escritura_->execute("INSERT INTO RECTIFICADAS (" + nombres + ") VALUES (" + marcas + ")",
                            valores);
    }

    bool imprimir(const std::string& tipo, int32_t periodo, int32_t pagina = 0,
                  const std::string& idioma = "C", CollectionPtr d = nullptr) {
        clsLstEmitidasRectificadas lst;
        lst.strIdioma = idioma;
        lst.Datos = d ? d : datos();
        lst.lngPagina = pagina;
        lst.strTipoListado = tipo;
        lst.lngPeriodo = periodo;
        return lst.booImprimirLstEmitidasRectificadas();
    }

    // The book's pages of a job: the listing lines under each page header, whatever the
    // sheets they were printed on.
    std::vector<std::vector<std::string>> paginas(size_t job) const {
        std::vector<std::vector<std::string>> r;
        size_t saltar = 0;
        for (const auto& hoja : impresora_->jobs().at(job).pages)
            for (const auto& l : hoja.lines) {
                if (saltar > 0) {
                    --saltar;
                } else if (l.bold && l.size == 9) {
                    r.emplace_back();
                    saltar = kCabecera - 1;
                } else {
                    r.back().push_back(l.text);
                }
            }
        return r;
    }
    std::vector<std::string> cuerpo(size_t job) const {
        std::vector<std::string> r;
        for (const auto& p : paginas(job)) r.insert(r.end(), p.begin(), p.end());
        return r;
    }
    // The listing lines of the run's last page (the annual page of a whole year).
    std::vector<std::string> ultimaPagina() const { return paginas(0).back(); }
    // The cells of a line, split at the columns of its layout.
    static std::vector<std::string> celdas(const std::string& linea,
                                           const std::vector<int>& anchos) {
        std::vector<std::string> r;
        size_t pos = 0;
        for (int a : anchos) {
            // By characters: a cell may hold an "ñ".
            r.push_back(text::trim(text::mid(linea, static_cast<long>(pos) + 1, a)));
            pos += a + 1;
        }
        return r;
    }

    int rect_ = 0;
};

// Widths of the two layouts, as the local database defines them.
const std::vector<int> kEmitidas = {20, 3, 3, 10, 10, 11, 19, 4, 19, 19, 5, 19, 19, 19};
const std::vector<int> kRectificadas = {6, 1, 1, 8, 17, 10, 9, 8, 19, 4, 19, 19, 5, 19, 19, 19};

using Celdas = std::vector<std::string>;

// Every rate slot of an issued invoice, its surcharges, a grouped invoice and an annulled
// one, and the totals rows against sums worked out by hand.
TEST_F(LibroEmitidas, UnMesPorTramosConSusTotales) {
    factura({{"PERIODO", "1"},
             {"NIF", "11111111H"},
             {"BASE_IMP_4", "100"},
             {"CUOTA_4", "4"},
             {"BASE_RE_05", "100"},
             {"CUOTA_RE_05", "0.5"},
             {"TOTAL_LIN1", "104.5"},
             {"BASE_IMP_7", "200"},
             {"CUOTA_7", "14"},
             {"BASE_RE_1", "200"},
             {"CUOTA_RE_1", "2"},
             {"TOTAL_LIN2", "216"},
             {"BASE_IMP_16", "1000"},
             {"CUOTA_16", "160"},
             {"BASE_RE_4", "1000"},
             {"CUOTA_RE_4", "40"},
             {"TOTAL_LIN3", "1200"},
             {"BASE_RE_175", "400"},
             {"CUOTA_RE_175", "7"},
             {"TOTAL_LIN6", "7"},
             {"BASE_IMP_SIN_TIPO", "30"},
             {"TOTAL_LIN4", "30"},
             {"DESC_DET_SIN_TIPO", "Exento"},
             {"TOTAL_CUOTAS", "178"},
             {"TOTAL_CUOTAS_RE", "49.5"},
             {"TOTAL", "1557.5"}});
    factura({{"PERIODO", "1"},
             {"N_INICIO", "5"},
             {"N_FIN", "8"},
             {"BASE_IMP_16", "10"},
             {"CUOTA_16", "1.6"},
             {"TOTAL_LIN3", "11.6"},
             {"TOTAL_CUOTAS", "1.6"},
             {"TOTAL", "11.6"}});
    factura({{"PERIODO", "1"},
             {"N_INICIO", "9"},
             {"MARCA_ANUL", "X"},
             {"MOTIVO_ANUL", "  Error de cliente  "},
             {"BASE_IMP_16", "500"},
             {"CUOTA_16", "80"},
             {"TOTAL_LIN3", "580"},
             {"TOTAL_CUOTAS", "80"},
             {"TOTAL", "580"}});
    factura({{"PERIODO", "2"},
             {"N_INICIO", "10"},
             {"BASE_IMP_16", "1"},
             {"CUOTA_16", "0.16"},
             {"TOTAL_LIN3", "1.16"},
             {"TOTAL", "1.16"}});
    ASSERT_TRUE(imprimir("MENSUAL", 1)) << ::testing::PrintToString(cajas_->texts());
    EXPECT_EQ(cajas_->texts(),
              std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " recording"});
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    EXPECT_TRUE(impresora_->jobs()[0].landscape);
    EXPECT_TRUE(impresora_->jobs()[0].ended);

    const std::string u19(19, '_');
    const std::vector<Celdas> esperado = {
        {"A 1", "", "", "15/01/2003", "11111111H", "", "100,00", "4%", "4,00", "100,00", "0,5%",
         "0,50", "4,50", "104,50"},
        {"", "", "", "", "", "", "200,00", "7%", "14,00", "200,00", "1%", "2,00", "16,00",
         "216,00"},
        {"", "", "", "", "", "", "1.000,00", "16%", "160,00", "1.000,00", "4%", "40,00", "200,00",
         "1.200,00"},
        {"", "", "", "", "", "", "", "", "", "400,00", "1,75%", "7,00", "7,00", "7,00"},
        {"", "", "", "", "", "Exento", "30,00", "--", "", "", "", "", "", "30,00"},
        Celdas(14),
        {"A 5-8", "", "", "15/01/2003", "", "", "10,00", "16%", "1,60", "", "", "", "1,60",
         "11,60"},
        Celdas(14),
        // The annulment's reason whole, under itself: on the invoice's line below, then on a
        // line of its own.
        {"A 9", "X", "", "15/01/2003", "", "Anulada:", "500,00", "16%", "80,00", "", "", "",
         "80,00", "580,00"},
        {"", "", "", "", "", "Error de", "", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "cliente", "", "", "", "", "", "", "", ""},
        {"", "", "", "", "", std::string(11, '_'), u19, "____", u19, u19, "_____", u19, u19, u19},
        Celdas(14),
        {"", "", "", "", "", "TOTALES", "", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "100,00", "4%", "4,00", "100,00", "0,5%", "0,50", "4,50",
         "104,50"},
        {"", "", "", "", "", "", "200,00", "7%", "14,00", "200,00", "1%", "2,00", "16,00",
         "216,00"},
        {"", "", "", "", "", "", "1.010,00", "16%", "161,60", "1.000,00", "4%", "40,00", "201,60",
         "1.211,60"},
        {"", "", "", "", "", "", "", "", "", "400,00", "1,75%", "7,00", "7,00", "7,00"},
        {"", "", "", "", "", "", "30,00", "--", "", "", "", "", "", "30,00"},
        {"", "", "", "", "", std::string(11, '_'), u19, "____", u19, u19, "_____", u19, u19, u19},
        Celdas(14),
        {"", "", "", "", "", "Total", "", "", "179,60", "", "", "49,50", "229,10", "1.569,10"},
    };
    const auto lineas = cuerpo(0);
    ASSERT_EQ(lineas.size(), esperado.size());
    for (size_t i = 0; i < lineas.size(); ++i) {
        EXPECT_EQ(celdas(lineas[i], kEmitidas), esperado[i]) << "line " << i + 1;
        EXPECT_EQ(text::len(lineas[i]), 194) << "line " << i + 1;
    }
}

// A chain of rectifications of one invoice, a rappel, one that changes amounts but not the
// line total, and one without previous values; the totals are their net change.
TEST_F(LibroEmitidas, RectificacionesPorSeccionesYSuCambioEnLosTotales) {
    const std::map<std::string, std::string> comun = {
        {"PERIODO", "2"},   {"FECHA", "2003-02-10"}, {"NIF", "11111111H"},
        {"SERIE_ANT", "A"}, {"N_FACTURA_EMI", "1"},  {"FECHA_ANT", "2003-01-15"}};
    auto con = [&](std::map<std::string, std::string> m) {
        m.insert(comun.begin(), comun.end());
        return m;
    };
    rectificacion(con({{"MARCA_RECT", "X"},
                       {"BASE_IMP_16_ANT", "100"},
                       {"CUOTA_16_ANT", "16"},
                       {"TOTAL_LIN3_ANT", "116"},
                       {"BASE_IMP_16_NUE", "80"},
                       {"CUOTA_16_NUE", "12.8"},
                       {"TOTAL_LIN3_NUE", "92.8"},
                       {"TOTAL_ANT", "116"},
                       {"TOTAL_NUE", "92.8"},
                       {"DESC_DET_16_NUE", "Precio"}}));
    rectificacion(con({{"BASE_IMP_16_ANT", "80"},
                       {"CUOTA_16_ANT", "12.8"},
                       {"TOTAL_LIN3_ANT", "92.8"},
                       {"BASE_IMP_16_NUE", "70"},
                       {"CUOTA_16_NUE", "11.2"},
                       {"TOTAL_LIN3_NUE", "81.2"},
                       {"TOTAL_ANT", "92.8"},
                       {"TOTAL_NUE", "81.2"}}));
    rectificacion(con({{"MARCA_RAPPEL", "X"},
                       {"SERIE_ANT", "RAP"},
                       {"BASE_IMP_16_NUE", "-50"},
                       {"CUOTA_16_NUE", "-8"},
                       {"TOTAL_LIN3_NUE", "-58"},
                       {"TOTAL_NUE", "-58"}}));
    // The amounts move, the line total does not.
    rectificacion(con({{"BASE_IMP_16_ANT", "100"},
                       {"CUOTA_16_ANT", "16"},
                       {"TOTAL_LIN3_ANT", "116"},
                       {"BASE_IMP_16_NUE", "90"},
                       {"CUOTA_16_NUE", "26"},
                       {"TOTAL_LIN3_NUE", "116"},
                       {"TOTAL_ANT", "116"},
                       {"TOTAL_NUE", "116"}}));
    // No previous values: its identification closes the empty section.
    rectificacion(con({{"MARCA_ANUL", "X"},
                       {"BASE_IMP_4_NUE", "10"},
                       {"CUOTA_4_NUE", "0.4"},
                       {"TOTAL_LIN1_NUE", "10.4"},
                       {"TOTAL_NUE", "10.4"}}));
    rectificacion(con({{"BASE_IMP_4_NUE", "10"},
                       {"CUOTA_4_NUE", "0.4"},
                       {"TOTAL_LIN1_NUE", "10.4"},
                       {"TOTAL_NUE", "10.4"}}));
    ASSERT_TRUE(imprimir("MENSUAL", 2)) << ::testing::PrintToString(cajas_->texts());
    // No issued invoice in February: one job, the rectification list with the totals.
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    const auto lineas = cuerpo(0);
    std::vector<Celdas> c;
    for (const auto& l : lineas) c.push_back(celdas(l, kRectificadas));
    auto fila = [](std::initializer_list<std::string> inicio, std::vector<std::string> importes) {
        Celdas r(inicio);
        r.resize(8);
        r.insert(r.end(), importes.begin(), importes.end());
        return r;
    };
    const std::vector<Celdas> esperado = {
        fila({"1", "", "X", "Anterior", "A 1", "15/01/2003", "11111111H", ""},
             {"100,00", "16%", "16,00", "", "", "", "16,00", "116,00"}),
        Celdas(16),
        fila({"", "", "X", "", "Nuevo", "10/02/2003", "", "Precio"},
             {"80,00", "16%", "12,80", "", "", "", "12,80", "92,80"}),
        Celdas(16),
        fila({"", "", "X", "", "Diferencia"},
             {"-20,00", "16%", "-3,20", "", "", "", "-3,20", "-23,20"}),
        Celdas(16),
        fila({"2", "", "", "Anterior", "A 1", "15/01/2003", "11111111H"},
             {"80,00", "16%", "12,80", "", "", "", "12,80", "92,80"}),
        Celdas(16),
        fila({"", "", "", "", "Nuevo", "10/02/2003"},
             {"70,00", "16%", "11,20", "", "", "", "11,20", "81,20"}),
        Celdas(16),
        fila({"", "", "", "", "Diferencia"},
             {"-10,00", "16%", "-1,60", "", "", "", "-1,60", "-11,60"}),
        Celdas(16),
        // The rappel: the difference alone, with its own identification.
        fila({"3", "", "", "", "RAP 1", "10/02/2003", "11111111H"},
             {"-50,00", "16%", "-8,00", "", "", "", "-8,00", "-58,00"}),
        Celdas(16),
        fila({"4", "", "", "Anterior", "A 1", "15/01/2003", "11111111H"},
             {"100,00", "16%", "16,00", "", "", "", "16,00", "116,00"}),
        Celdas(16),
        fila({"", "", "", "", "Nuevo", "10/02/2003"},
             {"90,00", "16%", "26,00", "", "", "", "26,00", "116,00"}),
        Celdas(16),
        fila({"", "", "", "", "Diferencia"}, {"-10,00", "16%", "10,00", "", "", "", "10,00", ""}),
        Celdas(16),
        // Annulled, without previous values: listed, identified, not totalled.
        fila({"5", "X", "", "Anterior", "A 1", "15/01/2003", "11111111H", "Anulada"},
             {"", "", "", "", "", "", "", ""}),
        fila({"", "X", "", "", "Nuevo", "10/02/2003"},
             {"10,00", "4%", "0,40", "", "", "", "0,40", "10,40"}),
        Celdas(16),
        fila({"", "X", "", "", "Diferencia"},
             {"10,00", "4%", "0,40", "", "", "", "0,40", "10,40"}),
        Celdas(16),
        fila({"6", "", "", "Anterior", "A 1", "15/01/2003", "11111111H"},
             {"", "", "", "", "", "", "", ""}),
        fila({"", "", "", "", "Nuevo", "10/02/2003"},
             {"10,00", "4%", "0,40", "", "", "", "0,40", "10,40"}),
        Celdas(16),
        fila({"", "", "", "", "Diferencia"}, {"10,00", "4%", "0,40", "", "", "", "0,40", "10,40"}),
        Celdas(16),
    };
    ASSERT_GE(c.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(c[i], esperado[i]) << "line " << i + 1;
    // Totals: 16 %: -20 - 10 - 50 - 10 = -90 base, -3,2 - 1,6 - 8 + 10 = -2,8 quota,
    // -23,2 - 11,6 - 58 + 0 = -92,8 line total; 4 %: the one not annulled.
    std::vector<Celdas> totales(c.begin() + static_cast<long>(esperado.size()), c.end());
    ASSERT_EQ(totales.size(), 8u);
    EXPECT_EQ(totales[2][7], "TOTALES");
    EXPECT_EQ(totales[3], fila({}, {"10,00", "4%", "0,40", "", "", "", "0,40", "10,40"}));
    EXPECT_EQ(totales[4], fila({}, {"-90,00", "16%", "-2,80", "", "", "", "-2,80", "-92,80"}));
    EXPECT_EQ(totales[7][7], "Total");
    EXPECT_EQ(totales[7][15], "-82,40");
}

TEST_F(LibroEmitidas, ElAnioConSuPaginaAnualYLasPaginasDesdeLaTecleada) {
    factura({{"PERIODO", "1"},
             {"BASE_IMP_16", "100"},
             {"CUOTA_16", "16"},
             {"TOTAL_LIN3", "116"},
             {"TOTAL_CUOTAS", "16"},
             {"TOTAL", "116"}});
    factura({{"PERIODO", "3"},
             {"FECHA", "2003-03-02"},
             {"BASE_IMP_7", "50"},
             {"CUOTA_7", "3.5"},
             {"TOTAL_LIN2", "53.5"},
             {"TOTAL_CUOTAS", "3.5"},
             {"TOTAL", "53.5"}});
    rectificacion({{"PERIODO", "3"},
                   {"BASE_IMP_16_ANT", "100"},
                   {"CUOTA_16_ANT", "16"},
                   {"TOTAL_LIN3_ANT", "116"},
                   {"TOTAL_ANT", "116"},
                   {"TOTAL_CUOTAS_ANT", "16"},
                   {"BASE_IMP_16_NUE", "90"},
                   {"CUOTA_16_NUE", "14.4"},
                   {"TOTAL_LIN3_NUE", "104.4"},
                   {"TOTAL_NUE", "104.4"},
                   {"TOTAL_CUOTAS_NUE", "14.4"}});
    ASSERT_TRUE(imprimir("MENSUAL", 13, 7)) << ::testing::PrintToString(cajas_->texts());
    // January, March issued, March rectifications, the annual page: one document, each on
    // pages of its own.
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    ASSERT_EQ(impresora_->jobs()[0].pages.size(), 4u);
    const char* periodos[4] = {"Periodo: Enero", "Periodo: Marzo", "Periodo: Marzo",
                               " -  Año completo"};
    for (size_t j = 0; j < 4; ++j) {
        const auto& pagina = impresora_->jobs()[0].pages.at(j);
        EXPECT_EQ(text::trim(pagina.lines[2].text), "Página: " + std::to_string(8 + j));
        EXPECT_NE(pagina.lines[5].text.find(periodos[j]), std::string::npos) << j;
        EXPECT_TRUE(pagina.lines[0].bold);
        EXPECT_EQ(pagina.lines[0].size, 9);
        EXPECT_EQ(pagina.lines[kCabecera].size, 6.5);
        EXPECT_FALSE(pagina.lines[kCabecera].bold);
    }
    EXPECT_EQ(impresora_->jobs()[0].pages[3].lines[5].text,
              text::left(" Ejercicio: 2003 -  Año completo" + std::string(139, ' '), 139));
    // The annual page: no opening rule, one blank before each line, the year's texts.
    const auto anual = ultimaPagina();
    for (const auto& l : anual) EXPECT_EQ(l.substr(0, 1), " ");
    std::vector<Celdas> c;
    for (const auto& l : anual) c.push_back(celdas(l.substr(1), kEmitidas));
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0], Celdas(14));
    EXPECT_EQ(c[1][5], "TOTAL AÑO");
    EXPECT_EQ(c[2], (Celdas{"", "", "", "", "", "", "50,00", "7%", "3,50", "", "", "", "3,50",
                            "53,50"}));
    EXPECT_EQ(c[3], (Celdas{"", "", "", "", "", "", "90,00", "16%", "14,40", "", "", "", "14,40",
                            "104,40"}));
    EXPECT_EQ(c[6][5], "Total año");
    EXPECT_EQ(c[6][13], "157,90");
}

// Quarter 2 of a quarterly declarant lists April to June only; the yearly one goes through
// the four quarters and the annual page, in Basque throughout.
TEST_F(LibroEmitidas, TrimestresYAnioDeUnDeclaranteAnual) {
    for (auto [periodo, fecha] : {std::pair{"3", "2003-03-31"},
                                  {"4", "2003-04-01"},
                                  {"6", "2003-06-30"},
                                  {"7", "2003-07-01"}})
        factura({{"PERIODO", periodo},
                 {"FECHA", fecha},
                 {"BASE_IMP_SIN_TIPO", "5"},
                 {"TOTAL_LIN4", "5"},
                 {"TOTAL", "5"}});
    ASSERT_TRUE(imprimir("TRIMESTRAL", 2));
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    EXPECT_NE(impresora_->jobs()[0].pages[0].lines[5].text.find("Periodo: Segundo trimestre"),
              std::string::npos);
    EXPECT_EQ(celdas(cuerpo(0).at(2), kEmitidas)[3], "30/06/2003");
    EXPECT_EQ(cuerpo(0).size(), 4u + 7u);  // two invoices and the totals block

    impresora_ = std::make_unique<prn::RecordingPrinter>();
    ASSERT_TRUE(imprimir("ANUAL", 1, 0, "E"));
    ASSERT_EQ(impresora_->jobs().size(), 1u);  // quarters 1, 2, 3 and the annual page
    ASSERT_EQ(impresora_->jobs()[0].pages.size(), 4u);
    EXPECT_NE(impresora_->jobs()[0].pages[1].lines[5].text.find("Aldia: Bigarren hiruhilekoa"),
              std::string::npos);
    EXPECT_NE(impresora_->jobs()[0].pages[3].lines[5].text.find(" -  Urte osoa"),
              std::string::npos);
    const auto anual = ultimaPagina();
    EXPECT_EQ(celdas(anual.back().substr(1), kEmitidas)[5], "Urte osoa");
    EXPECT_EQ(celdas(anual.back().substr(1), kEmitidas)[13], "20,00");

    // A period without lines, and a type the book does not know, print nothing.
    impresora_ = std::make_unique<prn::RecordingPrinter>();
    EXPECT_TRUE(imprimir("MENSUAL", 5));
    EXPECT_TRUE(imprimir("mensual", 13));
    EXPECT_TRUE(impresora_->jobs().empty());
}

// A new page comes only before an invoice or the totals block, once more than 50 lines are
// on the page or when it would not fit: the block then moves whole.
TEST_F(LibroEmitidas, SaltosDePaginaAlrededorDeCincuentaLineas) {
    struct Caso {
        int facturas;                // of one line each (two with the blank)
        int largaEn;                 // 0, or the invoice that has five lines
        std::vector<size_t> lineas;  // listing lines of each page
    };
    const std::vector<Caso> casos = {
        {25, 0, {57}},       // 50 lines and the totals block on one page
        {26, 0, {52, 7}},    // the totals block would pass the bottom: it moves whole
        {27, 0, {52, 9}},    // the 27th invoice opens page 2
        {26, 26, {56, 11}},  // an invoice begun at line 51 is not split
        {27, 26, {56, 13}},  // the next invoice then opens page 2
    };
    for (const Caso& caso : casos) {
        TearDown();  // a fresh write database for each case
        SetUp();
        for (int i = 1; i <= caso.facturas; ++i) {
            std::map<std::string, std::string> f = {
                {"PERIODO", "1"},     {"N_INICIO", std::to_string(i)}, {"BASE_IMP_16", "1"},
                {"CUOTA_16", "0.16"}, {"TOTAL_LIN3", "1.16"},          {"TOTAL", "1.16"}};
            if (i == caso.largaEn)
                for (auto t : {"TOTAL_LIN1", "TOTAL_LIN2", "TOTAL_LIN4", "TOTAL_LIN6"}) f[t] = "1";
            factura(f);
        }
        ASSERT_TRUE(imprimir("MENSUAL", 1));
        std::vector<size_t> lineas;
        for (const auto& p : paginas(0)) lineas.push_back(p.size());
        EXPECT_EQ(lineas, caso.lineas) << caso.facturas;
    }
}

// A query that cannot run is a failed period: nothing of it is printed, the run stops
// there and the user is told that the book is not whole.
TEST_F(LibroEmitidas, UnaConsultaFallidaDetieneElLibroYLoDice) {
    for (auto periodo : {"1", "2", "3"})
        factura({{"PERIODO", periodo}, {"BASE_IMP_16", "1"}, {"TOTAL_LIN3", "1.16"}});
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = 'SELECT CODIGO FROM RECTIFICADAS WHERE NIF_DEC = "
        ":P_NIF_DEC AND EJERCICIO = :P_EJERCICIO AND PERIODO BETWEEN :P_PERIODO_1 AND "
        ":P_PERIODO_2 AND CASE WHEN :P_PERIODO_1 = 2 THEN json(''x'') ELSE 1 END' "
        "WHERE NOMBRE = 'LISTADO_FACTURAS_RECTIFICADAS_PERIODO'");
    EXPECT_FALSE(imprimir("MENSUAL", 13));
    // January only: February failed, March and the annual page never came.
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    EXPECT_NE(impresora_->jobs()[0].pages[0].lines[5].text.find("Enero"), std::string::npos);
    // January's pages were printed, and the user is told where they went.
    ASSERT_EQ(cajas_->titles(),
              (std::vector<std::string>{"booObtenerDatosQuery", "booImprimirLstEmitidasRectificadas",
                                        strObtenerMensaje("LST", 14, "C")}));
    EXPECT_EQ(cajas_->texts()[1], strObtenerMensaje("LST", 53, "C"));

    // A single period whose issued query fails prints nothing at all.
    cajas_->clear();
    impresora_ = std::make_unique<prn::RecordingPrinter>();
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = 'SELECT * FROM NO_EXISTE' "
        "WHERE NOMBRE = 'LISTADO_FACTURAS_EMITIDAS_PERIODO'");
    EXPECT_FALSE(imprimir("MENSUAL", 1));
    EXPECT_TRUE(impresora_->jobs().empty());
    EXPECT_EQ(cajas_->texts().back(), strObtenerMensaje("LST", 53, "C"));
}

// A declarant name or label too long for the header is cut to its room.
TEST_F(LibroEmitidas, UnNombreLargoSeCortaSinFallar) {
    factura({{"PERIODO", "1"}, {"BASE_IMP_16", "1"}, {"TOTAL_LIN3", "1.16"}});
    const std::string largo(200, 'N');
    EXPECT_TRUE(imprimir("MENSUAL", 1, 0, "C", datos(kNif, largo)));
    EXPECT_EQ(cajas_->texts(),
              std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " recording"});
    const auto& cab = impresora_->jobs().at(0).pages.at(0).lines;
    EXPECT_EQ(cab[4].text, text::left(" Declarante: " + std::string(kNif) + "  " + largo, 139));
    EXPECT_EQ(text::len(cab[5].text), 139);
}

// Amounts too wide for their column are printed whole, never cut.
TEST_F(LibroEmitidas, LosImportesNuncaSeCortan) {
    for (int i = 1; i <= 2; ++i)
        factura({{"PERIODO", "1"},
                 {"N_INICIO", std::to_string(i)},
                 {"BASE_IMP_16", "999999999999.99"},
                 {"TOTAL_LIN3", "999999999999.99"},
                 {"TOTAL", "999999999999.99"}});
    ASSERT_TRUE(imprimir("MENSUAL", 1));
    const auto lineas = cuerpo(0);
    EXPECT_NE(lineas[0].find(" 999.999.999.999,99 "), std::string::npos);
    // The period total needs 20 characters: it stands whole, pushing the rest right.
    EXPECT_NE(lineas.back().find(" 1.999.999.999.999,98 "), std::string::npos);
}

// A printer that fails on a line, a new page or the end of a job: told once, run False.
TEST_F(LibroEmitidas, UnFalloDeImpresoraSeDiceUnaVez) {
    for (int i = 1; i <= 30; ++i)
        factura({{"PERIODO", "1"},
                 {"N_INICIO", std::to_string(i)},
                 {"BASE_IMP_16", "1"},
                 {"TOTAL_LIN3", "1.16"}});
    for (int caso = 0; caso < 4; ++caso) {
        cajas_->clear();
        impresora_ = std::make_unique<prn::RecordingPrinter>();
        if (caso == 0) impresora_->failPrintLineAt(3);
        if (caso == 1) impresora_->failNewPageAt(1);
        if (caso == 2) impresora_->failEndDocAt(1);
        if (caso == 3) {
            impresora_->failPrintLineAt(3);
            impresora_->failEndDocAt(1);
        }
        EXPECT_FALSE(imprimir("MENSUAL", 1)) << caso;
        const std::string caja = strObtenerMensaje("LST", 52, "C") + "\n"
                                 + strObtenerMensaje("LST", 59, "C") + " recording";
        EXPECT_EQ(cajas_->texts(), std::vector<std::string>{caja}) << caso;
    }
}

// A sheet that fills before the book's own break continues on a new page with its header:
// no line is lost and none passes the bottom.
TEST_F(LibroEmitidas, UnaHojaLlenaSigueEnOtra) {
    for (int i = 1; i <= 25; ++i)
        factura({{"PERIODO", "1"},
                 {"N_INICIO", std::to_string(i)},
                 {"BASE_IMP_16", "1"},
                 {"TOTAL_LIN3", "1.16"}});
    impresora_->setPageHeight(4000);
    ASSERT_TRUE(imprimir("MENSUAL", 1));
    const auto& hojas = impresora_->jobs().at(0).pages;
    EXPECT_GT(hojas.size(), 1u);
    size_t total = 0;
    for (size_t i = 0; i < hojas.size(); ++i) {
        const auto& h = hojas[i];
        total += h.lines.size();
        EXPECT_EQ(text::trim(h.lines.at(2).text), "Página: " + std::to_string(i + 1));
        for (const auto& l : h.lines) EXPECT_LE(l.y + std::lround(l.size * 20 * 1.15), 4000);
    }
    // No total line: the invoices have no TOTAL.
    EXPECT_EQ(total, hojas.size() * kCabecera + 50 + 6);
}

// A whole year into one PDF: every invoice's total is printed once, every page is A4
// landscape and no word passes the right margin.
TEST_F(LibroEmitidas, UnAnioEnteroEnPdf) {
    int n = 0;
    for (int mes : {1, 1, 4, 9, 12}) {
        ++n;
        const std::string base = std::to_string(1000 * n + 11) + ".11";
        const std::string total = std::to_string(1000 * n + 11) + ".12";
        factura({{"PERIODO", std::to_string(mes)},
                 {"N_INICIO", std::to_string(n)},
                 {"BASE_IMP_SIN_TIPO", base},
                 {"TOTAL_LIN4", total},
                 {"TOTAL", total}});
    }
    for (int i = 1; i <= 60; ++i)  // March: two pages
        factura({{"PERIODO", "3"},
                 {"N_INICIO", std::to_string(100 + i)},
                 {"BASE_IMP_16", "1"},
                 {"CUOTA_16", "0.16"},
                 {"TOTAL_LIN3", "1.16"},
                 {"TOTAL", "1.16"}});
    rectificacion({{"PERIODO", "4"},
                   {"BASE_IMP_16_ANT", "100"},
                   {"TOTAL_LIN3_ANT", "100"},
                   {"BASE_IMP_16_NUE", "7777.77"},
                   {"TOTAL_LIN3_NUE", "7777.77"}});
    const std::string ruta = carpeta_ + "/libro.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        EXPECT_TRUE(imprimir("MENSUAL", 13)) << ::testing::PrintToString(cajas_->texts());
        prn::setPrinterService(anterior);
    }
    // January, March, April (issued and rectifications), September, December, the year: one
    // document of nine pages, nothing beside it.
    std::vector<std::string> pdfs = {ruta};
    EXPECT_FALSE(std::filesystem::exists(carpeta_ + "/libro-2.pdf"));
    std::string todo;
    for (const std::string& pdf : pdfs) {
        ASSERT_TRUE(std::filesystem::exists(pdf)) << pdf;
        const std::string info = salidaDe("pdfinfo '" + pdf + "'");
        EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
        todo += salidaDe("pdftotext -layout '" + pdf + "' -");
        for (const auto& pagina : palabrasPorPagina(pdf))
            for (const Palabra& w : pagina) EXPECT_LE(w.xMax, 842 - 9) << w.texto << " " << pdf;
    }
    EXPECT_EQ(paginasPdf(salidaDe("pdfinfo '" + ruta + "'")), 9);
    // Each invoice's line once, across sheets and jobs; amounts alone in their line once.
    std::vector<std::string> lineas;
    for (size_t p = 0, q; p < todo.size(); p = q + 1) {
        q = todo.find('\n', p);
        if (q == std::string::npos) q = todo.size();
        lineas.push_back(todo.substr(p, q - p));
    }
    auto empiezan = [&](const std::string& t) {
        return std::count_if(lineas.begin(), lineas.end(),
                             [&](const std::string& l) { return l.rfind(t, 0) == 0; });
    };
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(empiezan("A " + std::to_string(i) + " "), 1) << i;
    for (int i = 101; i <= 160; ++i) EXPECT_EQ(empiezan("A " + std::to_string(i) + " "), 1) << i;
    auto veces = [&](const std::string& t) {
        size_t c = 0;
        for (size_t p = todo.find(t); p != std::string::npos; p = todo.find(t, p + 1)) {
            const char d = p + t.size() < todo.size() ? todo[p + t.size()] : '\n';
            if (todo[p - 1] == ' ' && (d == ' ' || d == '\n')) ++c;
        }
        return c;
    };
    EXPECT_EQ(veces("1.011,12"), 1u);
    EXPECT_EQ(veces("2.011,12"), 1u);
    EXPECT_EQ(veces("3.022,24"), 2u);   // January's rate row and total row
    EXPECT_EQ(veces("Página: 9"), 1u);  // the annual page, the last one
    EXPECT_EQ(veces("Página: 10"), 0u);
    // The year: 15.055,60 without rate, 60 times 1,16, the rectification's 16 % change.
    const auto total = std::find_if(lineas.begin(), lineas.end(), [](const std::string& l) {
        return l.find("Total año") != std::string::npos;
    });
    ASSERT_NE(total, lineas.end());
    EXPECT_NE(total->find(" 15.125,20"), std::string::npos) << *total;
    EXPECT_EQ(veces("7.737,77"), 1u);  // the year's 16 % row: base and line total
    EXPECT_EQ(veces("7.747,37"), 1u);
    EXPECT_EQ(veces("TOTAL AÑO"), 1u);
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " "
                                                        + ruta});
}

}  // namespace
