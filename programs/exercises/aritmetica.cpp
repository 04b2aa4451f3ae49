// Routines of the arithmetic exercises, each computing in bounded time the
// exact value of the exercise's step-by-step description.
//
// Layer: programs/exercises. Relies on the standard library only.
#include <cstdint>
#include <string>

#include "programs/exercises/esercizi.h"

std::string CifreBinarie(int n) {
    if (n == 0) return "0";
    // The magnitude as unsigned, so that -2147483648 has one too.
    std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    std::string cifre;
    for (; m > 0; m /= 2) cifre += static_cast<char>('0' + m % 2);
    if (n < 0) cifre += '-';
    return cifre;
}

std::int64_t SommaIntervallo(int a, int b) {
    if (a > b) return 0;
    // (b - a + 1) terms whose mean is (a + b) / 2: one of the two factors is
    // even (their sum 2b + 1 is odd), and halving it first leaves the sum
    // itself, whose magnitude stays below 2^62.
    std::int64_t termini = static_cast<std::int64_t>(b) - a + 1;
    std::int64_t estremi = static_cast<std::int64_t>(a) + b;
    if (termini % 2 == 0)
        termini /= 2;
    else
        estremi /= 2;
    return termini * estremi;
}
