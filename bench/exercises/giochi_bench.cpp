// The games' costs in process, waits on the headless backend's virtual clock:
// the race's final count over the whole drawing area, one pass of the race,
// and one running step of the trail game with its probe. On a display the
// 20 ms and 25 ms step delays should alone set the pace of the last two.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "programs/exercises/giochi.h"

namespace {

// Runs on the headless backend unless told otherwise (set before any window call).
const bool headless_set = setenv("VELTA_HEADLESS", "1", 0) == 0;

void BM_RaceFinalCount(benchmark::State& state) {
    Tartaruga t(800, 600);
    t.Hide();
    t.TempoPasso(0);
    t.ClearScreen(Azzurro);
    t.Su();
    for (int i = 0; i < 40; ++i) {
        t.Vai(static_cast<float>(i * 19 - 380), static_cast<float>(i * 13 - 260));
        t.Color(i % 2 ? Rosso : Verde);
        t.Cerchio(10);
    }
    for (auto _ : state) benchmark::DoNotOptimize(fine());
    state.SetItemsProcessed(state.iterations() * 799 * 599);  // points probed
}

void BM_RacePass(benchmark::State& state) {
    Tartaruga t(800, 600);
    t.Hide();
    t.ClearScreen(Azzurro);
    Tartaruga verde(800, 600), rossa(800, 600);
    verde.TempoPasso(20);
    rossa.TempoPasso(20);
    verde.Su();
    rossa.Su();
    verde.Vai(-80, 40);
    rossa.Vai(80, 40);
    rossa.D(100);
    EtichettaTempo etichetta(verde, rossa);
    float tempo = 0;
    for (auto _ : state) {
        PassataCorsa(verde, rossa, etichetta, tempo);
        tempo += 0.001f;
    }
    state.SetItemsProcessed(state.iterations());  // passes
}

void BM_TrailStep(benchmark::State& state) {
    Tartaruga t(800, 600);
    t.Hide();
    Tartaruga giocatore(800, 600);
    giocatore.TempoPasso(25);
    giocatore.UsaPennelloLargo();
    auto da_capo = [&] {
        giocatore.ClearScreen(Nero);
        giocatore.TempoPasso(0);
        giocatore.Su();
        giocatore.Vai(0, -290);
        giocatore.Giu();
        giocatore.TempoPasso(25);
    };
    da_capo();
    for (auto _ : state) {
        giocatore.A(1);
        if (colTar(giocatore) != 0) {
            state.PauseTiming();
            da_capo();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());  // steps
}

}  // namespace

BENCHMARK(BM_RaceFinalCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RacePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrailStep)->Unit(benchmark::kMicrosecond);
