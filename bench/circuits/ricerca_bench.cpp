// Benchmarks of the circuit search (Rotelline) beside the plain wheel search,
// on complete graphs, the program's random graphs and a graph of 30 nodes
// with many partial paths and no circuit; circuit lines go to a null stream.
#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "programs/circuits/rotelline.h"
#include "programs/circuits/tabella2.h"
#include "tests/circuits/support/ricerca_semplice.h"

namespace {

// 30 nodes in two sides of 16 and 14, each node with three arcs (drawn with
// repeats) to the other side: every path alternates sides, so none can close
// over all 30 nodes, yet partial paths abound.
std::unique_ptr<Tabella2> TabellaSenzaCircuito() {
    std::mt19937 generatore(1);
    std::vector<std::string> righe(30, std::string(30, '0'));
    for (int u = 0; u < 30; ++u) {
        for (int k = 0; k < 3; ++k) {
            const int v = u < 16 ? 16 + static_cast<int>(generatore() % 14) : static_cast<int>(generatore() % 16);
            righe[u][v] = '1';
        }
    }
    return TabellaDaRighe(righe);
}

void Veloce(benchmark::State& state, Tabella2& t) {
    BufferNullo nullo;
    std::ostream out(&nullo);
    long long circuiti = 0;
    for (auto _ : state) {
        Rotelline ruote(t.dimensione, t.matrice);
        circuiti = ruote.PercorsiCircolariH(out);
        benchmark::DoNotOptimize(circuiti);
    }
    state.counters["circuiti"] = circuiti;
}

void Semplice(benchmark::State& state, Tabella2& t) {
    BufferNullo nullo;
    std::ostream out(&nullo);
    int circuiti = 0;
    for (auto _ : state) {
        circuiti = PercorsiCircolariHSemplice(t.dimensione, t.matrice, out);
        benchmark::DoNotOptimize(circuiti);
    }
    state.counters["circuiti"] = circuiti;
}

void Completo_Veloce(benchmark::State& state) {
    auto t = TabellaCompleta(static_cast<int>(state.range(0)));
    Veloce(state, *t);
}
void Completo_Semplice(benchmark::State& state) {
    auto t = TabellaCompleta(static_cast<int>(state.range(0)));
    Semplice(state, *t);
}
void Casuale_Veloce(benchmark::State& state) {
    auto t = TabellaCasuale(static_cast<int>(state.range(0)));
    Veloce(state, *t);
}
void Casuale_Semplice(benchmark::State& state) {
    auto t = TabellaCasuale(static_cast<int>(state.range(0)));
    Semplice(state, *t);
}
void SenzaCircuito_Veloce(benchmark::State& state) {
    auto t = TabellaSenzaCircuito();
    Veloce(state, *t);
}
void SenzaCircuito_Semplice(benchmark::State& state) {
    auto t = TabellaSenzaCircuito();
    Semplice(state, *t);
}

}  // namespace

BENCHMARK(Completo_Veloce)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Completo_Semplice)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(Casuale_Veloce)->Arg(20)->Arg(40)->Arg(62)->Unit(benchmark::kMillisecond);
BENCHMARK(Casuale_Semplice)->Arg(20)->Arg(40)->Arg(62)->Unit(benchmark::kMillisecond);
BENCHMARK(SenzaCircuito_Veloce)->Unit(benchmark::kMillisecond);
BENCHMARK(SenzaCircuito_Semplice)->Unit(benchmark::kMillisecond);
