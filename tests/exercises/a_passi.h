// The step-by-step loop of the range sum, in exact 64-bit arithmetic: the
// reference for the bounded form in the tests, and its baseline in the
// benchmarks. Billions of steps at the largest inputs.
#pragma once

#include <cstdint>

namespace a_passi {

inline std::int64_t somma_a_passi(int a, int b) {
    std::int64_t somma = 0;
    for (std::int64_t i = a; i <= b; ++i) somma += i;
    return somma;
}

}  // namespace a_passi
