// GrafoCasuale: the program's random example graphs.
//
// Layer: programs/circuits. Relies on Maglia and rand().
#include "programs/circuits/grafo_casuale.h"

#include <cstdlib>
#include <utility>

void GrafoCasuale(Maglia& grafo, int n) {
    // 64 slots cover the largest node count, kMaxNodi = 62.
    signed char origini[64];
    signed char arrivi[64];
    for (int k = 1; k <= n; ++k) {
        grafo.InserisciNodo(static_cast<signed char>(k));
        origini[k - 1] = static_cast<signed char>(k);
        arrivi[k - 1] = static_cast<signed char>(k);
    }
    const int passate = n <= 19 ? 4 : 2;
    // The arrays are not reset between passes, so each pass shuffles the previous pass's order; n
    // = 5 gives 4 passes and 20 arcs.
    for (int passata = 0; passata < passate; ++passata) {
        for (int m = 0; m < n; ++m) {
            const int p = std::rand() % n;
            std::swap(origini[m], origini[p]);
            const int q = std::rand() % n;
            std::swap(arrivi[m], arrivi[q]);
        }
        // Both arrays are permutations of 1..n, so each pass adds one arc out of and one into
        // every node; self-loops and repeated arcs are not excluded.
        for (int m = 0; m < n; ++m) grafo.CollegaArco(origini[m], arrivi[m]);
    }
}
