// Whole headless runs of the two window programs: the closing credits of
// exercises (about 115,000 characters at step delay 0) and the fourteen
// figures of the gallery (its step delays on the virtual clock).
#include <benchmark/benchmark.h>

#include "tests/support/run_program.h"

namespace {

void run(benchmark::State& state, const char* program, const char* input) {
    for (auto _ : state) {
        const auto result = test_support::run_program(program, {}, input, {{"VELTA_HEADLESS", "1"}});
        if (result.exit_code != 0) state.SkipWithError("the program failed");
    }
}

void BM_ExercisesCredits(benchmark::State& state) { run(state, EXERCISES_PROGRAM, "0\n"); }
void BM_ShellGallery(benchmark::State& state) { run(state, SHELL_PROGRAM, ""); }

BENCHMARK(BM_ExercisesCredits)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShellGallery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
