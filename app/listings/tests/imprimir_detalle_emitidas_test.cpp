// The issued book's print command end to end: build, landscape, print, end of document and
// what the user is told; one run on the real printer service into a PDF file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/listings/ImprimirDetalles.h"
#include "app/listings/tests/entorno_listados.h"
#include "platform/qt/qt_printer.h"

namespace {

// The page sizes pdfinfo reports ("Page size:" or, with -f and -l, "Page N size:"), in
// whole points, read whatever its spacing and decimals.
std::vector<std::string> tamanosPdf(const std::string& info) {
    static const std::regex tamano(R"(Page\s+(?:\d+\s+)?size:\s+([\d.]+)\s+x\s+([\d.]+)\s+pts)");
    std::vector<std::string> out;
    for (std::sregex_iterator i(info.begin(), info.end(), tamano), fin; i != fin; ++i)
        out.push_back(std::to_string(std::lround(std::stod((*i)[1].str()))) + " x "
                      + std::to_string(std::lround(std::stod((*i)[2].str()))));
    return out;
}

class ImprimirDetalleEmitidas : public EntornoListados {
protected:
    void facturas(int n) {
        for (int i = 1; i <= n; ++i)
            factura({{"N_INICIO", std::to_string(i)},
                     {"N_FIN", std::to_string(i)},
                     {"BASE_IMP_16", "100"},
                     {"CUOTA_16", "16"},
                     {"TOTAL_LIN3", "116"},
                     {"BASE_IMP_SIN_TIPO", "3"},
                     {"TOTAL_LIN4", "3"}});
    }
};

TEST_F(ImprimirDetalleEmitidas, PrintsOneLandscapeJobAndSaysWhereItWent) {
    facturas(20);  // 60 lines: a second page in front of the 18th invoice
    EXPECT_TRUE(booImprimirDetalleEmitidas(datos(), "C"));
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    const auto& job = impresora_->jobs()[0];
    EXPECT_TRUE(job.landscape);
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines.size(), 12u + 51u);
    EXPECT_EQ(job.pages[1].lines.size(), 12u + 9u);
    // Both headers read the listings' clock: the date and time stand after their labels.
    for (const auto& pagina : job.pages) {
        EXPECT_EQ(pagina.lines.at(3).text.substr(133), "Fecha: 06/05/2003");
        EXPECT_EQ(pagina.lines.at(4).text.substr(134), "Hora: 10:11:12");
    }
    ASSERT_EQ(cajas_->shown().size(), 1u);
    EXPECT_EQ(cajas_->shown()[0].text, "El listado se ha enviado a: recording");
    EXPECT_EQ(cajas_->shown()[0].style & 0x70, ui::Information);
}

TEST_F(ImprimirDetalleEmitidas, AnEmptyYearStillPrintsItsHeaderPage) {
    EXPECT_TRUE(booImprimirDetalleEmitidas(datos(), "E"));
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    EXPECT_EQ(impresora_->jobs()[0].pages.size(), 1u);
    EXPECT_EQ(impresora_->allLines().size(), 12u);
    EXPECT_EQ(cajas_->texts(), (std::vector<std::string>{"Zerrenda hona bidali da: recording"}));
}

TEST_F(ImprimirDetalleEmitidas, AFailedQueryPrintsNothingAndTellsTheUser) {
    facturas(2);
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = 'SELECT * FROM NO_EXISTE' "
        "WHERE NOMBRE = 'LISTADO_FACTURAS_EMITIDAS_DETALLES'");
    EXPECT_FALSE(booImprimirDetalleEmitidas(datos(), "C"));
    EXPECT_TRUE(impresora_->jobs().empty());
    ASSERT_EQ(cajas_->titles(),
              (std::vector<std::string>{"booObtenerDatosQuery", "ImprimirListado"}));
    EXPECT_EQ(cajas_->texts()[1],
              "No se han podido obtener los datos del listado. El listado no se ha impreso.");
}

TEST_F(ImprimirDetalleEmitidas, APrinterFailureIsToldInsteadOfWhereTheListingWent) {
    const std::string cortado =
        "La impresora ha fallado. El listado puede estar incompleto.\n"
        "El trabajo se ha interrumpido en: recording";
    struct Caso {
        const char* nombre;
        int linea, pagina, fin;
        std::string caja;
    } casos[] = {{"a line", 20, 0, 0, cortado},
                 {"a new page", 0, 1, 0, cortado},
                 {"the end of the document", 0, 0, 1, cortado},
                 {"no printer at all", 0, 0, 0,
                  "El listado no se ha impreso. No se ha podido empezar en: recording\n"
                  "La impresora o el archivo no han aceptado el trabajo."}};
    facturas(20);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        cajas_->clear();
        prn::RecordingPrinter impresora;
        if (c.linea) impresora.failPrintLineAt(c.linea);
        if (c.pagina) impresora.failNewPageAt(c.pagina);
        if (c.fin) impresora.failEndDocAt(c.fin);
        if (!c.linea && !c.pagina && !c.fin) impresora.setAvailable(false);
        EXPECT_FALSE(booImprimirDetalleEmitidas(datos(), "C"));
        EXPECT_EQ(cajas_->texts(), std::vector<std::string>{c.caja});
    }
}

TEST_F(ImprimirDetalleEmitidas, AQueryFailingPartWayPrintsNothingOfTheListing) {
    // The lines are spooled as the rows are read; the fifth row fails in the engine, so the
    // four before it must not reach the printer either.
    facturas(8);
    escritura_->execute(
        "UPDATE MSYS_CONSULTAS SET SQL = replace(replace(SQL, 'FROM EMITIDAS', ', CASE WHEN"
        " N_INICIO > 4 THEN abs(-9223372036854775807 - 1) END AS FALLO FROM EMITIDAS'),"
        " 'ORDER BY SERIE, N_INICIO, FECHA, CODIGO', '')"
        " WHERE NOMBRE = 'LISTADO_FACTURAS_EMITIDAS_DETALLES'");
    EXPECT_FALSE(booImprimirDetalleEmitidas(datos(), "C"));
    EXPECT_TRUE(impresora_->jobs().empty());
    EXPECT_EQ(cajas_->titles().front(), "booObtenerDatosQuery");
    EXPECT_EQ(cajas_->texts().back(),
              "No se han podido obtener los datos del listado. El listado no se ha impreso.");
}

TEST_F(ImprimirDetalleEmitidas, AWindowWithoutDatosIsAFailedListingNotACrash) {
    facturas(1);
    EXPECT_FALSE(booImprimirDetalleEmitidas(nullptr, "C"));
    EXPECT_TRUE(impresora_->jobs().empty());
    ASSERT_FALSE(cajas_->titles().empty());
    EXPECT_EQ(cajas_->titles().front(), "booObtenerListadoDetalles");
    EXPECT_EQ(cajas_->texts().back(),
              "No se han podido obtener los datos del listado. El listado no se ha impreso.");
}

TEST_F(ImprimirDetalleEmitidas, ThePdfOfThreePagesEndToEnd) {
    facturas(40);  // 120 lines: pages break in front of the 18th and the 35th invoice
    const std::string ruta = carpeta_ + "/detalle.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        EXPECT_TRUE(booImprimirDetalleEmitidas(datos(), "C"));
        prn::setPrinterService(anterior);
        EXPECT_EQ(qt.lastDestination(), ruta);
    }
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const std::string info = salidaDe("pdfinfo '" + ruta + "'");
    EXPECT_EQ(paginasPdf(info), 3);
    // A4 landscape, and the last column of a body line is on the sheet, not cut off.
    EXPECT_EQ(tamanosPdf(info), std::vector<std::string>{"842 x 595"}) << info;
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    EXPECT_NE(texto.find("100,00 16%"), std::string::npos);
    EXPECT_NE(texto.find("116,00"), std::string::npos);
    EXPECT_NE(texto.find("Página: 3"), std::string::npos);
    ASSERT_EQ(cajas_->texts().size(), 1u);
    EXPECT_EQ(cajas_->texts()[0], "El listado se ha enviado a: " + ruta);
}

TEST_F(ImprimirDetalleEmitidas, ManyInvoicesOverSeveralPdfPagesLoseNothing) {
    // The first invoice has one line, every other one five: the 10th invoice starts when
    // exactly 50 lines stand on the first page, so that page carries 56, the most a page
    // of this listing can hold; the next pages carry 9 invoices (54 lines) each.
    factura({{"N_INICIO", "1"},
             {"DESC_DET_16", "F001-3"},
             {"BASE_IMP_16", "10"},
             {"CUOTA_16", "1.6"},
             {"TOTAL_LIN3", "11.6"}});
    for (int i = 2; i <= 28; ++i) {
        char d[8];
        auto desc = [&](int s) {
            std::snprintf(d, sizeof d, "F%03d-%d", i, s);
            return std::string(d);
        };
        factura({{"N_INICIO", std::to_string(i)},
                 {"N_FIN", std::to_string(i)},
                 {"DESC_DET_4", desc(1)},
                 {"BASE_IMP_4", "100"},
                 {"CUOTA_4", "4"},
                 {"BASE_RE_05", "100"},
                 {"CUOTA_RE_05", "0.5"},
                 {"TOTAL_LIN1", "104.5"},
                 {"DESC_DET_7", desc(2)},
                 {"BASE_IMP_7", "100"},
                 {"CUOTA_7", "7"},
                 {"TOTAL_LIN2", "107"},
                 {"DESC_DET_16", desc(3)},
                 {"BASE_IMP_16", "-922337203685477"},
                 {"CUOTA_16", "-16"},
                 {"TOTAL_LIN3", "-922337203685477"},
                 {"BASE_RE_175", "100"},
                 {"CUOTA_RE_175", "1.75"},
                 {"TOTAL_LIN6", "1.75"},
                 {"DESC_DET_SIN_TIPO", desc(5)},
                 {"BASE_IMP_SIN_TIPO", "3"},
                 {"TOTAL_LIN4", "3"}});
    }
    const std::string ruta = carpeta_ + "/muchas.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        EXPECT_TRUE(booImprimirDetalleEmitidas(datos(), "C"));
        prn::setPrinterService(anterior);
    }
    ASSERT_TRUE(std::filesystem::exists(ruta));

    // Every sheet A4 landscape; a sheet that the page filled would show as a fourth page.
    const std::string info = salidaDe("pdfinfo -f 1 -l 9 '" + ruta + "'");
    EXPECT_EQ(paginasPdf(info), 3) << info;
    EXPECT_EQ(tamanosPdf(info), std::vector<std::string>(3, "842 x 595")) << info;
    // The fixed-pitch font, regular and bold, is what is printed.
    const std::string fuentes = salidaDe("pdffonts '" + ruta + "'");
    EXPECT_NE(fuentes.find("LiberationMono "), std::string::npos) << fuentes;
    EXPECT_NE(fuentes.find("LiberationMono-Bold"), std::string::npos) << fuentes;
    for (const char* otra : {"Sans", "Serif", "DejaVu"})
        EXPECT_EQ(fuentes.find(otra), std::string::npos) << fuentes;

    const auto paginas = palabrasPorPagina(ruta);
    ASSERT_EQ(paginas.size(), 3u);
    // Which page each invoice's descriptions stand on, and that each stands once.
    std::map<std::string, int> dondeEsta;
    for (size_t n = 0; n < paginas.size(); ++n) {
        int cabeceras = 0, guiones = 0;
        bool pagina = false;
        for (size_t w = 0; w < paginas[n].size(); ++w) {
            const Palabra& p = paginas[n][w];
            // Nothing passes the bottom or the right-hand margin (10 pt).
            EXPECT_LE(p.yMax, 595 - 10 + 0.5) << "page " << n + 1 << ": " << p.texto;
            EXPECT_LE(p.xMax, 842 - 10 + 0.5) << "page " << n + 1 << ": " << p.texto;
            if (p.texto == "LISTADO") ++cabeceras;
            if (p.texto == "Base" && w + 1 < paginas[n].size()
                && paginas[n][w + 1].texto == "imponible")
                ++guiones;
            if (p.texto == "P&#225;gina:" || p.texto == "Página:")
                pagina =
                    w + 1 < paginas[n].size() && paginas[n][w + 1].texto == std::to_string(n + 1);
            if (p.texto.size() == 6 && p.texto[0] == 'F' && p.texto[4] == '-') {
                EXPECT_EQ(dondeEsta.count(p.texto), 0u) << p.texto;
                dondeEsta[p.texto] = static_cast<int>(n + 1);
            }
        }
        EXPECT_EQ(cabeceras, 1) << "page " << n + 1;
        EXPECT_EQ(guiones, 1) << "page " << n + 1;
        EXPECT_TRUE(pagina) << "page " << n + 1;
    }
    ASSERT_EQ(dondeEsta.size(), 1u + 27u * 4u);
    EXPECT_EQ(dondeEsta["F001-3"], 1);
    EXPECT_EQ(dondeEsta["F010-5"], 1);  // the 56th line of the first page
    EXPECT_EQ(dondeEsta["F011-1"], 2);
    EXPECT_EQ(dondeEsta["F019-5"], 2);
    EXPECT_EQ(dondeEsta["F020-1"], 3);
    EXPECT_EQ(dondeEsta["F028-5"], 3);
    // The widest amount the column holds is printed whole, inside the sheet.
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    EXPECT_NE(texto.find("-922.337.203.685.477,00 16%"), std::string::npos);
}

}  // namespace
