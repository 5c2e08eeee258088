// Loading 100,000 (or KESTRO_BENCH_FACTURAS) issued invoices of one declarant and year into
// the grid, against the bare SQLite read of the same rows and columns in the same order.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <malloc.h>
#include <cstdlib>
#include <sqlite3.h>

#include "components/clsGestorGrid.h"
#include "components/tests/bd_prueba.h"
#include "objects/gestor_objetos.h"
#include "storage/cls_interfaz_almac_dao36.h"

namespace {

// 100,000 invoices unless KESTRO_BENCH_FACTURAS gives another count.
const int kFilas = [] {
    const char* n = std::getenv("KESTRO_BENCH_FACTURAS");
    // atoi gives 0 for a text that is no number, so an unset, unreadable, zero or negative value
    // falls back to the default.
    return n && std::atoi(n) > 0 ? std::atoi(n) : 100000;
}();

// The set-up shared by all the benchmarks: both databases, the two storage interfaces, the object
// manager and a window that owns the grid. It is built once, so filling the table is never part of
// a measured time.
struct Entorno {
    prueba::CarpetaTemporal carpeta;
    db::DatabasePtr escritura;
    std::shared_ptr<clsInterfazAlmacDAO36> local, bd;
    std::shared_ptr<clsgestorObjetos> gestor;
    QWidget ventana;
    QTableView* grid;

    Entorno() {
        prueba::crearBDDesdeDatos(carpeta.fichero("ZORP_BDL.MDB"), "local");
        escritura = prueba::crearBDDesdeDatos(carpeta.fichero("Libros.mdb"), "write");
        // One transaction holds all the inserts; otherwise SQLite would commit each one
        // separately, which is far slower.
        escritura->beginTrans();
        // Row i gets month 1 + i % 12 and series B when i is a multiple of 3. Amounts are in
        // ten-thousandths: for i = 5 the month is 6, the series A, the base 5.00, the tax 0.80 and
        // the total 5.80.
        for (int i = 1; i <= kFilas; ++i) {
            escritura->execute(
                "INSERT INTO EMITIDAS (CODIGO, NIF_DEC, EJERCICIO, PERIODO, SERIE, N_INICIO,"
                " N_FIN, FECHA, NIF, NOMBRE, TOTAL_BASES_IMP, TOTAL_CUOTAS, TOTAL_CUOTAS_RE,"
                " TOTAL, TOTAL_LIN4) VALUES (?, '11111111H', 2003, ?, ?, ?, ?, '2003-05-17',"
                " 'B12345678', ?, ?, ?, 0, ?, 0)",
                db::positional({int32_t(i), int32_t(1 + i % 12), i % 3 ? "A" : "B", int32_t(i),
                                int32_t(i), "Cliente número " + std::to_string(i),
                                Currency::fromRaw(int64_t(i) * 10000),
                                Currency::fromRaw(int64_t(i) * 1600),
                                Currency::fromRaw(int64_t(i) * 11600)}));
        }
        // The commit must precede the benchmarks, as the grid reads through another connection,
        // which sees only committed rows.
        escritura->commitTrans();
        local = std::make_shared<clsInterfazAlmacDAO36>();
        local->booConectar(carpeta.fichero("ZORP_BDL.MDB"), false, true);
        gestor = std::make_shared<clsgestorObjetos>();
        gestor->booCargarGestorObjetos(*local);
        bd = std::make_shared<clsInterfazAlmacDAO36>();
        bd->booConectar(carpeta.fichero("Libros.mdb"), false, false);
        grid = new QTableView(&ventana);
        ventana.resize(800, 600);
        grid->resize(780, 580);
        ventana.show();
    }
};

// The first call builds the environment. It must come after main has created the QApplication,
// because a QWidget cannot exist without one.
Entorno& entorno() {
    static Entorno* e = new Entorno();
    return *e;
}

// The limits take in every inserted row, months 1 to 12 and series A and B, so a load must give
// exactly kFilas. BM_LecturaSQLite binds its values in the order of these filters, so both places
// have to change together.
void prepararGrid(clsGestorGrid& g, Entorno& e) {
    std::string vacio;
    g.EstablecerOpcion(1);
    g.AgregarFiltro("NIF_DEC", "=", Variant("11111111H"), vacio);
    g.AgregarFiltro("EJERCICIO", "=", Variant(int32_t(2003)), vacio);
    g.AgregarFiltro("PERIODO_DESDE", ">=", Variant(int32_t(1)), vacio);
    g.AgregarFiltro("PERIODO_HASTA", "<=", Variant(int32_t(12)), vacio);
    g.AgregarFiltro("SERIE_DESDE", ">=", Variant("A"), vacio);
    g.AgregarFiltro("SERIE_HASTA", "<=", Variant("Z"), vacio);
    g.booVincularGrid(nullptr, nullptr, e.bd, e.gestor, e.ventana, "CABECERA_EMITIDAS",
                      "CABECERA_EMITIDAS", "C", *e.grid);
}

void BM_LecturaSQLite(benchmark::State& state) {
    Entorno& e = entorno();
    clsGestorGrid g;
    prepararGrid(g, e);
    Collection o;
    o.Add(Variant("SERIE"));
    o.Add(Variant("N_INICIO"));
    // This untimed load is only there to make the helper produce its statement.
    g.booCargarGrid(o, true);
    // The statement the helper ran, with its values bound in the same order.
    std::string sql = g.strUltimaSentencia();
    sqlite3* h = e.bd->Dtb->handle();
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        // Preparing inside the loop makes every pass pay for it.
        sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
        // SQLITE_STATIC tells SQLite not to copy the text, which is valid because a literal
        // outlives the statement.
        sqlite3_bind_text(st, 1, "11111111H", -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 2, 2003);
        sqlite3_bind_int(st, 3, 1);
        sqlite3_bind_int(st, 4, 12);
        sqlite3_bind_text(st, 5, "A", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 6, "Z", -1, SQLITE_STATIC);
        long filas = 0, bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            int n = sqlite3_column_count(st);
            for (int c = 0; c < n; ++c) {
                // The text is asked for first, so that the byte count refers to the converted text
                // even for numeric columns. A NULL gives a null pointer and adds nothing.
                const unsigned char* t = sqlite3_column_text(st, c);
                if (t) bytes += sqlite3_column_bytes(st, c);
            }
            ++filas;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(bytes);
        if (filas != kFilas) state.SkipWithError("unexpected row count");
    }
}
BENCHMARK(BM_LecturaSQLite)->Unit(benchmark::kMillisecond);

// Bytes the process has allocated and not freed (the resident size would hide what the
// allocator reuses from earlier runs).
double enUso() { return double(mallinfo2().uordblks); }

void BM_CargaGrid(benchmark::State& state) {
    Entorno& e = entorno();
    Collection o;
    o.Add(Variant("SERIE"));
    o.Add(Variant("N_INICIO"));
    // What the first load of a fresh grid adds to the process, per row.
    double porFila = 0;
    {
        // Measured after entorno() has run, so the shared set-up is not counted, and read again
        // while primera still holds its rows. The block then frees that grid before the timed one
        // is made.
        const double antes = enUso();
        clsGestorGrid primera;
        prepararGrid(primera, e);
        primera.booCargarGrid(o, true);
        porFila = (enUso() - antes) / kFilas;
    }
    clsGestorGrid g;
    prepararGrid(g, e);
    for (auto _ : state) {
        // Clearing the previous rows is inside the timed loop, so its cost belongs to the result.
        g.Limpiar();
        g.booCargarGrid(o, true);
        if (g.lngNumFilas() != kFilas) state.SkipWithError("unexpected row count");
    }
    state.counters["lotes"] = double(g.lngLotes());
    state.counters["bytes_por_fila"] = porFila;
}
BENCHMARK(BM_CargaGrid)->Unit(benchmark::kMillisecond);

// The load and then every row instance, as the first action after a load builds them.
void BM_CargaGridYColFilas(benchmark::State& state) {
    Entorno& e = entorno();
    clsGestorGrid g;
    prepararGrid(g, e);
    Collection o;
    o.Add(Variant("SERIE"));
    o.Add(Variant("N_INICIO"));
    for (auto _ : state) {
        g.Limpiar();
        g.booCargarGrid(o, true);
        // Asking for colFilas is the only step added to the loop of BM_CargaGrid, so the
        // difference between the two times is the cost of the instances.
        benchmark::DoNotOptimize(g.colFilas()->Count());
    }
}
BENCHMARK(BM_CargaGridYColFilas)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt chooses its platform when the application object is constructed, so the variable has to
    // be set before that.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
