// Fuzz target: the expression scanner on any text, with the register's
// errors turned into exceptions so that every input runs to its end.
//
// Layer: fuzz. Relies on the library (ALBEROB0 and the register). Checks
// that a scan accepted gives a token string no longer than the text and a
// table no larger than the one sized for it, and that an error text fits the
// scanner's 200-character composition.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "library/ALBEROB0/ASF_Espr.h"
#include "library/velta7/ERRORE_interno.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RegistroInterno::errori_come_eccezioni(true);
    std::string testo(reinterpret_cast<const char*>(data), size);
    const std::size_t lun = std::strlen(testo.c_str());
    try {
        ASF_Espr scanner(&testo[0]);
        if (!scanner.ContieneEspressioneValida()) std::abort();
        double* valori = nullptr;
        int n = 0;
        scanner.TabellaValori(valori, n);
        if (std::strlen(scanner.StrToken()) > lun) std::abort();
        if (n < 2 || static_cast<std::size_t>(n) > (lun + 1) / 2 + 2) std::abort();
        if (valori[0] != 0.0 || valori[1] != 1.0) std::abort();
    } catch (const ErroreIntercettato& e) {
        if (e.testo.size() >= 200 || e.testo[0] != 'E') std::abort();
    }
    return 0;
}
