// The carry-step enumeration: the program's reference method, which visits
// every non-decreasing index sequence of one entry per cent and prints those
// whose coins make up the amount. Slow (C(m + 7, 8) sequences for m cents); the
// fast listing in listing.h gives the same lines in the same order.
//
// Layer: programs/coins. Relies on the standard library only.
#pragma once

#include <ostream>

namespace coins {

// Advances the first k entries of S to their next non-decreasing value in
// lexicographic order (entries 0 to 8): 1, or 0 when they cannot advance.
int inc(int* S, int k);

// Prints every combination of `cifra` by visiting the index sequences from
// 0, ..., 0, 1 to 1, ..., 1; nothing for cifra <= 0. Holds cifra ints.
void list_by_carry_step(std::ostream& out, int cifra);

}  // namespace coins
