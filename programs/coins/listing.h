// The fast listing of every combination of coins that makes up an amount.
//
// Layer: programs/coins. Relies on the platform's listing writer.
// Guarantees: the same lines in the same order as list_by_carry_step
// (carry_step.h); cost proportional to the bytes printed; memory independent
// of the amount; output handed to the stream in large blocks, or each line
// as it is made when the stream writes to a terminal.
#pragma once

#include <ostream>

namespace coins {

// Prints every combination of `cifra` cents, one line each: its number, "^\t",
// cifra, "= ", then its coins ascending, each followed by a blank. Lines come
// by number of coins, fewest first, and for one number of coins in the
// carry-step order. Nothing for cifra <= 0. Stops at the first write the
// stream refuses (the stream then reports it).
void stampaCombinazioni(std::ostream& out, int cifra);

}  // namespace coins
