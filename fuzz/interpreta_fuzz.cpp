// Fuzz target: command strings through the turtle's command interpreter.
//
// Layer: fuzz. Relies on the library (velta) and its register's test hook.
// Each input, cut to 1100 bytes and NUL-terminated in a writable copy, runs
// on a fresh turtle at step delay 0 in a headless 100 x 100 window that stays
// open between inputs; an error the input raises ends that input only. An
// input that fits runs again from BuffStr400, where diagnostics are composed,
// and must raise the same diagnostic.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "library/Tarta.h"
#include "library/velta7.h"
#include "library/velta7/ERRORE_interno.h"

namespace {

constexpr std::size_t kMassimo = 1100;

// Headless, the error hook on, and one on-screen object keeping the window open.
void prepara() {
    static const bool fatto = [] {
        setenv("VELTA_HEADLESS", "1", 1);
        RegistroInterno::errori_come_eccezioni(true);
        static Grafica finestra(100, 100);
        return true;
    }();
    (void)fatto;
}

// Runs the commands in `comandi` on a fresh turtle; the diagnostic they
// raised, "" for none.
std::string esegui(char* comandi) {
    std::string errore;
    try {
        Tartaruga t(100, 100);
        t.TempoPasso(0);
        t.ClearScreen(ColoreRGB(100, 100, 100));
        t.Interpreta(comandi);
    } catch (const ErroreIntercettato& e) {
        errore = e.testo;
    }
    // Warnings (a figure left shown or hidden too often) must not pile up.
    RegistroInterno::azzera();
    return errore;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    prepara();
    char comandi[kMassimo + 1];
    n = std::min(n, kMassimo);
    if (n > 0) std::memcpy(comandi, dati, n);
    comandi[n] = '\0';
    const std::size_t lunghezza = std::strlen(comandi);
    const std::string errore = esegui(comandi);
    if (lunghezza < sizeof BuffStr400) {
        std::memcpy(BuffStr400, comandi, lunghezza + 1);
        if (esegui(BuffStr400) != errore) std::abort();
    }
    return 0;
}
