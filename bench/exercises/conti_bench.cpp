// The shared products of the combinatorics exercises, the range sum and the
// product of the arithmetic exercises at their largest inputs, beside the
// step-by-step loops they stand for (a few seconds a call at these inputs).
#include <benchmark/benchmark.h>

#include <climits>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"
#include "tests/exercises/a_passi.h"

namespace {

void Due(benchmark::State& state, int (*Calcolo)(int, int), int a, int b) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(Calcolo(a, b));
    }
}

void Uno(benchmark::State& state, int (*Calcolo)(int), int n) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(Calcolo(n));
    }
}

using namespace a_passi;

BENCHMARK_CAPTURE(Due, DisposizioniSemplici_max, DisposizioniSemplici, INT_MAX, INT_MAX);
// The longest product still computed: 33 factors.
BENCHMARK_CAPTURE(Due, DisposizioniSemplici_33, DisposizioniSemplici, INT_MAX, 33);
BENCHMARK_CAPTURE(Due, DisposizioniSemplici_loop_max, disposizioni_a_passi, INT_MAX, INT_MAX)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Due, DispRip_max, DispRip, 3, INT_MAX);
BENCHMARK_CAPTURE(Due, DispRip_loop_max, potenza_a_passi, 3, INT_MAX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Uno, PermSemp_max, PermSemp, INT_MAX);
BENCHMARK_CAPTURE(Uno, PermSemp_33, PermSemp, 33);  // 33!, the last one not 0
BENCHMARK_CAPTURE(Uno, PermSemp_loop_max, fattoriale_a_passi, INT_MAX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Due, SommaIntervallo_max, SommaIntervallo, INT_MIN, INT_MAX);
BENCHMARK_CAPTURE(Due, SommaIntervallo_loop_max, somma_a_passi, INT_MIN, INT_MAX)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Due, Prodotto_max, Prodotto, 3, INT_MIN);
BENCHMARK_CAPTURE(Due, Prodotto_loop_max, prodotto_a_somme, 3, INT_MIN)->Unit(benchmark::kMillisecond);

}  // namespace
