// Fuzz target: the reader of the repetition counts of the permutations with
// repetition, on console input of any bytes, and the count they give.
//
// Layer: fuzz. Relies on exercises_core's LeggiRipetizioni and
// ProdottoFattoriali only. The reader must end (at a 0, a failed read or the
// end of input) and leave the stream usable, or failed only at its end; the
// count, of the first number read over the rest, must end in bounded time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "programs/exercises/esercizi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::optional<ProdottoFattoriali> divisore;
    LeggiRipetizioni(in, [&divisore](int r) {
        if (divisore)
            divisore->Moltiplica(r);
        else
            divisore.emplace(r);
    });
    if (in.fail() && !in.eof()) std::abort();
    if (divisore) divisore->Quoziente();
    return 0;
}
