// Reading 100,000 rows of 20 columns into row collections (and row by row into one reused
// row), against the same rows stepped with the bare SQLite API. Run by hand: build with
// -DKESTRO_BENCH=ON.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/msgbox.h"
#include "storage/cls_interfaz_almac_dao36.h"

namespace fs = std::filesystem;

namespace {

// Measures how long the same table takes to read at several depths: whole row collections, one
// reused row, the engine layer's fields and cells, and the bare SQLite API. The benchmarks share
// one temporary database, built by the first call that asks for its path and reused afterwards.
// Each asks for the path before its timed loop, so the build is not measured. Inside the loop a
// benchmark runs the query from the start, and the item count makes the report give rows per
// second.
constexpr int kFilas = 100000;
const char* kConsulta = "SELECT * FROM FILAS";

// Ten text, five whole-number and five amount columns.
const std::string& baseDePrueba() {
    // A static initialiser runs once, so the repeated calls the benchmark library makes to settle
    // its iteration count find the file already there.
    static std::string path = [] {
        fs::path p =
            fs::temp_directory_path() / ("kestro_bench_" + std::to_string(::getpid()) + ".MDB");
        // Process numbers come round again, so a file left by an earlier run may carry this name.
        fs::remove(p);
        auto d = db::Database::create(p.string());
        std::string columnas, valores;
        for (int c = 1; c <= 20; ++c) {
            std::string n = "C" + std::to_string(c);
            columnas += (c > 1 ? ", " : "") + n
                        + (c <= 10   ? " TEXT COLLATE NOCASE"
                           : c <= 15 ? " INTEGER"
                                     : " CURRENCY");
            // Each value is an SQL expression over the row number i. For i = 3, column 2 gives
            // 'texto 3 col 2', column 11 gives 33 and column 16 gives 375.
            valores += c > 1 ? ", " : "";
            valores += c <= 10   ? "'texto ' || i || ' col " + std::to_string(c) + "'"
                       : c <= 15 ? "i * " + std::to_string(c)
                                 : "i * 125";
        }
        d->executeScript(std::string("INSERT INTO ") + db::Database::QueryTable
                         + " VALUES ('FILAS_TODAS', '" + kConsulta + "');"
                         "CREATE TABLE FILAS (" + columnas + ");"
                         "INSERT INTO FILAS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                         "SELECT i + 1 FROM n WHERE i < " + std::to_string(kFilas) + ") "
                         "SELECT " + valores + " FROM n;");
        d->close();
        return p.string();
    }();
    return path;
}

void BM_StorageInterface(benchmark::State& state) {
    clsInterfazAlmacDAO36 bd;
    if (!bd.booConectar(baseDePrueba(), false, true)) {
        state.SkipWithError("cannot open");
        return;
    }
    for (auto _ : state) {
        // Declared inside the loop, so freeing the 100,000 row collections counts in the measured
        // time too.
        Collection filas;
        if (!bd.booRecuperarDatosSQL(kConsulta, filas) || filas.Count() != kFilas)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(filas.Count());
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// The same rows through the interface's row-by-row read of a stored query: one row, reused.
void BM_StorageInterfaceRowByRow(benchmark::State& state) {
    clsInterfazAlmacDAO36 bd;
    if (!bd.booConectar(baseDePrueba(), false, true)) {
        state.SkipWithError("cannot open");
        return;
    }
    Collection parametros;
    for (auto _ : state) {
        size_t bytes = 0;
        long filas = 0;
        bool ok = bd.booRecorrerQuery("FILAS_TODAS", parametros, [&](Collection& fila) {
            ++filas;
            // Dereferences each value as a SmallText, number columns included, so the benchmark
            // relies on the walk handing every column over as text.
            for (const Variant& v : fila) bytes += v.get<SmallText>()->size();
            return true;
        });
        if (!ok || filas != kFilas) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

void BM_BareSqlite(benchmark::State& state) {
    sqlite3* conn = nullptr;
    sqlite3_open_v2(baseDePrueba().c_str(), &conn, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(conn, kConsulta, -1, &st, nullptr);
        size_t bytes = 0;
        long filas = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++filas;
            for (int c = 0; c < 20; ++c) {
                // The text must be asked for before its length: this call turns number columns
                // into text, and the byte count then refers to that form.
                const unsigned char* t = sqlite3_column_text(st, c);
                bytes += t ? static_cast<size_t>(sqlite3_column_bytes(st, c)) : 0;
            }
        }
        // SQLite will not close a connection that still has unfinalised statements, so this must
        // come before sqlite3_close.
        sqlite3_finalize(st);
        if (filas != kFilas) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(conn);
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// The engine layer alone: the floor under the storage interface.
void BM_EngineLayer(benchmark::State& state) {
    auto d = db::Database::open(baseDePrueba(), false, true);
    for (auto _ : state) {
        size_t bytes = 0;
        auto rs = d->openRecordset(kConsulta);
        for (; !rs.eof(); rs.moveNext())
            for (int c = 0; c < 20; ++c) bytes += rs.field(c).text.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// The engine layer's cells, each turned to text into one reused buffer.
void BM_EngineCells(benchmark::State& state) {
    auto d = db::Database::open(baseDePrueba(), false, true);
    std::string texto;
    for (auto _ : state) {
        size_t bytes = 0;
        auto rs = d->openRecordset(kConsulta);
        for (; !rs.eof(); rs.moveNext())
            for (int c = 0; c < 20; ++c) {
                // appendText adds to what the buffer holds; without clearing, every cell would be
                // counted again with each later one.
                texto.clear();
                rs.cell(c).appendText(texto);
                bytes += texto.size();
            }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kFilas);
}

// Milliseconds suit a pass over two million cells.
BENCHMARK(BM_StorageInterface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StorageInterfaceRowByRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
