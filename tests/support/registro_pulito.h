// Test helpers for the library: a fixture that starts every case with an
// empty register, and the texts the headless boxes write on standard error.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/velta7/ERRORE_interno.h"

// Every case starts and ends with the register as it is at load, so that no
// case sees another's texts and the test process shows no report at exit.
class RegistroPulito : public ::testing::Test {
protected:
    void SetUp() override { RegistroInterno::azzera(); }
    void TearDown() override {
        RegistroInterno::errori_come_eccezioni(false);
        RegistroInterno::azzera();
    }
};

// Hands a copy of `testo` to ERRORE::Ins (which writes into its argument).
void inserisci(const std::string& testo);

// The report entry of error number `numero` for the diagnostic `testo` as it
// was handed (kind letter first).
std::string voce_errore(int numero, const std::string& testo);
std::string voce_warning(int numero, const std::string& testo);

// The repetition note.
extern const std::string nota_ripetizione;

// Standard error of a run ended by an error: the "ERRORE" box, then the
// report box ending with `rapporto`.
std::vector<std::string> uscita_errore(const std::string& rapporto);

// Matches a text holding every piece of `parti` in order.
MATCHER_P(ContieneInOrdine, parti, "holds, in order, the expected pieces") {
    std::string::size_type pos = 0;
    for (const std::string& parte : parti) {
        const auto trovato = arg.find(parte, pos);
        if (trovato == std::string::npos) {
            *result_listener << "lacks (from offset " << pos << "): \"" << parte << "\"";
            return false;
        }
        pos = trovato + parte.size();
    }
    return true;
}
