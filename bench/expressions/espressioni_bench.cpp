// Expressions: the cost of one evaluation at a point (and the allocations it
// makes, which should be none), of building from text, and of a derivative.
#include <benchmark/benchmark.h>

#include "bench/expressions/conta_allocazioni.h"
#include "library/ESPRESS.h"

namespace {

const char* const testo = "sin(x)*exp(0-x/5)+log(x*x+1)";

void BM_ValutaInUnPunto(benchmark::State& state) {
    Espressione e(testo);
    double x = 0.5;
    const long prima = allocazioni_fatte();
    for (auto _ : state) {
        benchmark::DoNotOptimize(e(x));
        x += 1e-3;
    }
    state.counters["allocazioni"] =
        benchmark::Counter(static_cast<double>(allocazioni_fatte() - prima), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ValutaInUnPunto);

void BM_CostruisciDalTesto(benchmark::State& state) {
    const long prima = allocazioni_fatte();
    for (auto _ : state) {
        Espressione e(testo);
        benchmark::DoNotOptimize(&e);
    }
    state.counters["allocazioni"] =
        benchmark::Counter(static_cast<double>(allocazioni_fatte() - prima), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CostruisciDalTesto);

void BM_Derivata(benchmark::State& state) {
    const Espressione e(testo);
    for (auto _ : state) {
        Espressione d = D(e);
        benchmark::DoNotOptimize(&d);
    }
}
BENCHMARK(BM_Derivata);

}  // namespace
