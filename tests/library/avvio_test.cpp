// The core module's start-up as a whole program sees it: a library object
// made global ends the run before main, with the error box and the report.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

TEST(AvvioModulo, GlobalLibraryObjectEndsTheRunBeforeMain) {
    test_support::RunOptions opzioni;
    opzioni.merge_err = true;
    const test_support::RunResult esito = test_support::run_program(GLOBALE_VIETATO, opzioni);
    EXPECT_EQ(esito.exit_code, 1);
    EXPECT_EQ(esito.out.find("main reached"), std::string::npos);
    const std::string atteso =
        "WaitESC\nERRORE\nERRORI E WARNING\n\n\nN. 1 - ERRORE \n"
        " Per scopi didattici, in questo modulo,\n"
        " non e` permesso l'utilizzo di oggetti notevoli GLOBALI\n"
        " del tipo: Tartaruga, Stringa, VettoreInt, MatriceFloat, ...\n";
    EXPECT_NE(esito.out.find(atteso), std::string::npos) << esito.out;
}

}  // namespace
