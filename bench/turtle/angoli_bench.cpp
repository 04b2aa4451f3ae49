// Angle reduction: time to bring an angle into 0 .. 2pi, from one turn to
// far beyond the range where a step of 2pi still changes a float.
#include <benchmark/benchmark.h>

#include "library/Tarta/calcoli.h"

namespace {

void BM_RiduciAngolo(benchmark::State& state) {
    static const float angoli[] = {7.0f, -1e4f, 1e7f, 1.3e8f, -1.3e8f, 1e30f};
    const float a = angoli[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(tarta::riduci_angolo(a));
    state.SetLabel(std::to_string(a));
}
BENCHMARK(BM_RiduciAngolo)->DenseRange(0, 5);

}  // namespace
