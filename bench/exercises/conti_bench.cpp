// The exact counts of the combinatorics exercises and the range sum of the
// arithmetic exercises at their largest inputs, the range sum beside the
// step-by-step loop it stands for (a few seconds a call at these inputs).
#include <benchmark/benchmark.h>

#include <climits>
#include <variant>
#include <vector>

#include "programs/exercises/esercizi.h"
#include "tests/exercises/a_passi.h"
#include "tests/exercises/ripetizioni.h"

namespace {

template <class Calcolo, class... Argomenti>
void Conto(benchmark::State& state, Calcolo calcolo, Argomenti... argomenti) {
    for (auto _ : state) {
        (benchmark::DoNotOptimize(argomenti), ...);
        benchmark::DoNotOptimize(calcolo(argomenti...));
    }
}

using namespace a_passi;

BENCHMARK_CAPTURE(Conto, DisposizioniSemplici_max, DisposizioniSemplici, INT_MAX, INT_MAX);
BENCHMARK_CAPTURE(Conto, DisposizioniSemplici_20, DisposizioniSemplici, 20, 20);  // the longest product shown
BENCHMARK_CAPTURE(Conto, DispRip_max, DispRip, 3, INT_MAX);
BENCHMARK_CAPTURE(Conto, PermSemp_max, PermSemp, std::int64_t{INT_MAX});
BENCHMARK_CAPTURE(Conto, CombinazioniSemplici_max, CombinazioniSemplici, INT_MAX, INT_MAX / 2);
BENCHMARK_CAPTURE(Conto, CoefficienteBinomiale_max, CoefficienteBinomiale, INT_MAX, INT_MAX / 2);
// Nearest to the largest float: the longest binomial still written.
BENCHMARK_CAPTURE(Conto, CoefficienteBinomiale_130, CoefficienteBinomiale, 130, 65);
BENCHMARK_CAPTURE(Conto, PermutazioniConRipetizione_max, PermutazioniConRipetizione, INT_MAX,
                  std::vector<int>{1 << 30, 1 << 30});
// Products of some 33000 bits multiplied out: 4000! / 1000! over four factorials.
BENCHMARK_CAPTURE(Conto, PermutazioniConRipetizione_lunga, PermutazioniConRipetizione, 4000,
                  std::vector<int>{1000, 1000, 1000, 1000, 944});
// Products of some a million bits, the quotient 81.
BENCHMARK_CAPTURE(Conto, PermutazioniConRipetizione_lunghissima, PermutazioniConRipetizione, INT_MAX,
                  std::vector<int>{INT_MAX - 33800, 71373})
    ->Unit(benchmark::kMillisecond);

// Item 6 at the longest products it works out: a dividend just short of 2^24
// bits (541203 factors near 2^31) over a factorial as long; the quotient is
// about 2^38.6. The time of one call is item 6's wait at its worst.
void PermutazioniConRipetizione_al_limite(benchmark::State& state) {
    const std::vector<int> ripetizioni = {INT_MAX - 541203, 913843};
    for (auto _ : state) {
        const Calcolo conto = PermutazioniConRipetizione(INT_MAX, ripetizioni);
        if (!std::holds_alternative<Esatto>(conto) || !std::get<Esatto>(conto)) {
            state.SkipWithError("the quotient at the bound was not worked out");
            break;
        }
    }
}
BENCHMARK(PermutazioniConRipetizione_al_limite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Conto, SommaIntervallo_max, SommaIntervallo, INT_MIN, INT_MAX);
BENCHMARK_CAPTURE(Conto, SommaIntervallo_loop_max, somma_a_passi, INT_MIN, INT_MAX)->Unit(benchmark::kMillisecond);

}  // namespace
