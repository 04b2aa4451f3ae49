// Test access to the diagnostics register's state.
//
// Layer: library (core module), internal: only the library's tests include
// it. Lets a test build the report's text without showing it and put the
// register back to its state at load between cases.
#pragma once

#include <string>

struct RegistroInterno {
    // Frees both lists and clears every static of the register, the memory of
    // the last text included.
    static void azzera();
    // The end-of-run report's text as it would be shown; consumes the lists.
    static std::string testo_rapporto();
    // The counts of recorded errors and warnings.
    static int errori();
    static int warning();
};
