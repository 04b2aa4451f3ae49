// A VettoreInt loaded from and read back into a standard vector, for the
// tables of the exercise routines' tests.
#pragma once

#include <vector>

#include "library/velta7.h"

namespace vettori_prova {

// Sizes v to the values and puts them in, in index order.
inline void carica(VettoreInt& v, const std::vector<int>& valori) {
    v.Dimensione(static_cast<unsigned>(valori.size()));
    for (unsigned i = 0; i < valori.size(); ++i) v[i] = valori[i];
}

// Every cell of v, in index order.
inline std::vector<int> valori(VettoreInt& v) {
    std::vector<int> out;
    for (unsigned i = 0; i < v.Dimensione(); ++i) out.push_back(v[i]);
    return out;
}

}  // namespace vettori_prova
