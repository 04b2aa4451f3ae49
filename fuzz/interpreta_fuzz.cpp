// Fuzz target: command strings through the turtle's command interpreter.
//
// Layer: fuzz. Relies on the library (velta), the test hooks of its register
// and of its interpreter, and grwin's redraw switch.
// Each input, cut to 1100 bytes and NUL-terminated in a writable copy, runs
// on a fresh turtle at step delay 0 in a headless window that stays open
// between inputs; an error the input raises ends that input only. An input
// that fits runs again from BuffStr400, where diagnostics are composed, and
// must raise the same diagnostic.
// The work of one input is bounded, or the fuzzer would keep the inputs that
// draw longest and try few others: a run stops after kComandi commands (every
// form of a command and every diagnostic is reached well within them), and
// the turtle draws on the kLato x kLato window only, not on the screen-sized
// page behind it, so that a fill or a clear covers 4,096 pixels, not two
// million.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/grwin.h"
#include "library/Tarta.h"
#include "library/Tarta/Interpreta_interno.h"
#include "library/velta7.h"
#include "library/velta7/ERRORE_interno.h"

namespace {

constexpr std::size_t kMassimo = 1100;
constexpr int kComandi = 16;
constexpr int kLato = 64;

// Headless, the hooks on, one on-screen object keeping the window open, and
// drawing on the window alone.
void prepara() {
    static const bool fatto = [] {
        setenv("VELTA_HEADLESS", "1", 1);
        RegistroInterno::errori_come_eccezioni(true);
        InterpreteInterno::limita_comandi(kComandi);
        static Grafica finestra(kLato, kLato);
        gr_handle_redraw = 0;
        return true;
    }();
    (void)fatto;
}

// Runs the commands in `comandi` on a fresh turtle; the diagnostic they
// raised, "" for none.
std::string esegui(char* comandi) {
    std::string errore;
    try {
        Tartaruga t(kLato, kLato);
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
