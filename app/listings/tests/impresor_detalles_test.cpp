// Printing a detail listing: header, column headings, page breaks in front of an invoice,
// fonts, and the failures the printer reports.
#include <gtest/gtest.h>

#include "app/listings/clsLstDetallesEmitidas.h"
#include "app/listings/tests/entorno_listados.h"
#include "platform/text.h"

namespace {

using Celdas = std::vector<std::string>;

// The first two lines of the page header, a rule and a blank line, are 151 wide, while the texts
// between them are laid out on 139 columns. The tests below print a Collection of lines and
// compare what the recording printer kept with these constants.
const std::string kRaya(151, '_');
const std::string kBlancos(151, ' ');

// The column heading and dash lines of the issued listing in Spanish.
const std::string kEncabezadoCas =
    " Anu Rtf Serie       Desde  Hasta      Fecha Motivo    Observación  "
    "     Base imponible IVA               Cuota    Base rec. equiv.  R.E. "
    "  Cuota rec. equiv.                   Total ";
// Gives the column widths: a blank stands before each column and one after the last. The series
// column starts at offset 1 + 3 + 1 + 3 + 1 = 9 and is 10 wide, hence the substr(9, 10) in the
// tests. Its length is also the expected length of a body line.
const std::string kGuiones =
    " --- --- ---------- ------ ------ ---------- --------- ------------ "
    "------------------- --- ------------------- ------------------- ----- "
    "------------------- ----------------------- ";

class ImpresorDetalles : public EntornoListados {
protected:
    // The base goes first, as it creates the message boxes and the printer. The listing then gets
    // a clock of its own, so its header shows 09:05:07 and not the 10:11:12 of the fixture's
    // clock.
    void SetUp() override {
        EntornoListados::SetUp();
        lst_.Datos = datos();
        lst_.strIdioma = "C";
        lst_.fechaHora = [] { return momento(9, 5, 7); };
    }
    // An invoice's first line (series set) or a continuation line.
    static CollectionPtr primera(const std::string& serie = "A") {
        // Index 2 is K_3, the series, and index 14 is K_15, the total. A series that is not blank
        // is what marks a line as the start of an invoice; siguiente leaves it empty.
        Celdas c(15, "");
        c[2] = serie;
        c[14] = "1,00";
        return lineaListado(c);
    }
    static CollectionPtr siguiente() {
        Celdas c(15, "");
        c[14] = "2,00";
        return lineaListado(c);
    }
    const std::vector<prn::RecordingPrinter::Page>& paginas() {
        // A non-fatal check, because ASSERT can't be used in a function that returns a value; with
        // no job at all, at(0) throws and the test still fails.
        EXPECT_EQ(impresora_->jobs().size(), 1u);
        return impresora_->jobs().at(0).pages;
    }
    static std::vector<std::string> textos(const prn::RecordingPrinter::Page& p) {
        std::vector<std::string> t;
        for (const auto& l : p.lines) t.push_back(l.text);
        return t;
    }
    clsLstDetallesEmitidas lst_;
    Collection listado_;
};

TEST_F(ImpresorDetalles, AnEmptyListingPrintsTheHeaderAndHeadingsOnly) {
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    ASSERT_EQ(paginas().size(), 1u);
    // Each right-hand label is padded to end at 139 and its value follows: 1 + 131 + 7 for the
    // page, 39 + 94 + 6 for the date, 18 + 116 + 5 for the time.
    std::vector<std::string> esperado = {
        kRaya,
        kBlancos,
        " " + std::string(139 - 1 - 7, ' ') + "Página: 1",
        " LISTADO DETALLADO DE FACTURAS EMITIDAS" + std::string(139 - 39 - 6, ' ')
            + "Fecha: 06/05/2003",
        " Ejercicio:   2003" + std::string(139 - 18 - 5, ' ') + "Hora: 09:05:07",
        " B12345678   TALLERES LEIZA S.L." + std::string(139 - 32, ' '),
        kBlancos,
        kRaya,
        kBlancos,
        kEncabezadoCas,
        kGuiones,
        std::string(kGuiones.size(), ' '),
    };
    EXPECT_EQ(textos(paginas()[0]), esperado);
    // The labels end in column 139; the declarant's line is 139 long.
    EXPECT_EQ(esperado[2].find("Página:") + 7, 139u);
    EXPECT_EQ(esperado[5].size(), 139u);
    // The general header takes the first nine lines at size 9; the headings, the dashes and a
    // blank line take three more at size 7. That makes the 12 that the other tests add for each
    // page.
    for (size_t i = 0; i < 12; ++i) {
        const auto& l = paginas()[0].lines[i];
        EXPECT_TRUE(l.bold);
        EXPECT_EQ(l.size, i < 9 ? 9 : 7);
        EXPECT_EQ(l.font, "Courier New");
    }
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(ImpresorDetalles, CellsAreFittedByDataTypeAndNumbersAreNeverCut) {
    // The cells cover each way of fitting: "1234567" is one digit too wide for its column of 6,
    // "Cliente equivocado" is cut to 9 characters, and the total has 22 characters in a column of
    // 23.
    Celdas c = {"X",
                "",
                "AB",
                "1234567",
                "7",
                "15/01/2003",
                "Cliente equivocado",
                "Descripción larga",
                "-1.234,50",
                "16%",
                "",
                "",
                "",
                "",
                "922.337.203.685.477,58"};
    listado_.Add(Variant(lineaListado(c)));
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    const auto& l = paginas()[0].lines.at(12);
    EXPECT_FALSE(l.bold);
    EXPECT_EQ(l.size, 7);
    // Texts stand at the left and a longer one is cut; the rest stand at the right, and a
    // number wider than its column is printed whole.
    // "Descripción larga" cut to 12 ends in a blank: padded back to 12, the rest in place.
    const auto sp = [](int n) { return std::string(n, ' '); };
    // The seven-digit number takes one column more than it has, so what follows stands one place
    // further right.
    EXPECT_EQ(l.text, " X   " + sp(3) + " AB         1234567      7 15/01/2003 Cliente e "
                          + "Descripción " + sp(11) + "-1.234,50 16% " + sp(19) + " " + sp(19)
                          + " " + sp(5) + " " + sp(19) + "  922.337.203.685.477,58 ");
}

TEST_F(ImpresorDetalles, ABasqueListingTakesBasqueLabelsAndHeadings) {
    lst_.strIdioma = "E";
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    auto t = textos(paginas()[0]);
    // The Basque label has 10 characters, so the padding shrinks to 128 and the label still ends
    // at 139.
    EXPECT_EQ(t[2], " " + std::string(139 - 1 - 10, ' ') + "Orrialdea: 1");
    EXPECT_EQ(t[4].substr(0, 19), " Ekitaldia:   2003 ");
    EXPECT_EQ(t[9].substr(0, 25), " Bal Zuz Seriea     Nondi");
}

// The two cases stand on either side of the limit: with 50 lines printed the next invoice stays on
// the page, with 51 it starts a new one.
TEST_F(ImpresorDetalles, ANewPageOnlyInFrontOfAnInvoiceOnceMoreThanFiftyLinesArePrinted) {
    struct Caso {
        int antes;  // lines printed since the header before the invoice
        size_t paginas;
    } casos[] = {{50, 1}, {51, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        // Each case has its own printer and listing, so pages and page numbers don't carry over
        // from the case before.
        prn::RecordingPrinter impresora;
        clsLstDetallesEmitidas lst;
        lst.Datos = datos();
        lst.fechaHora = [] { return momento(10, 0, 0); };
        Collection listado;
        listado.Add(Variant(primera()));
        // Starts at 1 because the invoice's first line already counts as one of the lines before.
        for (int i = 1; i < c.antes; ++i) listado.Add(Variant(siguiente()));
        listado.Add(Variant(primera("B")));
        listado.Add(Variant(siguiente()));
        EXPECT_TRUE(lst.booImprimirListadoDetalles(listado));
        const auto& pags = impresora.jobs().at(0).pages;
        ASSERT_EQ(pags.size(), c.paginas);
        if (c.paginas == 2) {
            // The new page starts with the full header showing the next page number, then
            // the headings, then the invoice that did not fit.
            EXPECT_EQ(pags[0].lines.size(), 12u + 51u);
            ASSERT_EQ(pags[1].lines.size(), 12u + 2u);
            EXPECT_EQ(pags[1].lines[0].text, kRaya);
            EXPECT_EQ(pags[1].lines[2].text.substr(132), "Página: 2");
            EXPECT_EQ(pags[1].lines[9].text, kEncabezadoCas);
            EXPECT_EQ(pags[1].lines[12].text.substr(0, 18),
                      " " + std::string(8, ' ') + "B        ");
            EXPECT_EQ(pags[1].lines[0].y, 0);
        }
        EXPECT_EQ(lst.intPagina(), static_cast<int16_t>(c.paginas));
    }
}

// A series longer than its column goes on under itself: on the invoice's own lines, then on
// lines of its own that belong to the invoice.
TEST_F(ImpresorDetalles, ALongSeriesGoesOnUnderItselfWithItsInvoice) {
    // The 28 characters are expected in three pieces of at most 10. The first ends after the
    // hyphen, "FACTURAS-"; "RECTIFICAT" has no hyphen to end at and is cut at 10; "IVAS-2003" is
    // the remaining 9.
    const std::string larga = "FACTURAS-RECTIFICATIVAS-2003";
    struct Caso {
        const char* nombre;
        std::string serie;
        int siguientes;  // continuation lines of the invoice
        std::vector<std::string> serieEnLineas;  // the series cell of each printed line
    } casos[] = {
        {"ten characters stand whole", "FACT-2003V", 1, {"FACT-2003V", ""}},
        {"on the invoice's own lines", larga, 3,
         {"FACTURAS-", "RECTIFICAT", "IVAS-2003", ""}},
        {"on lines of its own after them", larga, 0, {"FACTURAS-", "RECTIFICAT", "IVAS-2003"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prn::RecordingPrinter impresora;
        Collection listado;
        listado.Add(Variant(primera(c.serie)));
        for (int i = 0; i < c.siguientes; ++i) listado.Add(Variant(siguiente()));
        listado.Add(Variant(primera("B")));
        EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado));
        const auto& lineas = impresora.jobs().at(0).pages.at(0).lines;
        // The 12 header lines, the lines of the first invoice and one for invoice B. With three
        // continuation lines the pieces add none; with no continuation line they add two.
        ASSERT_EQ(lineas.size(), 12 + c.serieEnLineas.size() + 1);
        for (size_t i = 0; i < c.serieEnLineas.size(); ++i) {
            const std::string& t = lineas[12 + i].text;
            EXPECT_EQ(text::trim(t.substr(9, 10)), c.serieEnLineas[i]) << i;
            EXPECT_EQ(t.size(), kGuiones.size()) << i;
            // The invoice's own amounts stay on its own lines.
            const bool propia = i == 0 || static_cast<int>(i) <= c.siguientes;
            EXPECT_EQ(text::trim(t).ends_with(",00"), propia) << t;
        }
        EXPECT_EQ(text::trim(lineas.back().text.substr(9, 10)), "B");
    }
}

TEST_F(ImpresorDetalles, AnInvoiceMovesWholeWithThePiecesOfItsSeries) {
    // Nine lines of 204 and three of 159 put the end of the header at 2313. Ten body lines of 159
    // end at 3903; an eleventh would end at 4062, past 4000.
    impresora_->setPageHeight(4000);  // the header and 10 body lines fit a sheet
    listado_.Add(Variant(primera()));
    for (int i = 0; i < 7; ++i) listado_.Add(Variant(siguiente()));
    // One line and two more for its series' pieces: three, where two are left on the sheet.
    listado_.Add(Variant(primera("FACTURAS-RECTIFICATIVAS-2003")));
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    const auto& pags = paginas();
    // The break comes after just 8 body lines, so it is due to the room left on the sheet and not
    // to the limit of 50 lines.
    ASSERT_EQ(pags.size(), 2u);
    EXPECT_EQ(pags[0].lines.size(), 12u + 8u);
    ASSERT_EQ(pags[1].lines.size(), 12u + 3u);
    EXPECT_EQ(text::trim(pags[1].lines[2].text), "Página: 2");
    EXPECT_EQ(text::trim(pags[1].lines[12].text.substr(9, 10)), "FACTURAS-");
    EXPECT_EQ(text::trim(pags[1].lines[14].text.substr(9, 10)), "IVAS-2003");
}

TEST_F(ImpresorDetalles, OnlyALineWithANonBlankKeyCellStartsAPage) {
    listado_.Add(Variant(primera()));
    for (int i = 0; i < 50; ++i) listado_.Add(Variant(siguiente()));
    listado_.Add(Variant(primera("   ")));  // blanks only: a continuation line
    listado_.Add(Variant(primera("C")));
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines.size(), 12u + 52u);
    EXPECT_EQ(paginas()[1].lines.size(), 12u + 1u);
}

TEST_F(ImpresorDetalles, AFullSheetContinuesOnANewPageWithItsHeader) {
    impresora_->setPageHeight(4000);  // the header and 10 body lines fit a sheet
    // One invoice of 40 lines, longer than a sheet, so the page has to change inside it: four
    // sheets of 10 lines.
    listado_.Add(Variant(primera()));
    for (int i = 0; i < 39; ++i) listado_.Add(Variant(siguiente()));
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    const auto& pags = paginas();
    ASSERT_EQ(pags.size(), 4u);
    size_t total = 0;
    for (const auto& p : pags) total += p.lines.size();
    EXPECT_EQ(total, 4 * 12u + 40u);
    // Every sheet begins with the header and the page number; none passes the bottom.
    for (size_t i = 0; i < pags.size(); ++i) {
        EXPECT_TRUE(pags[i].lines.at(0).bold);
        EXPECT_EQ(text::trim(pags[i].lines.at(2).text), "Página: " + std::to_string(i + 1));
        // 159 is the height of a body line, so this checks the lower edge of the line and not just
        // its top.
        for (const auto& l : pags[i].lines) EXPECT_LE(l.y + 159, 4000);
    }
    EXPECT_EQ(lst_.intPagina(), 4);
}

TEST_F(ImpresorDetalles, WithoutCourierNewEveryLineFallsBackToCourier) {
    impresora_->setInstalledFonts({"DejaVu Sans"});
    listado_.Add(Variant(primera()));
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    // The fall-back holds for the bold header lines as well as for the body.
    for (const auto& l : paginas()[0].lines) EXPECT_EQ(l.font, "Courier");
}

// The clock moves one second at each reading. The first header shows :52 and the second :54, so a
// header reads it twice and the time line takes the second reading. Another reading added to the
// header would change these values.
TEST_F(ImpresorDetalles, EachPageShowsTheTimeItsHeaderWasPrinted) {
    int llamada = 0;
    lst_.fechaHora = [&] {
        ++llamada;
        return momento(23, 59, 50 + llamada);
    };
    listado_.Add(Variant(primera()));
    for (int i = 0; i < 51; ++i) listado_.Add(Variant(siguiente()));
    listado_.Add(Variant(primera()));
    EXPECT_TRUE(lst_.booImprimirListadoDetalles(listado_));
    EXPECT_EQ(paginas()[0].lines[4].text.substr(134), "Hora: 23:59:52");
    EXPECT_EQ(paginas()[1].lines[4].text.substr(134), "Hora: 23:59:54");
}

TEST_F(ImpresorDetalles, AMissingCellIsReportedAndItsColumnStaysBlank) {
    // Fourteen cells, so the key K_15 does not exist; this differs from a cell that is there but
    // empty.
    CollectionPtr l = lineaListado(
        {"X", "", "A", "1", "1", "15/01/2003", "", "", "", "", "", "", "", ""});  // no K_15
    listado_.Add(Variant(l));
    listado_.Add(Variant(primera("B")));
    EXPECT_FALSE(lst_.booImprimirListadoDetalles(listado_));
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booImprimirListadoDetalles"}));
    const auto& lineas = paginas()[0].lines;
    // The line with the gap keeps its full width and the next one is printed too: an error in a
    // cell makes the result false but does not stop the listing.
    ASSERT_EQ(lineas.size(), 14u);
    EXPECT_EQ(lineas[12].text.size(), kGuiones.size());
    EXPECT_EQ(lineas[12].text.substr(0, 10), " X       A");
}

TEST_F(ImpresorDetalles, ALongDeclarantLineIsReportedAndPrintedWhole) {
    // The line comes to 13 + 140 = 153 characters against the 139 of the layout; it is reported
    // once and not cut.
    lst_.Datos = datos(kNif, std::string(140, 'N'));
    EXPECT_FALSE(lst_.booImprimirListadoDetalles(listado_));
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booImprimirCabeceraGeneral"}));
    EXPECT_EQ(paginas()[0].lines[5].text, " B12345678   " + std::string(140, 'N'));
}

TEST_F(ImpresorDetalles, WithoutDatosTheHeaderIsReportedAndStillPrinted) {
    lst_.Datos = nullptr;
    listado_.Add(Variant(primera()));
    EXPECT_FALSE(lst_.booImprimirListadoDetalles(listado_));
    // The header reports twice and goes on with a year of 0 and an empty declarant; the 12 header
    // lines and the body line are still there.
    EXPECT_EQ(cajas_->titles(), (std::vector<std::string>{"booImprimirCabeceraGeneral",
                                                          "booImprimirCabeceraGeneral"}));
    const auto t = textos(paginas()[0]);
    ASSERT_EQ(t.size(), 13u);
    EXPECT_EQ(t[4].substr(0, 16), " Ejercicio:   0 ");
    EXPECT_EQ(t[5], "    " + std::string(135, ' '));
}

TEST_F(ImpresorDetalles, PrinterFailuresAreReportedAndPrintingGoesOn) {
    struct Caso {
        const char* nombre;
        int lineaFalla;
        int paginaFalla;
        size_t lineas;
    } casos[] = {{"a line", 14, 0, 12 + 52 + 1 - 1 + 12}, {"a new page", 0, 1, 12 + 53 + 12}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prn::RecordingPrinter impresora;
        // Zero in a case means that this failure is not set.
        if (c.lineaFalla) impresora.failPrintLineAt(c.lineaFalla);
        if (c.paginaFalla) impresora.failNewPageAt(c.paginaFalla);
        clsLstDetallesEmitidas lst;
        lst.Datos = datos();
        Collection listado;
        listado.Add(Variant(primera()));
        for (int i = 0; i < 51; ++i) listado.Add(Variant(siguiente()));
        listado.Add(Variant(primera("B")));
        EXPECT_FALSE(lst.booImprimirListadoDetalles(listado));
        EXPECT_TRUE(lst.booFalloImpresora());
        EXPECT_EQ(impresora.allLines().size(), c.lineas);
    }
    // Printer failures are told through the return value and booFalloImpresora, with no message
    // box.
    EXPECT_TRUE(cajas_->shown().empty());
}

}  // namespace
