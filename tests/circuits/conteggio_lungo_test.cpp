// Counts past int in the timed search: the circuit numbers and the summary,
// with the count started high (no search lists 2^31 circuits in a test).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"
#include "tests/circuits/support/ricerca_semplice.h"

namespace {

struct CasoConteggio {
    const char* nome;
    int nodi;                          // of the complete graph
    long long contatiPrima;            // where the count starts
    std::vector<std::string> simboli;  // the circuits found, in order
};

void PrintTo(const CasoConteggio& caso, std::ostream* os) { *os << caso.nome; }

class ConteggioLungo : public testing::TestWithParam<CasoConteggio> {};

TEST_P(ConteggioLungo, NumbersAndSummaryPastInt) {
    const CasoConteggio& caso = GetParam();
    auto t = TabellaCompleta(caso.nodi);
    std::string atteso;
    long long numero = caso.contatiPrima;
    for (const std::string& simboli : caso.simboli) {
        atteso += "\n" + std::to_string(++numero) + " percorso H => " + simboli;
    }
    atteso += "\n Tempo per la elaborazione dei " + std::to_string(numero) + " circuiti di Hamilton: S sec.";
    ridirezione = 1;
    std::istringstream in;
    std::ostringstream out;
    const long long circuiti = t->PercorsiCircolariH(out, in, caso.contatiPrima);
    ridirezione = 0;
    EXPECT_EQ(circuiti, numero);
    EXPECT_EQ(SecondiMascherati(out.str()), atteso);
}

// K3's circuits close in the search's own loop, K4's in the step that takes
// the last two nodes; the counts cross 2^31 or end at K14's 6,227,020,800.
const std::vector<std::string> kCircuitiK3 = {"ACBA", "ABCA"};
const std::vector<std::string> kCircuitiK4 = {"ADCBA", "ACDBA", "ADBCA", "ABDCA", "ACBDA", "ABCDA"};

INSTANTIATE_TEST_SUITE_P(Casi, ConteggioLungo,
                         testing::Values(CasoConteggio{"K3AcrossTwoToTheThirtyOne", 3, 2147483647LL, kCircuitiK3},
                                         CasoConteggio{"K4AcrossTwoToTheThirtyOne", 4, 2147483645LL, kCircuitiK4},
                                         CasoConteggio{"K4ToTheCountOfK14", 4, 6227020800LL - 6, kCircuitiK4}),
                         [](const testing::TestParamInfo<CasoConteggio>& info) { return info.param.nome; });

}  // namespace
