// The issued book's print command end to end: build, landscape, print, end of document and
// what the user is told; one run on the real printer service into a PDF file.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/listings/ImprimirDetalles.h"
#include "app/listings/tests/entorno_listados.h"
#include "platform/qt/qt_printer.h"

namespace {

class ImprimirDetalleEmitidas : public EntornoListados {
protected:
    void facturas(int n) {
        for (int i = 1; i <= n; ++i)
            factura({{"N_INICIO", std::to_string(i)}, {"N_FIN", std::to_string(i)},
                     {"BASE_IMP_16", "100"}, {"CUOTA_16", "16"}, {"TOTAL_LIN3", "116"},
                     {"BASE_IMP_SIN_TIPO", "3"}, {"TOTAL_LIN4", "3"}});
    }
};

TEST_F(ImprimirDetalleEmitidas, PrintsOneLandscapeJobAndSaysWhereItWent) {
    facturas(20);   // 60 lines: a second page in front of the 18th invoice
    EXPECT_TRUE(booImprimirDetalleEmitidas(datos(), "C"));
    ASSERT_EQ(impresora_->jobs().size(), 1u);
    const auto& job = impresora_->jobs()[0];
    EXPECT_TRUE(job.landscape);
    EXPECT_TRUE(job.ended);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines.size(), 12u + 51u);
    EXPECT_EQ(job.pages[1].lines.size(), 12u + 9u);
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
    escritura_->execute("UPDATE MSYS_CONSULTAS SET SQL = 'SELECT * FROM NO_EXISTE' "
                        "WHERE NOMBRE = 'LISTADO_FACTURAS_EMITIDAS_DETALLES'");
    EXPECT_FALSE(booImprimirDetalleEmitidas(datos(), "C"));
    EXPECT_TRUE(impresora_->jobs().empty());
    ASSERT_EQ(cajas_->titles(),
              (std::vector<std::string>{"booObtenerDatosQuery", "ImprimirListado"}));
    EXPECT_EQ(cajas_->texts()[1],
              "No se han podido obtener los datos del listado. El listado no se ha impreso.");
}

TEST_F(ImprimirDetalleEmitidas, APrinterFailureIsToldInsteadOfWhereTheListingWent) {
    struct Caso {
        const char* nombre;
        int linea, pagina, fin;
    } casos[] = {{"a line", 20, 0, 0}, {"a new page", 0, 1, 0}, {"the end of the document", 0, 0, 1},
                 {"no printer at all", 0, 0, 0}};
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
        EXPECT_EQ(cajas_->texts(), (std::vector<std::string>{
                                       "La impresora ha fallado. El listado puede estar "
                                       "incompleto."}));
    }
}

std::string salidaDe(const std::string& orden) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(popen((orden + " 2>/dev/null").c_str(), "r"),
                                            pclose);
    std::string salida;
    if (!f) return salida;
    std::array<char, 512> b{};
    while (fgets(b.data(), b.size(), f.get())) salida += b.data();
    return salida;
}

int paginasPdf(const std::string& info) {
    const auto p = info.find("Pages:");
    return p == std::string::npos ? -1 : std::stoi(info.substr(p + 6));
}

TEST_F(ImprimirDetalleEmitidas, ThePdfOfThreePagesEndToEnd) {
    facturas(40);   // 120 lines: pages break in front of the 18th and the 35th invoice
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
    EXPECT_NE(info.find("842 x 595 pts (A4)"), std::string::npos) << info;
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    EXPECT_NE(texto.find("100,00 16%"), std::string::npos);
    EXPECT_NE(texto.find("116,00"), std::string::npos);
    EXPECT_NE(texto.find("Página: 3"), std::string::npos);
    ASSERT_EQ(cajas_->texts().size(), 1u);
    EXPECT_EQ(cajas_->texts()[0], "El listado se ha enviado a: " + ruta);
}

}  // namespace
