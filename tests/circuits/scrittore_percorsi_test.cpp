// The circuit lines of the search's writer against Rotelline::DisplayPercorso:
// the same bytes line for line, over numbers that gain digits, blocks that
// fill, symbols of every range and levels that change between lines.
#include "programs/circuits/scrittore_percorsi.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "programs/circuits/rotelline.h"
#include "tests/circuits/support/ricerca_semplice.h"

namespace {

struct CasoScrittore {
    const char* nome;
    int nodi;
    int righe;
};

class Scrittore : public testing::TestWithParam<CasoScrittore> {};

TEST_P(Scrittore, WritesTheLinesOfDisplayPercorso) {
    const CasoScrittore& caso = GetParam();
    auto t = TabellaCompleta(caso.nodi);
    Rotelline ruote(t->dimensione, t->matrice);
    ScrittorePercorsi scrittore(caso.nodi);
    std::ostringstream veloce;
    std::ostringstream atteso;
    scrittore.Inizia(veloce);
    std::mt19937 generatore(39);
    // Node numbers over all the symbol ranges, 0 and the negative ones too.
    std::uniform_int_distribution<int> nodo(-128, 127);
    for (int l = 1; l <= caso.nodi; ++l) {
        ruote.ruote[l][0] = static_cast<signed char>(nodo(generatore));
        scrittore.Scegli(l, ruote.ruote[l][0]);
    }
    for (int numero = 1; numero <= caso.righe; ++numero) {
        if (caso.nodi > 0 && numero % 3 == 0) {
            const int l = 1 + static_cast<int>(generatore() % caso.nodi);
            ruote.ruote[l][0] = static_cast<signed char>(nodo(generatore));
            scrittore.Scegli(l, ruote.ruote[l][0]);
        }
        scrittore.Scrivi();
        ruote.DisplayPercorso(numero, ruote.ruote, atteso);
    }
    scrittore.Svuota();
    ASSERT_EQ(veloce.str().size(), atteso.str().size());
    EXPECT_TRUE(veloce.str() == atteso.str()) << "the lines differ";
}

INSTANTIATE_TEST_SUITE_P(Casi, Scrittore,
                         testing::Values(CasoScrittore{"NoLevels", 0, 12}, CasoScrittore{"OneLevel", 1, 12},
                                         CasoScrittore{"FiveNodesPastSixDigits", 5, 100050},
                                         CasoScrittore{"LargestFileGraphManyBlocks", 98, 3000},
                                         CasoScrittore{"MostLevels", 127, 1200}),
                         [](const testing::TestParamInfo<CasoScrittore>& info) { return info.param.nome; });

// Lines gathered for one stream and not yet handed over go to it before a
// new search starts on another, which numbers its lines from 1 again.
TEST(Scrittore, ANewSearchStartsAtOneAfterTheLinesBefore) {
    ScrittorePercorsi scrittore(2);
    std::ostringstream primo;
    std::ostringstream secondo;
    scrittore.Scegli(1, 1);
    scrittore.Scegli(2, 2);
    scrittore.Inizia(primo);
    scrittore.Scrivi();
    scrittore.Scrivi();
    scrittore.Inizia(secondo);
    scrittore.Scrivi();
    scrittore.Svuota();
    EXPECT_EQ(primo.str(), "\n1 percorso H => ABA\n2 percorso H => ABA");
    EXPECT_EQ(secondo.str(), "\n1 percorso H => ABA");
}

}  // namespace
