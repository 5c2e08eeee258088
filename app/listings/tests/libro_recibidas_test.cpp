// The received VAT book on the recording printer, against real temporary databases: the
// deductible and non-deductible slots, N.V. rates, annulled invoices, totals rows worked out
// by hand, page breaks, the annual page, the two books from one typed page, failures.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/FuncGenerales.h"
#include "app/core/impresion_libros.h"
#include "app/listings/clsLstRecibidas.h"
#include "app/listings/registro_libros_iva.h"
#include "app/listings/tests/entorno_listados.h"
#include "platform/currency.h"
#include "platform/text.h"

namespace {

// Lines in a page header, counting the bold 9-point line that opens it. paginas() drops that line
// and the ten after it, so a header of another length would leak into the body or swallow listing
// lines.
constexpr size_t kCabecera = 11;
// Character widths of the 14 columns, left to right, with one separator character between
// neighbours. The first five hold the invoice number, annulment mark, date, NIF and the text used
// for reasons and titles. The other nine hold base, rate and quota, the same three for RE, the
// line's summed quotas, the deductible quota and the line total.
const std::vector<int> kAnchos = {17, 1, 10, 9, 9, 19, 6, 19, 19, 6, 19, 19, 19, 19};
using Celdas = std::vector<std::string>;

// Tests write rows with recibida(), run the listing with imprimir() and read the result back from
// the recorded jobs through paginas() and cuerpo(). Expected values are therefore compared with
// printed text, not with the listing's internal figures.
class LibroRecibidas : public EntornoListados {
protected:
    // One RECIBIDAS row of the declarant's year 2003; amounts are database texts.
    void recibida(std::map<std::string, std::string> campos) {
        // emplace leaves an existing key alone, so these are defaults: a test that passes PERIODO
        // or NIF_DEC keeps its own value.
        campos.emplace("NIF_DEC", kNif);
        campos.emplace("EJERCICIO", "2003");
        campos.emplace("PERIODO", "1");
        campos.emplace("SERIE", "REC");
        // The counter advances even when the test supplies N_INICIO, because the argument is
        // evaluated before emplace looks for the key. CODIGO below reuses the same number, so the
        // rows of one test get distinct codes.
        campos.emplace("N_INICIO", std::to_string(++n_));
        campos.emplace("FECHA", "2003-01-15");
        std::string nombres = "CODIGO", marcas = "?";
        // Parameters are unnamed and matched to the question marks by position. CODIGO goes first,
        // and the loop then extends names, marks and values together; changing the order of one
        // alone would put values in the wrong columns.
        db::Params valores{{"", Variant(static_cast<int32_t>(n_))}};
        for (const auto& [campo, valor] : campos) {
            nombres += ", " + campo;
            marcas += ", ?";
            // DED_ and NO_DED_ columns are bound as Currency, including the N.V. rates, and
            // anything with DESC in its name stays text. NO_DED_ needs its own test because
            // starts_with("DED_") does not match it.
            const bool importe = (campo.starts_with("DED_") || campo.starts_with("NO_DED_"))
                                 && campo.find("DESC") == std::string::npos;
            // The text must be one that Currency::parse accepts, with a point for decimals as in
            // "1.16", since the result is dereferenced at once.
            if (importe)
                valores.push_back({"", Variant(*Currency::parse(valor))});
            else
                valores.push_back({"", Variant(valor)});
        }
        // Column names are joined into the statement while values are bound, so the map's keys
        // must be real RECIBIDAS columns.
        escritura_->execute("INSERT INTO RECIBIDAS (" + nombres + ") VALUES (" + marcas + ")",
                            valores);
    }
    bool imprimir(const std::string& tipo, int32_t periodo, int32_t pagina = 0,
                  const std::string& idioma = "C") {
        // A new listing object for each call, so a test that prints twice carries nothing over in
        // it. lngPagina is the number before the first page: 10 gives a first page numbered 11.
        clsLstRecibidas lst;
        lst.strIdioma = idioma;
        lst.Datos = datos();
        lst.lngPagina = pagina;
        lst.strTipoListado = tipo;
        lst.lngPeriodo = periodo;
        return lst.booImprimirLstRecibidas();
    }
    // The book's pages of a job: the listing lines under each page header.
    std::vector<std::vector<std::string>> paginas(size_t job) const {
        std::vector<std::vector<std::string>> r;
        // Declared outside the page loop, so a skip in progress carries on through the lines that
        // follow instead of restarting with each sheet.
        size_t saltar = 0;
        for (const auto& hoja : impresora_->jobs().at(job).pages)
            for (const auto& l : hoja.lines) {
                // Tested before the font, so another bold 9-point line inside the header is
                // skipped and does not open a second page.
                if (saltar > 0) {
                    --saltar;
                } else if (l.bold && l.size == 9) {
                    r.emplace_back();
                    saltar = kCabecera - 1;
                } else {
                    // Needs a header to have been seen already: r is empty until the first bold
                    // 9-point line, and back() on an empty vector is undefined.
                    r.back().push_back(l.text);
                }
            }
        return r;
    }
    // The cells of a job's lines (of one page of it when p_Pagina is not negative).
    std::vector<Celdas> cuerpo(size_t job, size_t inicio = 0, int p_Pagina = -1) const {
        // Pages are flattened into one list of rows unless p_Pagina picks one by its zero-based
        // index. inicio shifts the first column to the right for a body that does not start at the
        // left edge.
        std::vector<Celdas> r;
        const auto todas = paginas(job);
        for (size_t n = 0; n < todas.size(); ++n)
            for (const auto& l : todas[n]) {
                if (p_Pagina >= 0 && n != static_cast<size_t>(p_Pagina)) continue;
                Celdas c;
                size_t pos = inicio;
                for (int a : kAnchos) {
                    // text::mid counts from 1, hence the + 1 on a zero-based pos. With inicio 0
                    // the first cell takes characters 1 to 17 and the second starts at 19, past
                    // the separator. Trimming makes the comparison blind to alignment within a
                    // cell.
                    c.push_back(text::trim(text::mid(l, static_cast<long>(pos) + 1, a)));
                    pos += a + 1;
                }
                r.push_back(c);
            }
        return r;
    }
    // Rows inserted so far by this test. GoogleTest builds a new fixture for each test, so
    // numbering starts again at REC 1.
    int n_ = 0;
};

TEST_F(LibroRecibidas, UnMesConAmbasPartesYSusTotales) {
    // Fills the five deductible slots and three non-deductible ones. The deductible line totals
    // add up to 449 (104 + 107 + 116 + 10 + 112) and the quotas to 39 (4 + 7 + 16 + 12). LIN6
    // holds an RE quota with no base of its own kind, so its total is just the 0.7, not 40.7.
    recibida({{"NIF", "22222222J"},
              {"DED_BASE_IMP_4", "100"},
              {"DED_CUOTA_4", "4"},
              {"DED_TOTAL_LIN1", "104"},
              {"DED_BASE_IMP_7", "100"},
              {"DED_CUOTA_7", "7"},
              {"DED_TOTAL_LIN2", "107"},
              {"DED_BASE_IMP_16", "100"},
              {"DED_CUOTA_16", "16"},
              {"DED_TOTAL_LIN3", "116"},
              {"DED_BASE_IMP_SIN_TIPO", "10"},
              {"DED_TOTAL_LIN4", "10"},
              {"DED_BASE_IMP_NV", "100"},
              {"DED_CUOTA_NV", "12"},
              {"DED_TIPO_NV", "12"},
              {"DED_TOTAL_LIN5", "112"},
              {"DED_TOTAL_CUOTAS", "39"},
              {"DED_TOTAL", "449"},
              {"NO_DED_BASE_IMP_16", "50"},
              {"NO_DED_CUOTA_16", "8"},
              {"NO_DED_BASE_RE_4", "50"},
              {"NO_DED_CUOTA_RE_4", "2"},
              {"NO_DED_TOTAL_LIN3", "60"},
              {"NO_DED_BASE_RE_175", "40"},
              {"NO_DED_CUOTA_RE_175", "0.7"},
              {"NO_DED_TOTAL_LIN6", "0.7"},
              {"NO_DED_BASE_IMP_NV", "10"},
              {"NO_DED_CUOTA_NV", "1"},
              {"NO_DED_TIPO_NV", "10"},
              {"NO_DED_BASE_RE_NV", "10"},
              {"NO_DED_CUOTA_RE_NV", "0.2"},
              {"NO_DED_TIPO_RE_NV", "2"},
              {"NO_DED_TOTAL_LIN5", "11.2"},
              {"NO_DED_TOTAL", "71.9"}});
    // Non-deductible only: its identification on its first non-deductible line.
    recibida({{"NO_DED_BASE_IMP_4", "20"},
              {"NO_DED_CUOTA_4", "0.8"},
              {"NO_DED_BASE_RE_05", "20"},
              {"NO_DED_CUOTA_RE_05", "0.1"},
              {"NO_DED_TOTAL_LIN1", "20.9"},
              {"NO_DED_BASE_IMP_7", "10"},
              {"NO_DED_CUOTA_7", "0.7"},
              {"NO_DED_BASE_RE_1", "10"},
              {"NO_DED_CUOTA_RE_1", "0.1"},
              {"NO_DED_TOTAL_LIN2", "10.8"},
              {"NO_DED_BASE_IMP_SIN_TIPO", "5"},
              {"NO_DED_TOTAL_LIN4", "5"}});
    // Annulled: listed with its reason, not totalled.
    recibida({{"MARCA_ANUL", "X"},
              {"MOTIVO_ANUL", " Duplicada "},
              {"DED_BASE_IMP_16", "900"},
              {"DED_CUOTA_16", "144"},
              {"DED_TOTAL_LIN3", "1044"},
              {"DED_TOTAL", "1044"},
              {"DED_TOTAL_CUOTAS", "144"}});
    // No slot at all: its identification still shows, between its two parts.
    recibida({{"NIF", "33333333P"}});
    ASSERT_TRUE(imprimir("MENSUAL", 1)) << ::testing::PrintToString(cajas_->texts());
    // Comparing the whole vector also proves that there was a single box, the success message
    // followed by the printer's name.
    EXPECT_EQ(cajas_->texts(),
              std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " recording"});
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    // Builds a 14-cell row: up to five leading cells, padded with empty ones, then the nine amount
    // cells. f({}, ...) is a continuation line without identification. A sixth leading cell would
    // be cut off by the resize.
    auto f = [](std::initializer_list<std::string> ini, std::vector<std::string> imp) {
        Celdas r(ini);
        r.resize(5);
        r.insert(r.end(), imp.begin(), imp.end());
        return r;
    };
    // A rule drawn across a 19-character amount column; the rate columns take six underscores and
    // the text column nine.
    const std::string u(19, '_');
    // An invoice prints a leading blank, its deductible lines, a separating line and its
    // non-deductible lines. REC 2 has no deductible lines, so two blanks precede it. For REC 3 and
    // REC 4 the separating line is not blank: it carries the annulment reason or the
    // identification. In the totals, the 16% deductible row stays at 100,00 because the annulled
    // 900,00 is left out, N.V. replaces the rate, and the closing row adds up only the deductible
    // part.
    const std::vector<Celdas> esperado = {
        Celdas(14),
        f({"REC 1", "", "15/01/2003", "22222222J"},
          {"100,00", "4%", "4,00", "", "", "", "", "4,00", "104,00"}),
        f({}, {"100,00", "7%", "7,00", "", "", "", "", "7,00", "107,00"}),
        f({}, {"100,00", "16%", "16,00", "", "", "", "", "16,00", "116,00"}),
        f({}, {"10,00", "--", "", "", "", "", "", "", "10,00"}),
        f({}, {"100,00", "12%", "12,00", "", "", "", "", "12,00", "112,00"}),
        Celdas(14),
        f({}, {"50,00", "16%", "8,00", "50,00", "4%", "2,00", "10,00", "", "60,00"}),
        f({}, {"", "", "", "40,00", "1,75%", "0,70", "0,70", "", "0,70"}),
        f({}, {"10,00", "10%", "1,00", "10,00", "2%", "0,20", "1,20", "", "11,20"}),
        Celdas(14),
        Celdas(14),
        f({"REC 2", "", "15/01/2003"},
          {"20,00", "4%", "0,80", "20,00", "0,5%", "0,10", "0,90", "", "20,90"}),
        f({}, {"10,00", "7%", "0,70", "10,00", "1%", "0,10", "0,80", "", "10,80"}),
        f({}, {"5,00", "--", "", "", "", "", "", "", "5,00"}),
        Celdas(14),
        // The annulment's reason under itself, on the invoice's next line.
        f({"REC 3", "X", "15/01/2003", "", "Anulada:"},
          {"900,00", "16%", "144,00", "", "", "", "", "144,00", "1.044,00"}),
        f({"", "", "", "", "Duplicada"}, {"", "", "", "", "", "", "", "", ""}),
        Celdas(14),
        f({"REC 4", "", "15/01/2003", "33333333P"}, {"", "", "", "", "", "", "", "", ""}),
        // The totals: deductible rows, a blank, non-deductible rows.
        f({"", "", "", "", std::string(9, '_')}, {u, "______", u, u, "______", u, u, u, u}),
        Celdas(14),
        f({"", "", "", "", "TOTALES"}, {"", "", "", "", "", "", "", "", ""}),
        f({}, {"100,00", "4%", "4,00", "", "", "", "", "4,00", "104,00"}),
        f({}, {"100,00", "7%", "7,00", "", "", "", "", "7,00", "107,00"}),
        f({}, {"100,00", "16%", "16,00", "", "", "", "", "16,00", "116,00"}),
        f({}, {"10,00", "--", "", "", "", "", "", "", "10,00"}),
        f({}, {"100,00", "N.V.", "12,00", "", "", "", "", "12,00", "112,00"}),
        Celdas(14),
        f({}, {"20,00", "4%", "0,80", "20,00", "0,5%", "0,10", "0,90", "", "20,90"}),
        f({}, {"10,00", "7%", "0,70", "10,00", "1%", "0,10", "0,80", "", "10,80"}),
        f({}, {"50,00", "16%", "8,00", "50,00", "4%", "2,00", "10,00", "", "60,00"}),
        f({}, {"", "", "", "40,00", "1,75%", "0,70", "0,70", "", "0,70"}),
        f({}, {"5,00", "--", "", "", "", "", "", "", "5,00"}),
        f({}, {"10,00", "N.V.", "1,00", "10,00", "N.V.", "0,20", "1,20", "", "11,20"}),
        f({"", "", "", "", std::string(9, '_')}, {u, "______", u, u, "______", u, u, u, u}),
        Celdas(14),
        f({"", "", "", "", "Total"}, {"", "", "39,00", "", "", "", "", "39,00", "449,00"}),
    };
    const auto c = cuerpo(0);
    // Fatal on purpose: the loop below indexes both vectors with the same i.
    ASSERT_EQ(c.size(), esperado.size());
    for (size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i], esperado[i]) << "line " << i + 1;
    // Here the index counts the sheet's raw lines, header included: 2 is the page number, 3 the
    // book's title and 5 the period.
    EXPECT_NE(
        impresora_->jobs()[0].pages[0].lines[3].text.find("LIBRO REGISTRO DE FACTURAS RECIBIDAS"),
        std::string::npos);
}

// The year in Basque: one document, each month with invoices on pages of its own, then the
// annual page, with no blank before its lines; the pages numbered on from the typed one.
TEST_F(LibroRecibidas, ElAnioConSuPaginaAnual) {
    // February and November only, so the ten empty months would show up as extra pages if they
    // were printed.
    recibida({{"PERIODO", "2"},
              {"DED_BASE_IMP_16", "100"},
              {"DED_CUOTA_16", "16"},
              {"DED_TOTAL_LIN3", "116"},
              {"DED_TOTAL_CUOTAS", "16"},
              {"DED_TOTAL", "116"}});
    recibida({{"PERIODO", "11"},
              {"DED_BASE_IMP_16", "50"},
              {"DED_CUOTA_16", "8"},
              {"DED_TOTAL_LIN3", "58"},
              {"DED_TOTAL_CUOTAS", "8"},
              {"DED_TOTAL", "58"}});
    // With MENSUAL, period 13 asks for the whole year instead of one month.
    ASSERT_TRUE(imprimir("MENSUAL", 13, 10, "E"));
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    ASSERT_EQ(impresora_->jobs()[0].pages.size(), 3u);
    for (size_t j = 0; j < 3; ++j)
        EXPECT_EQ(text::trim(impresora_->jobs()[0].pages[j].lines[2].text),
                  "Orrialdea: " + std::to_string(11 + j));
    EXPECT_NE(impresora_->jobs()[0].pages[1].lines[5].text.find("Aldia: Azaroa"),
              std::string::npos);
    const auto anual = cuerpo(0, 0, 2);
    // The totals block of a month without its first rule: the title at 1, the only rate with
    // amounts at 2 and the closing total at 6. The 16% row joins both months: 100 + 50 = 150, 16 +
    // 8 = 24 and 116 + 58 = 174.
    ASSERT_EQ(anual.size(), 7u);          // no opening rule
    EXPECT_EQ(anual[1][4], "URTE OSOA");  // whole in the 9 of its column
    EXPECT_EQ(anual[6][4], "Urte osoa");
    EXPECT_EQ(anual[2], (Celdas{"", "", "", "", "", "150,00", "16%", "24,00", "", "", "", "",
                                "24,00", "174,00"}));
    EXPECT_EQ(anual[6][13], "174,00");
    EXPECT_EQ(anual[6][7], "24,00");

    // Quarter 4 of a quarterly declarant: November only.
    impresora_ = std::make_unique<prn::RecordingPrinter>();
    ASSERT_TRUE(imprimir("TRIMESTRAL", 4));
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    // Row 0 is the invoice's leading blank, so the identification is in row 1. REC 2 is the
    // November row; February's REC 1 would come first if the quarter were not applied.
    EXPECT_EQ(cuerpo(0)[1][0], "REC 2");
}

TEST_F(LibroRecibidas, SaltosDePaginaSoloAntesDeUnaFactura) {
    // With one deductible line, an invoice takes three lines: leading blank, amounts and
    // separating line. Seventeen of them make 51, and the next leading blank is the 52nd.
    for (int i = 0; i < 18; ++i)
        recibida({{"DED_BASE_IMP_16", "1"}, {"DED_TOTAL_LIN3", "1.16"}, {"DED_TOTAL", "1.16"}});
    ASSERT_TRUE(imprimir("MENSUAL", 1));
    const auto p = paginas(0);
    // 17 invoices of three lines and the 18th's leading blank, then the 18th's line.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].size(), 52u);
    EXPECT_EQ(text::trim(p[1][0].substr(0, 8)), "REC 18");
}

TEST_F(LibroRecibidas, UnaConsultaFallidaNoImprimeNada) {
    recibida({{"DED_BASE_IMP_16", "1"}, {"DED_TOTAL_LIN3", "1.16"}});
    // Breaks the stored query by pointing it at a table that does not exist, so the listing fails
    // when it reads its data, before a document is opened.
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = 'SELECT * FROM NO_EXISTE' "
        "WHERE NOMBRE = 'LISTADO_FACTURAS_RECIBIDAS_PERIODO'");
    EXPECT_FALSE(imprimir("ANUAL", 1));
    EXPECT_TRUE(impresora_->jobs().empty());
    // Two boxes in this order: the query routine reports its own error first, then the listing
    // says that it could not print.
    EXPECT_EQ(cajas_->titles(),
              (std::vector<std::string>{"booObtenerDatosQuery", "booImprimirLstRecibidas"}));
    EXPECT_EQ(cajas_->texts().back(), strObtenerMensaje("LST", 53, "C"));
}

TEST_F(LibroRecibidas, UnFalloDeImpresoraSeDiceUnaVez) {
    recibida({{"DED_BASE_IMP_16", "1"}, {"DED_TOTAL_LIN3", "1.16"}});
    // The lines are accepted and the failure comes only when the document is ended, so the listing
    // has to check that last step as well.
    impresora_->failEndDocAt(1);
    EXPECT_FALSE(imprimir("MENSUAL", 1));
    const std::string caja = strObtenerMensaje("LST", 52, "C") + "\n"
                             + strObtenerMensaje("LST", 59, "C") + " recording";
    // A single box joins both messages. A second report of the same failure from an outer caller
    // would lengthen the vector and fail here.
    EXPECT_EQ(cajas_->texts(), std::vector<std::string>{caja});
}

// "Todas": the selection window's two entry points, each book numbered from the typed page.
TEST_F(LibroRecibidas, LosDosLibrosDesdeLaMismaPagina) {
    recibida({{"DED_BASE_IMP_16", "1"}, {"DED_TOTAL_LIN3", "1.16"}});
    factura({{"PERIODO", "1"}, {"BASE_IMP_16", "1"}, {"TOTAL_LIN3", "1.16"}});
    // Must run before the two print calls, which receive only a Peticion and name no listing
    // class.
    registrarLibrosIVA();
    // No documento is set, so each book opens and ends a job of its own, and both start from typed
    // page 4.
    const impresion_libros::Peticion p{"C", datos(), 4, "MENSUAL", 1};
    EXPECT_TRUE(impresion_libros::imprimirEmitidasRectificadas(p));
    EXPECT_TRUE(impresion_libros::imprimirRecibidas(p));
    ASSERT_EQ(impresora_->jobs().size(), 2u);
    for (size_t j = 0; j < 2; ++j)
        EXPECT_EQ(text::trim(impresora_->jobs()[j].pages[0].lines[2].text), "Página: 5");
    EXPECT_NE(impresora_->jobs()[1].pages[0].lines[3].text.find("RECIBIDAS"), std::string::npos);
}

// "Todas" from the selection window: one print command, one document. The received book goes
// on in the document the issued book opened, on a page of its own, and the box comes once,
// titled for the print of both books.
TEST_F(LibroRecibidas, LosDosLibrosDeUnaOrdenEnUnDocumento) {
    recibida({{"DED_BASE_IMP_16", "1"}, {"DED_TOTAL_LIN3", "1.16"}});
    factura({{"PERIODO", "1"}, {"BASE_IMP_16", "1"}, {"TOTAL_LIN3", "1.16"}});
    registrarLibrosIVA();
    impresion_libros::Peticion p{"C", datos(), 4, "MENSUAL", 1};
    // Shared through the request by both calls: two books are expected, and 60 is the number of
    // the message that titles the box.
    p.documento = std::make_shared<impresion_libros::Documento>(2, 60);
    EXPECT_TRUE(impresion_libros::imprimirEmitidasRectificadas(p));
    EXPECT_TRUE(p.documento->abierto());
    // texts()[0] is evaluated only if the check fails, which is when at least one box exists.
    EXPECT_TRUE(cajas_->texts().empty()) << cajas_->texts()[0];
    EXPECT_TRUE(impresion_libros::imprimirRecibidas(p));
    EXPECT_FALSE(p.documento->abierto());
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    const auto& paginas = impresora_->jobs()[0].pages;
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_NE(paginas[0].lines[3].text.find("EMITIDAS"), std::string::npos);
    EXPECT_NE(paginas[1].lines[3].text.find("RECIBIDAS"), std::string::npos);
    // The second book starts again from the typed page, so both sheets say 5 although they share a
    // document.
    for (const auto& pagina : paginas)
        EXPECT_EQ(text::trim(pagina.lines[2].text), "Página: 5");
    EXPECT_EQ(cajas_->texts(),
              std::vector<std::string>{strObtenerMensaje("LST", 50, "C") + " recording"});
    const std::string ambos = strObtenerMensaje("LST", 60, "C");
    EXPECT_EQ(cajas_->titles(), std::vector<std::string>{ambos});
    // The title check above looks up the same message it expects, so these two lines make sure
    // that its text really mentions both books.
    EXPECT_NE(ambos.find("EMITIDAS"), std::string::npos);
    EXPECT_NE(ambos.find("RECIBIDAS"), std::string::npos);
}

// The document of a print command ends with its last book, or with the first that fails:
// no book follows a failure, and what was printed goes out.
TEST_F(LibroRecibidas, ElDocumentoTerminaConElUltimoLibroOConUnFallo) {
    using Fin = impresion_libros::Documento::Fin;
    // fallos and fines run in parallel, one entry per book actually printed, and may be shorter
    // than libros when a failure cuts the command short.
    struct Caso {
        const char* caso;
        int libros;
        std::vector<bool> fallos;  // of each book in turn, each printing one list
        std::vector<Fin> fines;
        long titulo;  // of the box, once ended
    };
    // A titulo of 60 is the number given to the constructor, kept even for a book alone. In the
    // last case it is 0, because only one of the two books was printed and the joint title would
    // not fit.
    const std::vector<Caso> casos = {
        {"a book alone", 1, {false}, {Fin::Terminado}, 60},
        {"both books", 2, {false, false}, {Fin::Sigue, Fin::Terminado}, 60},
        {"the first of two fails: its pages alone, under its own title", 2, {true},
         {Fin::Terminado}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Documento is given no printer, yet its effects are read from this one, so it has to
        // exist before the document is used.
        prn::RecordingPrinter impresora;
        impresion_libros::Documento d(c.libros, 60);
        // Runs over the books printed, not over c.libros: in the last case the second of the two
        // is never started.
        for (size_t i = 0; i < c.fallos.size(); ++i) {
            EXPECT_TRUE(d.empezarLista());
            ASSERT_TRUE(impresora.printLine("x"));
            EXPECT_EQ(d.terminarLibro(c.fallos[i]), c.fines[i]) << i;
        }
        // One job whatever the number of books, with a page for each list begun. It must be ended
        // after a failure too, or the pages already printed would not go out.
        ASSERT_EQ(impresora.jobs().size(), 1u);
        EXPECT_TRUE(impresora.jobs()[0].ended);
        EXPECT_EQ(impresora.jobs()[0].pages.size(), c.fallos.size());
        EXPECT_EQ(d.titulo(), c.titulo);
    }
    // Nothing printed: nothing to end.
    impresion_libros::Documento vacio;
    // No list was begun, so the result is Vacio rather than Terminado, even though the book did
    // not fail.
    EXPECT_EQ(vacio.terminarLibro(false), Fin::Vacio);
}

}  // namespace
