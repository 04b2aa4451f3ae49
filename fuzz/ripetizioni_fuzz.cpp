// Fuzz target: the reader of the repetition counts of the permutations with
// repetition, on console input of any bytes, and the count they give.
//
// Layer: fuzz. Relies on exercises_core's LeggiRipetizioni and
// PermutazioniConRipetizione only. The reader must end (at a 0, a failed read
// or the end of input) and leave the stream usable, or failed only at its
// end; the count, of the first number read over the rest, must end in
// bounded time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "programs/exercises/esercizi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<int> ripetizioni = LeggiRipetizioni(in);
    if (in.fail() && !in.eof()) std::abort();
    if (ripetizioni.empty()) return 0;
    const int n = ripetizioni.front();
    ripetizioni.erase(ripetizioni.begin());
    PermutazioniConRipetizione(n, ripetizioni);
    return 0;
}
