// The issued book's detail listing of a large year into a PDF, against a bare QPainter
// program drawing the same lines into a PDF. Each run is one process, so that its peak
// memory is its own: compare_detalle.sh prepares the year once and runs the pairs.
//
//   detalle_pdf_bench preparar DIR N   the databases of N invoices and the lines to draw
//   detalle_pdf_bench listado DIR      the program's listing into DIR/listado.pdf
//   detalle_pdf_bench desnudo DIR      the bare program into DIR/desnudo.pdf
// "listado" and "desnudo" print "seconds peak_MiB" of their run.
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/core/VELNO_MAIN.h"
#include "app/listings/ImprimirDetalles.h"
#include "components/tests/bd_prueba.h"
#include "platform/currency.h"
#include "platform/msgbox.h"
#include "platform/printer.h"
#include "platform/qt/qt_printer.h"

namespace {

constexpr const char* kNif = "B12345678";

double picoMiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024.0;
}

Currency euros(int64_t centimos) { return Currency::fromRaw(centimos * 100); }

void abrirServicios(const std::string& dir) {
    const std::string local = dir + "/ZORP_BDL.MDB";
    objBDLocal = std::make_shared<clsInterfazAlmacDAO36>();
    objBDLocal->booConectar(local, false, true);
    objGestorObjetos = std::make_shared<clsgestorObjetos>();
    objGestorObjetos->booCargarGestorObjetos(*objBDLocal);
    objGestorMensajes = std::make_shared<clsGestorMensajes>();
    objGestorMensajes->booInicializar(local, "CON", "CON");
    objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
    objBDEscritura->booConectar(dir + "/Libros.mdb", false, false);
}

CollectionPtr datos() {
    CollectionPtr d = Collection::create();
    CollectionPtr dec = Collection::create();
    objGestorObjetos->booCrearObjeto("DECLARANTE", *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NIF", Variant(kNif), *dec);
    objGestorObjetos->AsignarValor("DECLARANTE", "NOMBRE", Variant("TALLERES LEIZA S.L."), *dec);
    d->Add(Variant(dec), "DECLARANTE");
    CollectionPtr sel = Collection::create();
    objGestorObjetos->booCrearObjeto("SELECCION_FACTURAS", *sel);
    objGestorObjetos->AsignarValor("SELECCION_FACTURAS", "EJERCICIO",
                                   Variant(static_cast<int32_t>(2003)), *sel);
    d->Add(Variant(sel), "SELECCION_FACTURAS");
    return d;
}

// Every invoice a 16 % line; every second one a 4 % line too, every fifth one a line
// without rate: 2.7 listing lines an invoice, the blank line included.
int preparar(const std::string& dir, int n) {
    prueba::crearBDDesdeDatos(dir + "/ZORP_BDL.MDB", "local");
    auto bd = prueba::crearBDDesdeDatos(dir + "/Libros.mdb", "write");
    bd->beginTrans();
    for (int i = 1; i <= n; ++i) {
        const int64_t base = 1000 + i % 997 * 37;
        const bool cuatro = i % 2 == 0, sinTipo = i % 5 == 0;
        bd->execute(
            "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO, N_FIN,"
            " FECHA, DESC_DET_16, BASE_IMP_16, CUOTA_16, TOTAL_LIN3, DESC_DET_4, BASE_IMP_4,"
            " CUOTA_4, TOTAL_LIN1, DESC_DET_SIN_TIPO, BASE_IMP_SIN_TIPO, TOTAL_LIN4)"
            " VALUES (?, ?, 2003, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            db::positional(
                {int32_t(i), kNif, int32_t(1 + i % 12), i % 3 ? "A" : "B", int32_t(i), int32_t(i),
                 "2003-05-17", "Material " + std::to_string(i), euros(base),
                 euros(base * 16 / 100), euros(base + base * 16 / 100),
                 cuatro ? Variant("Libros") : Variant(), cuatro ? euros(base) : Currency(),
                 cuatro ? euros(base * 4 / 100) : Currency(),
                 cuatro ? euros(base + base * 4 / 100) : Currency(),
                 sinTipo ? Variant("Exento") : Variant(), sinTipo ? euros(500) : Currency(),
                 sinTipo ? euros(500) : Currency()}));
    }
    bd->commitTrans();
    bd.reset();

    // The lines the listing prints, for the bare program: "\f" in front of every page
    // but the first, then "size bold text" a line.
    abrirServicios(dir);
    ui::ScriptedMessageBoxes cajas;
    prn::RecordingPrinter grabadora;
    if (!booImprimirDetalleEmitidas(datos(), "C")) return 1;
    std::ofstream f(dir + "/lineas.txt");
    bool primera = true;
    long lineas = 0;
    for (const auto& pagina : grabadora.jobs().at(0).pages) {
        if (!primera) f << "\f\n";
        primera = false;
        for (const auto& l : pagina.lines) {
            f << l.size << ' ' << l.bold << ' ' << l.text << '\n';
            ++lineas;
        }
    }
    std::cout << n << " invoices, " << lineas << " lines, " << grabadora.jobs().at(0).pages.size()
              << " pages\n";
    return 0;
}

int listado(const std::string& dir) {
    abrirServicios(dir);
    CollectionPtr d = datos();
    ui::ScriptedMessageBoxes cajas;
    prn::QtPrinterService qt;
    qt.setPdfOutput(dir + "/listado.pdf");
    prn::setPrinterService(&qt);
    const auto t0 = std::chrono::steady_clock::now();
    const bool ok = booImprimirDetalleEmitidas(d, "C");
    const std::chrono::duration<double> t = std::chrono::steady_clock::now() - t0;
    prn::setPrinterService(nullptr);
    // Past 32,767 pages the page counter stays where it is and each later page says so
    // (the listing's own rule): those boxes are expected, any other is a failure.
    size_t otras = 0;
    for (const std::string& t : cajas.titles()) otras += t != "booImprimirCabeceraGeneral";
    if (!ok || otras != 1) {
        std::cerr << "the listing failed\n";
        return 1;
    }
    std::printf("%.3f %.1f\n", t.count(), picoMiB());
    return 0;
}

int desnudo(const std::string& dir) {
    const auto t0 = std::chrono::steady_clock::now();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(dir + "/desnudo.pdf"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    QPainter painter(&printer);
    std::ifstream f(dir + "/lineas.txt");
    std::string linea;
    double y = 0, alto = 0, ascenso = 0, tamano = 0;
    int negrita = -1;
    while (std::getline(f, linea)) {
        if (linea == "\f") {
            printer.newPage();
            y = 0;
            continue;
        }
        const size_t a = linea.find(' '), b = linea.find(' ', a + 1);
        const double t = std::stod(linea.substr(0, a));
        const int n = linea[a + 1] == '1';
        if (t != tamano || n != negrita) {
            QFont fuente("Courier New");
            fuente.setPointSizeF(t);
            fuente.setBold(n);
            painter.setFont(fuente);
            QFontMetricsF fm(fuente, &printer);
            alto = fm.lineSpacing();
            ascenso = fm.ascent();
            tamano = t;
            negrita = n;
        }
        painter.drawText(QPointF(0, y + ascenso), QString::fromStdString(linea.substr(b + 1)));
        y += alto;
    }
    painter.end();
    const std::chrono::duration<double> t = std::chrono::steady_clock::now() - t0;
    std::printf("%.3f %.1f\n", t.count(), picoMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string modo = argc > 2 ? argv[1] : "";
    if (modo == "preparar" && argc > 3) return preparar(argv[2], std::stoi(argv[3]));
    if (modo == "listado") return listado(argv[2]);
    if (modo == "desnudo") return desnudo(argv[2]);
    std::cerr << "usage: detalle_pdf_bench preparar DIR N | listado DIR | desnudo DIR\n";
    return 2;
}
