// Item 6's quotient from a list of counts, each given to the product of
// factorials in turn as the console's reader gives it: for the tables of the
// tests and the inputs of the benchmarks.
#pragma once

#include <vector>

#include "programs/exercises/esercizi.h"

inline Calcolo PermutazioniConRipetizione(int n, const std::vector<int>& ripetizioni) {
    ProdottoFattoriali divisore(n);
    for (const int r : ripetizioni) divisore.Moltiplica(r);
    return divisore.Quoziente();
}
