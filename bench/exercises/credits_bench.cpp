// Whole headless runs of the two window programs: the closing credits of
// exercises (about 115,000 characters at step delay 0) and the fourteen
// figures of the gallery (its step delays on the virtual clock), and the
// seventeen turtle drawings of sub-menu 3 one after another.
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
void BM_ExercisesDrawings(benchmark::State& state) {
    run(state, EXERCISES_PROGRAM,
        "3\n1\n7\n3\n2\n3\n3\n3\n4\n3\n5\n3\n6\n3\n7\n3\n8\n3\n9\n3\n10\n"
        "3\n11\n3\n12\n3\n13\n3\n14\n3\n15\n3\n16\n3\n17\n");
}

BENCHMARK(BM_ExercisesCredits)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShellGallery)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ExercisesDrawings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
