// The core module's start-up as a whole program sees it: a library object
// made global ends the run before main, with the error box and the report.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Esito {
    int stato;
    std::string uscita;
};

// Runs `comando` with standard error joined to standard output.
Esito esegui(const std::string& comando) {
    Esito esito{-1, ""};
    FILE* tubo = popen((comando + " 2>&1 </dev/null").c_str(), "r");
    if (tubo == nullptr) return esito;
    std::array<char, 512> blocco;
    size_t letti;
    while ((letti = std::fread(blocco.data(), 1, blocco.size(), tubo)) > 0) esito.uscita.append(blocco.data(), letti);
    const int stato = pclose(tubo);
    esito.stato = WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
    return esito;
}

TEST(AvvioModulo, GlobalLibraryObjectEndsTheRunBeforeMain) {
    const Esito esito = esegui(GLOBALE_VIETATO);
    EXPECT_EQ(esito.stato, 1);
    EXPECT_EQ(esito.uscita.find("main reached"), std::string::npos);
    const std::string atteso =
        "WaitESC\nERRORE\nERRORI E WARNING\n\n\nN. 1 - ERRORE \n"
        " Per scopi didattici, in questo modulo,\n"
        " non e` permesso l'utilizzo di oggetti notevoli GLOBALI\n"
        " del tipo: Tartaruga, Stringa, VettoreInt, MatriceFloat, ...\n";
    EXPECT_NE(esito.uscita.find(atteso), std::string::npos) << esito.uscita;
}

}  // namespace
