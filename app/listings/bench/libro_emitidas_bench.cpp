// The whole-year VAT book of 100,000 issued invoices and 5,000 rectifications, and the one
// of 100,000 received invoices, printed to PDF, each against a bare QPainter program drawing
// as many 7-point lines into a PDF in the same run; and each book on a printer that draws
// nothing, to show where the time goes.
// Run by hand: QT_QPA_PLATFORM=offscreen bin/listings_libro_emitidas_bench
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>

#include "app/core/VELNO_MAIN.h"
#include "app/listings/clsLstEmitidasRectificadas.h"
#include "app/listings/clsLstRecibidas.h"
#include "components/tests/bd_prueba.h"
#include "platform/msgbox.h"
#include "platform/qt/qt_printer.h"

namespace {

// A smaller year for profiling: KESTRO_BENCH_FACTURAS (rectifications are one in twenty).
const int kFacturas = [] {
    // An unset variable, or text that atoi reads as zero or less, falls back to the full 100000; a
    // value such as "2000" gives 2000 invoices and 100 rectifications.
    const char* n = std::getenv("KESTRO_BENCH_FACTURAS");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 100000;
}();
// Integer division gives 0 for fewer than 20 invoices, so max keeps at least one rectification in
// the book. The result never exceeds kFacturas, which lets each rectification point at an issued
// invoice of the same number.
const int kRectificaciones = std::max(1, kFacturas / 20);

// Forwards to another printer (or to none) and counts the lines.
class Contador : public prn::PrinterService {
public:
    // The destination is borrowed, not owned, and must outlive this object. With nullptr every
    // operation reports success and draws nothing.
    explicit Contador(prn::PrinterService* destino) : d_(destino) {}
    long lineas = 0;
    bool available() const override { return true; }
    bool setFontName(const std::string& n) override { return !d_ || d_->setFontName(n); }
    // Without a destination the queries still need answers, so this one and the page measures
    // below return fixed values.
    std::string fontName() const override { return d_ ? d_->fontName() : "Courier New"; }
    bool setFontSize(double p) override { return !d_ || d_->setFontSize(p); }
    bool setFontBold(bool b) override { return !d_ || d_->setFontBold(b); }
    bool setFontTransparent(bool t) override { return !d_ || d_->setFontTransparent(t); }
    bool setLandscape(bool l) override { return !d_ || d_->setLandscape(l); }
    // Without a destination the position reads 0 however many lines have been printed, so a
    // page-fit test based on it never sees the page fill up. Page breaks may therefore differ from
    // those of the PDF run.
    long currentX() const override { return d_ ? d_->currentX() : 0; }
    long currentY() const override { return d_ ? d_->currentY() : 0; }
    bool setCurrentX(long t) override { return !d_ || d_->setCurrentX(t); }
    bool setCurrentY(long t) override { return !d_ || d_->setCurrentY(t); }
    // The fixed height and line height go together: 11500 / 160 leaves room for 71 whole lines on
    // a page.
    long pageHeight() const override { return d_ ? d_->pageHeight() : 11500; }
    long pageWidth() const override { return d_ ? d_->pageWidth() : 16500; }
    long lineHeight() const override { return d_ ? d_->lineHeight() : 160; }
    bool printLine(const std::string& t) override {
        // Counted before forwarding, so a line the destination refuses counts too.
        ++lineas;
        return !d_ || d_->printLine(t);
    }
    bool newPage() override { return !d_ || d_->newPage(); }
    bool endDoc() override { return !d_ || d_->endDoc(); }
    std::string lastDestination() const override { return d_ ? d_->lastDestination() : ""; }
    prn::FailureReport lastFailure() const override {
        return d_ ? d_->lastFailure() : prn::FailureReport{};
    }

private:
    prn::PrinterService* d_;
};

// Runs f once and returns the elapsed seconds. The steady clock is used because a change of the
// system time cannot distort it.
double segundos(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Builds the declarant and selection objects that a listing reads its NIF, name and year from. The
// object manager must be loaded first, and the NIF and year must match those inserted in main, or
// the query is asked for rows that do not exist.
CollectionPtr datos() {
    CollectionPtr d = Collection::create();
    CollectionPtr dec = Collection::create(), sel = Collection::create();
    objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(std::string("B12345678")), *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant(std::string("TALLERES")), *dec);
    objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO", Variant(int32_t(2003)),
                                   *sel);
    d->Add(Variant(dec), "DECLARANTE");
    d->Add(Variant(sel), "SELECCION_FACTURAS");
    return d;
}

// Prints one whole book through the given printer by making it the program's current printer for
// the call and then putting the previous one back. The book object and its data are new on each
// call, so no run reuses what an earlier one built.
template <class Libro> bool libro(prn::PrinterService& impresora, bool (Libro::*imprimir)()) {
    prn::PrinterService* anterior = prn::setPrinterService(&impresora);
    static const std::string idioma = "C";
    Libro lst;
    lst.strIdioma = idioma;
    lst.Datos = datos();
    lst.strTipoListado = "MENSUAL";
    lst.lngPeriodo = 13;
    const bool ok = (lst.*imprimir)();
    prn::setPrinterService(anterior);
    return ok;
}

// The bare program: the same number of lines of the same width, one PDF, QPainter alone.
void desnudo(long lineas, const std::string& ruta) {
    QPrinter p(QPrinter::HighResolution);
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(ruta));
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    QPainter pintor(&p);
    QFont f("Courier New");
    f.setPointSizeF(7);
    pintor.setFont(f);
    // Measuring the font against the printer gives the spacing in the printer's own dots, the unit
    // paintRectPixels uses below; screen metrics would put a different number of lines on a page.
    const double alto = QFontMetricsF(f, &p).lineSpacing();
    const double fondo = p.pageLayout().paintRectPixels(p.resolution()).height();
    const QString texto =
        QString("A 123                  15/01/2003 11111111H                           ")
        + QString("100,00  16%               16,00                                       ")
        + QString("                      16,00              116,00 ");
    // drawText takes y as the baseline, so the first line starts one spacing down; at 0 its
    // letters would stand above the printable area.
    double y = alto;
    for (long i = 0; i < lineas; ++i) {
        // The page is changed before drawing a line that would pass the bottom, so no empty page
        // follows the last line.
        if (y > fondo) {
            p.newPage();
            y = alto;
        }
        pintor.drawText(QPointF(0, y), texto);
        y += alto;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared before the database handle, so it is destroyed after it.
    prueba::CarpetaTemporal carpeta;
    ui::ScriptedMessageBoxes cajas;
    prueba::crearBDDesdeDatos(carpeta.fichero("ZORP_BDL.MDB"), "local");
    db::DatabasePtr escritura = prueba::crearBDDesdeDatos(carpeta.fichero("Libros.mdb"), "write");
    // One transaction holds all the inserts, which spares a commit for each of the many thousands
    // of rows.
    escritura->beginTrans();
    for (int i = 1; i <= kFacturas; ++i) {
        const bool dos = i % 5 == 0;  // one in five also has a line without rate
        // The period spreads the rows evenly over 1 to 12 by integer division: with 100000
        // invoices, i = 8334 gives 1 + 99996 / 100000 = 1, i = 8335 gives 2 and the last gives 12.
        // Amounts grow with i and add up: for i = 5 the raw base 50000 and tax 8000 make 58000,
        // and the extra line of 50000 brings the total to 108000.
        escritura->execute(
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NIF, BASE_IMP_16, CUOTA_16, TOTAL_LIN3, BASE_IMP_SIN_TIPO, TOTAL_LIN4,"
            " TOTAL_CUOTAS, TOTAL) VALUES (?, 'B12345678', 2003, ?, 'A', ?, ?, '2003-05-17',"
            " '11111111H', ?, ?, ?, ?, ?, ?, ?)",
            db::positional(
                {int32_t(i), int32_t(1 + (i - 1) * 12 / kFacturas), int32_t(i), int32_t(i),
                 Currency::fromRaw(int64_t(i) * 10000), Currency::fromRaw(int64_t(i) * 1600),
                 Currency::fromRaw(int64_t(i) * 11600), Currency::fromRaw(dos ? 50000 : 0),
                 dos ? Variant(Currency::fromRaw(50000)) : Variant::null(),
                 Currency::fromRaw(int64_t(i) * 1600),
                 Currency::fromRaw(int64_t(i) * 11600 + (dos ? 50000 : 0))}));
    }
    // Every rectification lowers the same raw base from 1000000 to 900000, with the tax and total
    // to match. Its previous series, date and number i are those of an invoice inserted above.
    for (int i = 1; i <= kRectificaciones; ++i)
        escritura->execute(
            "INSERT INTO RECTIFICADAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, N_RECTIFICACION,"
            " FECHA, FECHA_ANT, NIF, SERIE_ANT, N_FACTURA_EMI, BASE_IMP_16_ANT, CUOTA_16_ANT,"
            " TOTAL_LIN3_ANT, BASE_IMP_16_NUE, CUOTA_16_NUE, TOTAL_LIN3_NUE) VALUES"
            " (?, 'B12345678', 2003, ?, ?, '2003-06-01', '2003-05-17', '11111111H', 'A', ?,"
            " 1000000, 160000, 1160000, 900000, 144000, 1044000)",
            db::positional({int32_t(i), int32_t(1 + (i - 1) * 12 / kRectificaciones), int32_t(i),
                            int32_t(i)}));
    // Unlike the issued invoices, these have a single rate line each: row 3 has raw base 30000,
    // tax 4800 and total 34800.
    for (int i = 1; i <= kFacturas; ++i)
        escritura->execute(
            "INSERT INTO RECIBIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, NIF, DED_BASE_IMP_16, DED_CUOTA_16, DED_TOTAL_LIN3, DED_TOTAL_CUOTAS,"
            " DED_TOTAL) VALUES (?, 'B12345678', 2003, ?, 'REC', ?, ?, '2003-05-17',"
            " '11111111H', ?, ?, ?, ?, ?)",
            db::positional(
                {int32_t(i), int32_t(1 + (i - 1) * 12 / kFacturas), int32_t(i), int32_t(i),
                 Currency::fromRaw(int64_t(i) * 10000), Currency::fromRaw(int64_t(i) * 1600),
                 Currency::fromRaw(int64_t(i) * 11600), Currency::fromRaw(int64_t(i) * 1600),
                 Currency::fromRaw(int64_t(i) * 11600)}));
    // Committed before the books' own connection to this file is opened below, so that their
    // queries find the rows.
    escritura->commitTrans();

    // The order matters: the object manager loads from the local connection, and datos() needs
    // that manager, so all of this comes before the first medir.
    objBDLocal = std::make_shared<clsInterfazAlmacDAO36>();
    objBDLocal->booConectar(carpeta.fichero("ZORP_BDL.MDB"), false, true);
    objGestorObjetos = std::make_shared<clsgestorObjetos>();
    objGestorObjetos->booCargarGestorObjetos(*objBDLocal);
    objGestorMensajes = std::make_shared<clsGestorMensajes>();
    objGestorMensajes->booInicializar(carpeta.fichero("ZORP_BDL.MDB"), "CON", "CON");
    colListas = Collection::create();
    booCargarListas();
    // The detail builder takes its write database from this global and raises error 91 when it is
    // null.
    objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    objBDEscritura->booConectar(carpeta.fichero("Libros.mdb"), false, false);

    bool ok = true;
    // Times one book three ways: on the printer that draws nothing, to PDF, and as a bare program.
    // The book comes as a member pointer, from which libro deduces the class to create.
    auto medir = [&](const char* nombre, auto imprimir, const char* pdf) {
        Contador nulo(nullptr);
        bool okNulo = false;
        const double tNulo = segundos([&] { okNulo = libro(nulo, imprimir); });
        prn::QtPrinterService qt;
        qt.setPdfOutput(carpeta.fichero(pdf));
        // Wraps the PDF printer to learn how many lines the book sends; the bare run needs that
        // count, so it must come after the book.
        Contador impreso(&qt);
        bool okPdf = false;
        const double tLibro = segundos([&] { okPdf = libro(impreso, imprimir); });
        const double tDesnudo =
            segundos([&] { desnudo(impreso.lineas, carpeta.fichero("desnudo.pdf")); });
        // A failure is remembered but does not stop the remaining runs; it only changes the exit
        // code.
        ok = ok && okPdf && okNulo;
        std::printf("%s: %ld lines (%s, %zu boxes)\n", nombre, impreso.lineas,
                    okPdf && okNulo ? "ok" : "FAILED", cajas.shown().size());
        std::printf("  book to PDF:                %8.2f s\n", tLibro);
        std::printf("  book, printer drawing none: %8.2f s (queries, rows, lines, composing)\n",
                    tNulo);
        std::printf("  bare QPainter to PDF:       %8.2f s\n", tDesnudo);
        // A book taking 12 s against 4 s for the bare program shows 3.00.
        std::printf("  ratio book / bare:          %8.2f\n", tLibro / tDesnudo);
    };
    medir("issued and rectifying book",
          &clsLstEmitidasRectificadas::booImprimirLstEmitidasRectificadas, "emitidas.pdf");
    medir("received book", &clsLstRecibidas::booImprimirLstRecibidas, "recibidas.pdf");
    // Released here, while the application object and the temporary folder still exist; left to
    // the end of the program, these globals would outlive both.
    objBDEscritura.reset();
    objGestorMensajes.reset();
    objGestorObjetos.reset();
    objBDLocal.reset();
    colListas.reset();
    return ok ? 0 : 1;
}
