// The three products the combinatorics exercises share, in 32-bit wrapping
// arithmetic and bounded time, and the reader of the repetition counts.
//
// Layer: programs/exercises. Relies on the wrapping helpers of the frame.
//
// Every product of 34 or more consecutive integers is a multiple of 34!, and
// 2^32 divides 34!, so such a product wraps to 0 whatever its first factor.
#include <cstdint>
#include <istream>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

namespace {
constexpr int fattori_nulli = 34;  // this many consecutive factors always wrap to 0
}  // namespace

int DisposizioniSemplici(int n, int k) {
    if (k >= fattori_nulli) return 0;
    int risultato = 1;
    for (int i = 0; i < k; ++i) risultato = Prodotto(risultato, Differenza(n, i));
    return risultato;
}

int DispRip(int n, int k) {
    // Repeated squaring: the bits of k from the lowest.
    std::uint32_t risultato = 1;
    std::uint32_t base = static_cast<std::uint32_t>(n);
    for (int e = k; e > 0; e /= 2) {
        if (e % 2 == 1) risultato *= base;
        base *= base;
    }
    return static_cast<int>(risultato);
}

int PermSemp(int n) { return DisposizioniSemplici(n, n); }

int ProdottoRipetizioni(std::istream& in) {
    int prodotto = 1;
    for (int r = 1; r != 0;) {
        // The stream's own >>, so that a line may hold several counts; a
        // failed read or the end of input counts as the closing 0, and the
        // stream is cleared for later reads.
        if (!(in >> r)) {
            r = 0;
            in.clear();
        }
        prodotto = Prodotto(prodotto, PermSemp(r));
    }
    return prodotto;
}
