// Turtle speed at step delay 0: steps per second walking a square with the
// figure shown and hidden, and characters per second written with <<.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "library/Tarta.h"

namespace {

// Runs on the headless backend unless told otherwise (set before any window call).
const bool headless_set = setenv("VELTA_HEADLESS", "1", 0) == 0;

void walk_square(benchmark::State& state, bool shown) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    if (!shown) t.Hide();
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            t.Avanti(100);
            t.GiraDestra(90);
        }
    }
    state.SetItemsProcessed(state.iterations() * 8);  // turtle steps
    if (!shown) t.Show();
}

void BM_TurtleStepsFigureShown(benchmark::State& state) { walk_square(state, true); }
void BM_TurtleStepsFigureHidden(benchmark::State& state) { walk_square(state, false); }

void BM_TurtleTextCharacters(benchmark::State& state) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    const char riga[] = "Inserisci la grandezza del vettore, poi premi Invio.";
    for (auto _ : state) {
        t.Salta(-390, 0);
        t << riga;
    }
    state.SetItemsProcessed(state.iterations() * (sizeof riga - 1));  // characters
}

}  // namespace

BENCHMARK(BM_TurtleStepsFigureShown);
BENCHMARK(BM_TurtleStepsFigureHidden);
BENCHMARK(BM_TurtleTextCharacters);
