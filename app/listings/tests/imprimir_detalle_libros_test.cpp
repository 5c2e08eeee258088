// The print commands of the received and the rectifying book end to end: page header, page
// breaks, numbers printed whole, what the user is told, and one PDF of each.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/listings/ImprimirDetalles.h"
#include "app/listings/clsLstDetallesRecibidas.h"
#include "app/listings/clsLstDetallesRectificadas.h"
#include "app/listings/tests/entorno_listados.h"
#include "app/listings/tests/filas_libros.h"
#include "platform/qt/qt_printer.h"

namespace {

using Celdas = std::vector<std::string>;
using Campos = std::map<std::string, std::string>;

// What differs between the books, for the tests.
struct Libro {
    const char* nombre;
    bool (*imprimir)(const CollectionPtr&, const std::string&);
    // Builds the listing object directly, so a test can hand it lines made by linea() without
    // going through the database query that imprimir runs.
    std::function<std::unique_ptr<clsConstructorDetalles>()> crear;
    const char* tabla;
    const char* consulta;
    size_t columnas;
    // Counted from 0, like columnaNumero, because both index the cell vector of a line.
    size_t columnaClave;     // position of the cell that starts an invoice
    size_t columnaNumero;    // position of a number column
    const char* numero;      // a number one wider than that column
    int limite;              // lines after which an invoice starts a new page
    std::string cabecera4;   // the title line's start
    std::string declarante;  // the declarant line's start
    // One invoice numbered n that lists one line and its blank lines.
    std::function<Campos(int)> factura;
    // Counts the blank lines too. A received invoice takes 4, a deductible and a non-deductible
    // line with a blank after each; a rectifying one takes 2.
    size_t lineasPorFactura;
};

// The order is part of the contract: the PDF tests take the received book as libros()[0] and the
// rectifying one as libros()[1]. The list is built on the first call and lives until the program
// ends, so references into it stay valid.
const std::vector<Libro>& libros() {
    static const std::vector<Libro> l = {
        {"received", &booImprimirDetalleRecibidas,
         [] { return std::make_unique<clsLstDetallesRecibidas>(); }, "RECIBIDAS",
         "LISTADO_FACTURAS_RECIBIDAS_DETALLES", 15, 1, 2, "1234567", 39,
         " LISTADO DETALLADO DE FACTURAS RECIBIDAS ", " B12345678  TALLERES LEIZA S.L. ",
         [](int n) {
             // NIF_DEC and EJERCICIO are left out because facturas() adds them. The amounts agree
             // with each other: 12.34 % of 50 is 6.17, which makes the line total 56.17.
             return Campos{{"CODIGO", std::to_string(n)},   {"SERIE", "REC"},
                           {"N_INICIO", std::to_string(n)}, {"N_FIN", std::to_string(n)},
                           {"FECHA", "2003-03-10"},         {"DED_DESC_DET_16", "Material"},
                           {"DED_BASE_IMP_16", "100"},      {"DED_CUOTA_16", "16"},
                           {"DED_TOTAL_LIN3", "116"},       {"NO_DED_BASE_IMP_NV", "50"},
                           {"NO_DED_CUOTA_NV", "6.17"},     {"NO_DED_TIPO_NV", "12.34"},
                           {"NO_DED_TOTAL_LIN5", "56.17"}};
         },
         4},
        {"rectifying", &booImprimirDetalleRectificadas,
         [] { return std::make_unique<clsLstDetallesRectificadas>(); }, "RECTIFICADAS",
         "LISTADO_FACTURAS_RECTIFICADAS_DETALLES", 13, 2, 3, "123456789", 50,
         " LISTADO DETALLADO DE FACTURAS RECTIFICATIVAS ", " B12345678   TALLERES LEIZA S.L. ",
         [](int n) {
             // Just the new values of a single rate are filled, which keeps the rectification to
             // one printed line. 12.34 % of 200 is 24.68, and the total is 224.68.
             return Campos{{"CODIGO", std::to_string(n)},
                           {"SERIE", "R"},
                           {"N_RECTIFICACION", std::to_string(n)},
                           {"DESC_RECTIFICACION", "A/" + std::to_string(n)},
                           {"FECHA", "2003-04-01"},
                           {"DESC_DET_TIPO_NV_NUE", "Antiguo"},
                           {"BASE_IMP_NV_NUE", "200"},
                           {"CUOTA_NV_NUE", "24.68"},
                           {"TIPO_NV_NUE", "12.34"},
                           {"TOTAL_LIN5_NUE", "224.68"}};
         },
         2},
    };
    return l;
}

// Runs a shell command and returns what it writes to standard output. Error output is discarded
// and the exit status is not looked at, so a tool that is missing or fails shows up as empty or
// short text, which the callers' expectations then reject.
std::string salidaDe(const std::string& orden) {
    // pclose is the deleter, so the pipe is closed on each return; a unique_ptr holding null does
    // not call it.
    std::unique_ptr<FILE, int (*)(FILE*)> f(popen((orden + " 2>/dev/null").c_str(), "r"), pclose);
    std::string salida;
    if (!f) return salida;
    // A line longer than the buffer arrives in several pieces, which the appending joins again.
    std::array<char, 512> b{};
    while (fgets(b.data(), b.size(), f.get())) salida += b.data();
    return salida;
}

// Characters, not bytes, of a printed text.
size_t caracteres(const std::string& t) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "Página" is 7 bytes but
    // counts as 6, because the second byte of "á" adds nothing.
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

// Enough invoices that the last one starts a second page.
int dosPaginas(const Libro& libro) {
    // An invoice moves to a new page when more than limite lines stand before it. Received: 39 / 4
    // + 2 = 11, and the 10 invoices before the last fill 40 lines. Rectifying: 50 / 2 + 2 = 27,
    // with 52 lines before the last; the 26th starts after exactly 50 and stays on page 1.
    return libro.limite / static_cast<int>(libro.lineasPorFactura) + 2;
}

class ImprimirDetalleLibros : public EntornoListados {
protected:
    // Inserts invoices 1 to n into the book's own table. The numbering restarts at 1 on each call,
    // so a second call for the same book would repeat the same codes unless the table is emptied
    // first.
    void facturas(const Libro& libro, int n) {
        for (int i = 1; i <= n; ++i) {
            Campos c = libro.factura(i);
            // emplace leaves a value that the book's factura already set, so these two are
            // defaults and not overrides.
            c.emplace("NIF_DEC", kNif);
            c.emplace("EJERCICIO", "2003");
            insertarFila(*escritura_, libro.tabla, c);
        }
    }
    // A line that starts an invoice (its key cell set) or one that continues it.
    static CollectionPtr linea(const Libro& libro, bool primera) {
        // The cells are empty except the last, which holds an amount, and the key cell when the
        // line opens an invoice. That key cell is what the page break depends on.
        Celdas c(libro.columnas, "");
        if (primera) c[libro.columnaClave] = "A";
        c.back() = "1,00";
        return lineaListado(c);
    }
};

TEST_F(ImprimirDetalleLibros, TheHeaderNamesTheBookAndTheHeadingsFitTheLine) {
    for (const Libro& libro : libros()) {
        SCOPED_TRACE(libro.nombre);
        // Constructing the recorder is enough to make it receive the jobs; nothing here installs
        // it by hand. A new one for each book keeps the indexes into jobs() starting at 0.
        prn::RecordingPrinter impresora;
        auto lst = libro.crear();
        lst->Datos = datos();
        lst->strIdioma = "C";
        Collection listado;
        listado.Add(Variant(linea(libro, true)));
        EXPECT_TRUE(lst->booImprimirListadoDetalles(listado));
        const auto& lineas = impresora.jobs().at(0).pages.at(0).lines;
        // Twelve header lines and the one body line. Indexes 9 to 11 are the headings and dashes,
        // and 12 is the body.
        ASSERT_EQ(lineas.size(), 13u);
        EXPECT_EQ(lineas[3].text.substr(0, libro.cabecera4.size()), libro.cabecera4);
        EXPECT_EQ(lineas[5].text.substr(0, libro.declarante.size()), libro.declarante);
        EXPECT_EQ(lineas[5].text.size(), 139u);
        // Headings, dashes and body lines are as wide as their columns, within the 194
        // characters a landscape sheet holds.
        const size_t ancho = libro.tabla == std::string("RECIBIDAS") ? 187u : 182u;
        for (size_t i = 9; i < 13; ++i) EXPECT_EQ(caracteres(lineas[i].text), ancho) << i;
    }
    // The box that says where the listing went comes from the print command, so printing through
    // the listing object leaves no message.
    EXPECT_TRUE(cajas_->shown().empty());
}

TEST_F(ImprimirDetalleLibros, AnInvoiceStartsANewPageOnlyOnceMoreThanTheLimitIsPrinted) {
    for (const Libro& libro : libros()) {
        // antes is the number of lines printed before the second invoice: one value exactly at the
        // limit, where it must stay on the page, and one just past it, where it must move.
        for (int antes : {libro.limite, libro.limite + 1}) {
            SCOPED_TRACE(std::string(libro.nombre) + " " + std::to_string(antes));
            prn::RecordingPrinter impresora;
            auto lst = libro.crear();
            lst->Datos = datos();
            Collection listado;
            listado.Add(Variant(linea(libro, true)));
            // Starts at 1 because the key line above is already the first of the antes lines.
            for (int i = 1; i < antes; ++i) listado.Add(Variant(linea(libro, false)));
            listado.Add(Variant(linea(libro, true)));
            listado.Add(Variant(linea(libro, false)));
            EXPECT_TRUE(lst->booImprimirListadoDetalles(listado));
            const auto& paginas = impresora.jobs().at(0).pages;
            const bool salta = antes > libro.limite;
            ASSERT_EQ(paginas.size(), salta ? 2u : 1u);
            // With the received limit of 39, 39 lines before leave all 41 on page 1, while 40
            // before leave 40 there and send the invoice's two lines to page 2. The 12 header
            // lines are added on each page.
            EXPECT_EQ(paginas[0].lines.size(), 12u + (salta ? antes : antes + 2));
            if (salta) {
                EXPECT_EQ(paginas[1].lines.size(), 12u + 2u);
                EXPECT_EQ(paginas[1].lines[2].text.substr(132), "Página: 2");
            }
        }
    }
}

TEST_F(ImprimirDetalleLibros, ANumberWiderThanItsColumnIsPrintedWhole) {
    for (const Libro& libro : libros()) {
        SCOPED_TRACE(libro.nombre);
        prn::RecordingPrinter impresora;
        auto lst = libro.crear();
        lst->Datos = datos();
        Celdas c(libro.columnas, "");
        c[libro.columnaClave] = "A";
        c[libro.columnaNumero] = libro.numero;
        Collection listado;
        listado.Add(Variant(lineaListado(c)));
        EXPECT_TRUE(lst->booImprimirListadoDetalles(listado));
        const std::string& texto = impresora.jobs().at(0).pages.at(0).lines.at(12).text;
        // The blanks on both sides prove that the digits are neither cut nor run into the
        // neighbouring cells.
        EXPECT_NE(texto.find(std::string(" ") + libro.numero + " "), std::string::npos) << texto;
        // One character more than the normal widths of 187 and 182: the number takes the extra
        // room and pushes the rest of the line right.
        EXPECT_EQ(caracteres(texto), libro.tabla == std::string("RECIBIDAS") ? 188u : 183u);
    }
}

TEST_F(ImprimirDetalleLibros, PrintsOneLandscapeJobAndSaysWhereItWent) {
    for (const Libro& libro : libros()) {
        SCOPED_TRACE(libro.nombre);
        // The body lines are counted exactly below, so the table must hold just the invoices
        // inserted here.
        escritura_->execute(std::string("DELETE FROM ") + libro.tabla);
        cajas_->clear();
        prn::RecordingPrinter impresora;
        const int n = dosPaginas(libro);
        facturas(libro, n);
        EXPECT_TRUE(libro.imprimir(datos(), "C"));
        ASSERT_EQ(impresora.jobs().size(), 1u);
        const auto& job = impresora.jobs()[0];
        EXPECT_TRUE(job.landscape);
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(job.pages.size(), 2u);
        size_t cuerpo = 0;
        // Each page repeats the 12 header lines, so they are taken off page by page. What is left
        // must be 11 x 4 = 44 lines for the received book and 27 x 2 = 54 for the rectifying one.
        for (const auto& p : job.pages) cuerpo += p.lines.size() - 12;
        EXPECT_EQ(cuerpo, n * libro.lineasPorFactura);
        EXPECT_EQ(cajas_->texts(),
                  (std::vector<std::string>{"El listado se ha enviado a: recording"}));
    }
}

// A year without rows is a success, unlike a failed query: the job is printed and ended with its
// header alone, and the user is told where it went. Language "E" also checks that the message
// comes out in Basque.
TEST_F(ImprimirDetalleLibros, AnEmptyYearStillPrintsItsHeaderPage) {
    for (const Libro& libro : libros()) {
        SCOPED_TRACE(libro.nombre);
        cajas_->clear();
        prn::RecordingPrinter impresora;
        EXPECT_TRUE(libro.imprimir(datos(), "E"));
        ASSERT_EQ(impresora.jobs().size(), 1u);
        EXPECT_TRUE(impresora.jobs()[0].ended);
        EXPECT_EQ(impresora.allLines().size(), 12u);
        EXPECT_EQ(cajas_->texts(),
                  (std::vector<std::string>{"Zerrenda hona bidali da: recording"}));
    }
}

TEST_F(ImprimirDetalleLibros, AFailedQueryPrintsNothingAndTellsTheUser) {
    for (const Libro& libro : libros()) {
        SCOPED_TRACE(libro.nombre);
        cajas_->clear();
        prn::RecordingPrinter impresora;
        facturas(libro, 2);
        // The listing's SQL is read from this table by name, so replacing the text makes the query
        // fail in the engine while the invoices stay in place.
        escritura_->execute(
            "UPDATE MSYS_CONSULTAS SET SQL = 'SELECT * FROM NO_EXISTE' "
            "WHERE NOMBRE = ?",
            db::positional({Variant(std::string(libro.consulta))}));
        EXPECT_FALSE(libro.imprimir(datos(), "C"));
        EXPECT_TRUE(impresora.jobs().empty());
        // Two boxes in this order: the query helper reports its own error, then the print command
        // says that nothing was printed. Just the second text is compared.
        ASSERT_EQ(cajas_->titles(),
                  (std::vector<std::string>{"booObtenerDatosQuery", "ImprimirListado"}));
        EXPECT_EQ(cajas_->texts()[1],
                  "No se han podido obtener los datos del listado. "
                  "El listado no se ha impreso.");
    }
}

TEST_F(ImprimirDetalleLibros, APrinterFailureIsToldInsteadOfWhereTheListingWent) {
    // A job that started and then failed may have printed part of the listing; one that
    // never started printed nothing. Each box names where the job was going.
    const std::string cortado =
        "La impresora ha fallado. El listado puede estar incompleto.\n"
        "El trabajo se ha interrumpido en: recording";
    const std::string sinEmpezar =
        "El listado no se ha impreso. No se ha podido empezar en: recording\n"
        "La impresora o el archivo no han aceptado el trabajo.";
    // A zero means that this failure is not set up, and a row of three zeros stands for a printer
    // that is not available. caja is a reference to one of the two strings above, which must
    // outlive the array.
    struct Caso {
        const char* nombre;
        int linea, pagina, fin;
        const std::string& caja;
    } casos[] = {{"a line", 20, 0, 0, cortado},
                 {"a new page", 0, 1, 0, cortado},
                 {"the end of the document", 0, 0, 1, cortado},
                 {"no printer at all", 0, 0, 0, sinEmpezar}};
    for (const Libro& libro : libros()) {
        facturas(libro, dosPaginas(libro));
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(libro.nombre) + ": " + c.nombre);
            cajas_->clear();
            prn::RecordingPrinter impresora;
            if (c.linea) impresora.failPrintLineAt(c.linea);
            if (c.pagina) impresora.failNewPageAt(c.pagina);
            if (c.fin) impresora.failEndDocAt(c.fin);
            if (!c.linea && !c.pagina && !c.fin) impresora.setAvailable(false);
            EXPECT_FALSE(libro.imprimir(datos(), "C"));
            // Comparing the whole list shows that the failure box is the only one, with no message
            // of success beside it.
            EXPECT_EQ(cajas_->texts(), std::vector<std::string>{c.caja});
        }
    }
}

TEST_F(ImprimirDetalleLibros, ReceivedPdfEndToEnd) {
    const Libro& libro = libros()[0];
    facturas(libro, 12);  // 48 lines: the 11th invoice starts page 2
    const std::string ruta = carpeta_ + "/recibidas.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        // The previous service is put back before qt goes out of scope, otherwise the global
        // pointer would be left on a destroyed object. The check in between is an EXPECT because a
        // failed ASSERT would return and skip the restore.
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        EXPECT_TRUE(booImprimirDetalleRecibidas(datos(), "C"));
        prn::setPrinterService(anterior);
    }
    // An ASSERT, because the checks on the text and the page count mean nothing without the file.
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    // pdftotext gives runs of blanks as one.
    for (const char* t :
         {"LISTADO DETALLADO DE FACTURAS RECIBIDAS", "B12345678 TALLERES", "Página: 2", "REC",
          "Ded.", "Material", "100,00", "16%", "116,00", "No ded.", "12,34%", "0%", "6,17", "56,17"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
    // The last invoice's lines: its identifying cells, part and amounts on its first line,
    // the non-deductible line after a blank one.
    EXPECT_TRUE(std::regex_search(
        texto, std::regex(R"(REC +12 +12 +10/03/2003 +Ded\. +Material +100,00 +16% +16,00 +116,00)"
                          R"(\s+No ded\. +50,00 +12,34% +6,17 +0% +56,17)")))
        << texto;
    // The blank required after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(
        std::regex_search(salidaDe("pdfinfo '" + ruta + "'"), std::regex(R"(Pages:\s+2\s)")));
    EXPECT_EQ(cajas_->texts(), (std::vector<std::string>{"El listado se ha enviado a: " + ruta}));
}

TEST_F(ImprimirDetalleLibros, RectifyingPdfEndToEnd) {
    const Libro& libro = libros()[1];
    // The 26 rectifications before the last fill 52 lines, over the limit of 50, so the last one
    // opens page 2.
    facturas(libro, 27);  // 54 lines: the 27th rectification starts page 2
    const std::string ruta = carpeta_ + "/rectificadas.pdf";
    {
        prn::QtPrinterService qt;
        qt.setPdfOutput(ruta);
        prn::PrinterService* anterior = prn::setPrinterService(&qt);
        // Printed in Basque, so this PDF covers the translated title, headings and page label,
        // while the received one covers the Spanish texts.
        EXPECT_TRUE(booImprimirDetalleRectificadas(datos(), "E"));
        prn::setPrinterService(anterior);
    }
    ASSERT_TRUE(std::filesystem::exists(ruta));
    const std::string texto = salidaDe("pdftotext -layout '" + ruta + "' -");
    // pdftotext gives runs of blanks as one.
    for (const char* t : {"FAKTURA ZUZENTZAILEEN ZERRENDA XEHATUA", "B12345678   TALLERES",
                          "Orrialdea: 2", "Zuzendutakoa", "Zenbakia"})
        EXPECT_NE(texto.find(t), std::string::npos) << t;
    // The row of the last rectification, the one on page 2. Dates and amounts keep the day-first
    // order and the decimal comma in Basque too.
    EXPECT_TRUE(std::regex_search(
        texto, std::regex(R"(A/27 +27 +01/04/2003 +Antiguo +200,00 +12,34% +24,68 +224,68)")))
        << texto;
    EXPECT_TRUE(
        std::regex_search(salidaDe("pdfinfo '" + ruta + "'"), std::regex(R"(Pages:\s+2\s)")));
    EXPECT_EQ(cajas_->texts(), (std::vector<std::string>{"Zerrenda hona bidali da: " + ruta}));
}

}  // namespace
