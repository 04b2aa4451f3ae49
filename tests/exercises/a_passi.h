// The step-by-step loops that the arithmetic and combinatorics exercises
// describe, in wrapping arithmetic: the reference for the bounded forms in
// the tests, and their baseline in the benchmarks. Billions of steps at the
// largest inputs.
#pragma once

#include <cstdint>

#include "programs/exercises/cornice.h"

namespace a_passi {

inline int somma_a_passi(int a, int b) {
    int somma = 0;
    for (long long i = a; i <= b; ++i) somma = Somma(somma, static_cast<int>(i));
    return somma;
}

// a added once for each unit of |b|, the total's sign turned when b < 0.
inline int prodotto_a_somme(int a, int b) {
    const std::uint32_t volte = b < 0 ? 0u - static_cast<std::uint32_t>(b) : static_cast<std::uint32_t>(b);
    int totale = 0;
    for (std::uint32_t i = 0; i < volte; ++i) totale = Somma(totale, a);
    return b < 0 ? Differenza(0, totale) : totale;
}

inline int disposizioni_a_passi(int n, int k) {
    int r = 1;
    for (int i = 0; i < k; ++i, n = Differenza(n, 1)) r = Prodotto(r, n);
    return r;
}

inline int potenza_a_passi(int n, int k) {
    int r = 1;
    for (int i = 0; i < k; ++i) r = Prodotto(r, n);
    return r;
}

inline int fattoriale_a_passi(int n) {
    int r = 1;
    for (int f = n; f > 0; --f) r = Prodotto(r, f);
    return r;
}

}  // namespace a_passi
