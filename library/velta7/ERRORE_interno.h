// Test access to the diagnostics register's state.
//
// Layer: library (core module), internal: only the library's tests include
// it (and the fuzz targets). Lets a test build the report's text without
// showing it, put the register back to its state at load between cases, and
// turn errors into exceptions so that a test or a fuzz input can go on after
// the error that would end the program.
#pragma once

#include <string>

// An error intercepted by the test hook: the text handed to ERRORE::Ins, its
// kind letter 'E' included.
struct ErroreIntercettato {
    std::string testo;
};

struct RegistroInterno {
    // Empties both lists and clears every static of the register, the memory of
    // the last text included.
    static void azzera();
    // The end-of-run report's text as it would be shown; consumes the lists.
    static std::string testo_rapporto();
    // The counts of recorded errors and warnings.
    static int errori();
    static int warning();
    // While on, ERRORE::Ins throws ErroreIntercettato for an error text
    // before the repetition rule and before anything is recorded; warnings
    // are recorded as usual. Only tests and fuzz targets switch it on.
    static void errori_come_eccezioni(bool attivo);
};
