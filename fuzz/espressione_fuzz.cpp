// Fuzz target: an expression built from any text, evaluated at a few points
// (0 among them), printed, derived and printed again, with the register's
// errors turned into exceptions so that every input runs to its end.
//
// Layer: fuzz. Relies on the library (ESPRESS, ALBEROB0 and the register).
// Texts are cut at 300 characters, about the longest line a user types: the
// simplification's cost grows with size times depth, and longer texts only
// make slow inputs, not new paths.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "library/ESPRESS/Espressione.h"
#include "library/velta7/ERRORE_interno.h"

namespace {

constexpr std::size_t lunghezzaMassima = 300;

// Evaluates at one point; an error there (a division by zero) is an outcome.
void valuta(Espressione& e, double x) {
    try {
        e(x);
    } catch (const ErroreIntercettato&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegistroInterno::errori_come_eccezioni(true);
    const std::string testo(reinterpret_cast<const char*>(data), size < lunghezzaMassima ? size : lunghezzaMassima);
    try {
        Espressione e(testo);
        for (double x : {0.0, 1.0, -2.5, 1e300}) valuta(e, x);
        std::ostringstream forma;
        forma << e;
        Espressione d = D(e);
        valuta(d, 0.0);
        forma << d;
    } catch (const ErroreIntercettato& errore) {
        if (errore.testo.size() >= 200 || errore.testo[0] != 'E') std::abort();
    }
    return 0;
}
