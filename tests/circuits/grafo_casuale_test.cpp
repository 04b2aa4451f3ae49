// Tests of the program's random graphs: node count, passes and degrees.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "programs/circuits/grafo_casuale.h"
#include "programs/circuits/maglia.h"

namespace {

struct CasoCasuale {
    int nodi;
    int passate;  // arcs added per node
};

class GrafiCasuali : public testing::TestWithParam<CasoCasuale> {};

// srand(1) fixes rand's sequence, so each case draws the same graph on every run.
TEST_P(GrafiCasuali, EveryPassGivesEachNodeOneWayOutAndIn) {
    const CasoCasuale& caso = GetParam();
    std::srand(1);
    Maglia g;
    GrafoCasuale(g, caso.nodi);
    ASSERT_EQ(g.ordine, caso.nodi);
    std::map<int, int> uscite;
    std::map<int, int> entrate;
    int archi = 0;
    int atteso = 1;
    // Nodes must come in list order, numbered 1 to nodi. Every arc adds one exit to its own node
    // and one entry to its arrival node.
    for (const Maglia::NodoInfo* p = g.listaNodi; p != nullptr; p = p->prossimo) {
        EXPECT_EQ(p->numero, atteso++);
        for (const Maglia::CellaArco* c = p->listaArchi; c != nullptr; c = c->prossimo) {
            ++uscite[p->numero];
            ++entrate[c->nodoArrivo->numero];
            ++archi;
        }
    }
    EXPECT_EQ(archi, caso.nodi * caso.passate);
    // The graph's own count is compared as a signed char, the 8-bit form it is held in. The cases
    // keep nodi*passate at 124 or less (62*2).
    EXPECT_EQ(g.contaArchi, static_cast<signed char>(caso.nodi * caso.passate));
    for (int n = 1; n <= caso.nodi; ++n) {
        EXPECT_EQ(uscite[n], caso.passate) << "node " << n;
        EXPECT_EQ(entrate[n], caso.passate) << "node " << n;
    }
}

// Four passes per node for up to 19 nodes, two from 20 on.
INSTANTIATE_TEST_SUITE_P(Casi, GrafiCasuali,
                         testing::Values(CasoCasuale{5, 4}, CasoCasuale{10, 4}, CasoCasuale{19, 4}, CasoCasuale{20, 2},
                                         CasoCasuale{40, 2}, CasoCasuale{62, 2}),
                         [](const testing::TestParamInfo<CasoCasuale>& info) {
                             // Names each case after its node count, for example Nodes62.
                             return "Nodes" + std::to_string(info.param.nodi);
                         });

TEST(GrafiCasuali, SameStartSameGraph) {
    // Renders the arcs as "from>to " in list order, so that two graphs can be compared as strings.
    auto archi = [] {
        Maglia g;
        GrafoCasuale(g, 12);
        std::string testo;
        for (const Maglia::NodoInfo* p = g.listaNodi; p != nullptr; p = p->prossimo) {
            for (const Maglia::CellaArco* c = p->listaArchi; c != nullptr; c = c->prossimo) {
                testo += std::to_string(p->numero) + ">" + std::to_string(c->nodoArrivo->numero) + " ";
            }
        }
        return testo;
    };
    std::srand(1);
    const std::string primo = archi();
    const std::string secondo = archi();
    // Seeding again with 1 must give the first graph back. The second draw, taken further along
    // the sequence, must differ from it.
    std::srand(1);
    EXPECT_EQ(archi(), primo);
    EXPECT_NE(secondo, primo) << "the next example draws a new graph";
}

}  // namespace
