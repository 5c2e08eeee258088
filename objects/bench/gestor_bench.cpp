// Load of a definition table of a few hundred rows, then thousands of typed reads and writes.
#include <benchmark/benchmark.h>

#include "objects/gestor_objetos.h"
#include "objects/tests/fixture.h"
#include "platform/msgbox.h"

namespace {

// Times the object manager on a synthetic table of 20 record types with 20 properties each.
// tablaDefiniciones builds the rows; one benchmark times loading them into a manager, while the
// other loads them once, creates one instance outside the timed loop and then times writes and
// reads of that instance.
constexpr int Tipos = 20;
constexpr int Propiedades = 20;  // 400 definition rows

FakeAlmacen tablaDefiniciones() {
    FakeAlmacen a;
    const char* tipos[] = {"CUR", "LNG", "BOO", "STR"};
    const char* datos[] = {"IMPORTE", "ENTERO", "LOGICO", "TEXTO"};
    int partida = 1;
    // The PARTIDA number runs on across record types, from 1 to 400, because the load fails when
    // two properties share a nonzero one.
    for (int t = 0; t < Tipos; ++t)
        for (int p = 0; p < Propiedades; ++p)
            a.add({.OBJETO = "TIPO_" + std::to_string(t),
                   .ORDEN = std::to_string(p + 1),
                   .CAMPO = "PROP_" + std::to_string(p),
                   .TIPO = tipos[p % 4],
                   .VAL_DEF = p % 4 == 1 ? "1" : "",
                   .CONTADOR = std::to_string(p + 1),
                   .PARTIDA = std::to_string(partida++),
                   .TIPO_DATO = datos[p % 4]});
    return a;
}

void BM_CargarGestorObjetos(benchmark::State& state) {
    FakeAlmacen almacen = tablaDefiniciones();
    for (auto _ : state) {
        // Built anew in each iteration, so the load starts from empty collections.
        clsgestorObjetos gestor;
        benchmark::DoNotOptimize(gestor.booCargarGestorObjetos(almacen));
    }
    state.SetLabel(std::to_string(Tipos * Propiedades) + " rows");
}
BENCHMARK(BM_CargarGestorObjetos)->Unit(benchmark::kMillisecond);

// 5000 writes and 5000 reads of amount, long and text properties of one instance.
void BM_LeerYEscribir(benchmark::State& state) {
    FakeAlmacen almacen = tablaDefiniciones();
    clsgestorObjetos gestor;
    gestor.booCargarGestorObjetos(almacen);
    auto obj = Collection::create();
    gestor.booCrearObjeto("TIPO_7", *obj);
    for (auto _ : state) {
        for (int i = 0; i < 5000; ++i) {
            // p is 0, 4, 8, 12 or 16, so p % 4 is 0 and the property has type CUR.
            int p = (i % 5) * 4;  // PROP_0, 4, 8 ... : amounts
            std::string prop = "PROP_" + std::to_string(p);
            gestor.AsignarValor("TIPO_7", prop, Variant(Currency::fromRaw(i)), *obj);
            Currency c;
            gestor.RecuperarValor("TIPO_7", prop, c, *obj);
            benchmark::DoNotOptimize(c);
        }
    }
    // An iteration counts 5000 writes and 5000 reads.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LeerYEscribir)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
