// Fuzz target: the reader of the repetition counts of the permutations with
// repetition, on console input of any bytes.
//
// Layer: fuzz. Relies on exercises_core's ProdottoRipetizioni only. It must
// end (at a 0, a failed read or the end of input) and leave the stream usable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "programs/exercises/esercizi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ProdottoRipetizioni(in);
    if (in.fail()) std::abort();
    return 0;
}
