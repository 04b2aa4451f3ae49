// The carry step and the visiting method built on it (see carry_step.h).
//
// Layer: programs/coins. Relies on the standard library only.
#include "programs/coins/carry_step.h"

#include <vector>

#include "programs/coins/coin_table.h"

namespace coins {

int inc(int* S, int k) {
    if (k <= 0) return 0;
    if (++S[k - 1] <= coin_kinds) return 1;
    // The entry passed the last coin: carry into its left neighbour, then
    // restart at the neighbour's new value so the sequence stays non-decreasing.
    const int riuscito = inc(S, k - 1);
    if (k - 1 <= 0) return 0;
    S[k - 1] = S[k - 2];
    return riuscito;
}

void list_by_carry_step(std::ostream& out, int cifra) {
    std::vector<int> S(cifra > 0 ? cifra : 0, 0);
    long long contatore = 0;
    while (inc(S.data(), cifra)) {
        int somma = 0;
        for (int i = 0; i < cifra && somma <= cifra; ++i) somma += coin_table[S[i]];
        if (somma == cifra) {
            out << ++contatore << "^\t" << cifra << "= ";
            for (int i = 0; i < cifra; ++i)
                if (S[i] != 0) out << coin_table[S[i]] << ' ';
            out << '\n';
        }
        if (S[0] == 1) return;  // all ones: the last combination
    }
}

}  // namespace coins
