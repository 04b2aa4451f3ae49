// Fuzz target: command strings through the turtle's command interpreter.
//
// Layer: fuzz. Relies on the library (velta), the test hook of its register,
// and grwin's redraw switch.
// Each input, cut to 1100 bytes and NUL-terminated in a writable copy, runs
// on a fresh turtle at step delay 0 in a headless window that stays open
// between inputs; an error the input raises ends that input only. An input
// that fits runs again from BuffStr400, where diagnostics are composed, and
// must raise the same diagnostic.
// The work of one input is bounded, or the fuzzer would keep the inputs that
// draw longest and try few others. Every command begins with a word of one
// letter or more, so a string of kLettere letters runs kLettere commands at
// most: a string the interpreter would run is cut before its letter
// kLettere + 1 (every form of a command and every diagnostic is reached well
// within that), while one longer than the interpreter takes, which it refuses
// before running any command, is fed whole. And the turtle draws on the
// kLato x kLato window only, not on the screen-sized page behind it, so that
// a fill or a clear covers 4,096 pixels, not two million.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/grwin.h"
#include "library/Tarta.h"
#include "library/velta7.h"
#include "library/velta7/ERRORE_interno.h"

namespace {

constexpr std::size_t kMassimo = 1100;
constexpr std::size_t kLettere = 64;
constexpr int kLato = 64;

// Headless, the register's hook on, one on-screen object keeping the window open, and
// drawing on the window alone.
void prepara() {
    static const bool fatto = [] {
        setenv("VELTA_HEADLESS", "1", 1);
        RegistroInterno::errori_come_eccezioni(true);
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

// Cuts the string `comandi` of `lunghezza` bytes before its letter
// kLettere + 1 when the interpreter would run it; its new length.
std::size_t taglia(char* comandi, std::size_t lunghezza) {
    if (lunghezza > Tartaruga::LunghezzaMassimaComandi) return lunghezza;
    std::size_t lettere = 0;
    for (std::size_t i = 0; i < lunghezza; ++i) {
        const char c = comandi[i];
        if (!Alfabetico(c) && !(c >= 'A' && c <= 'Z')) continue;
        if (lettere++ == kLettere) {
            comandi[i] = '\0';
            return i;
        }
    }
    return lunghezza;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    prepara();
    char comandi[kMassimo + 1];
    n = std::min(n, kMassimo);
    if (n > 0) std::memcpy(comandi, dati, n);
    comandi[n] = '\0';
    const std::size_t lunghezza = taglia(comandi, std::strlen(comandi));
    if (std::strlen(comandi) != lunghezza) std::abort();  // the cut must end the string
    const std::string errore = esegui(comandi);
    if (lunghezza < sizeof BuffStr400) {
        std::memcpy(BuffStr400, comandi, lunghezza + 1);
        if (esegui(BuffStr400) != errore) std::abort();
    }
    return 0;
}
