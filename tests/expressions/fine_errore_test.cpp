// The real error path: an error of the scanner, of the parser or of an
// evaluation shows the "ERRORE" box and the report, and ends the run.
#include <string>

#include "tests/expressions/sonda_espressione.h"

using namespace prova_espr;
using ::testing::ExitedWithCode;

TEST_F(Espressioni, ErrorsEndTheRunWithTheReport) {
    const struct {
        const char* nome;
        void (*azione)();
        std::string testo;
    } casi[] = {
        {"scanner", [] { Espressione e("x+2x"); }, errore_scanner("x+2x", 3, "dopo Costante")},
        {"parser",
         [] {
             Espressione e("x^2");
             e(1);
         },
         errore_parser("valutazione non gestita ")},
        {"division by zero",
         [] {
             Espressione e("1/x");
             e(0);
         },
         errore_parser("Divisione per zero")},
        {"derivative",
         [] {
             Espressione e("sqrt(x)");
             D(e);
         },
         errore_parser("Derivata non ancora gestita")},
        {"nesting",
         [] {
             const std::string testo = std::string(5000, '(') + "x" + std::string(5000, ')');
             Espressione e(testo);
         },
         errore_parser("Espressione troppo annidata")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EXIT(c.azione(), ExitedWithCode(1), ContieneInOrdine(uscita_errore(voce_errore(1, c.testo))));
    }
}
