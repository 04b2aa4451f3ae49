// Tests of the graph Maglia: node and arc order, arc numbering, release and
// the graph listing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "programs/circuits/maglia.h"

namespace {

// Walks listaNodi through prossimo, so the vector keeps the list's own order, which the node tests
// expect to be ascending.
std::vector<int> Numeri(const Maglia& g) {
    std::vector<int> numeri;
    for (const Maglia::NodoInfo* p = g.listaNodi; p != nullptr; p = p->prossimo) numeri.push_back(p->numero);
    return numeri;
}

// The arcs of node n as "target#number" in list order.
std::vector<std::string> Archi(Maglia& g, signed char n) {
    std::vector<std::string> archi;
    // CercaPtrNodo returns nullptr for an absent node and this line dereferences it, so callers
    // pass only nodes already inserted.
    for (const Maglia::CellaArco* c = g.CercaPtrNodo(n)->listaArchi; c != nullptr; c = c->prossimo) {
        archi.push_back(std::to_string(c->nodoArrivo->numero) + "#" + std::to_string(c->numeroArco));
    }
    return archi;
}

// One insertion scenario: the values inserted, what each InserisciNodo call returned (1 for a new
// node, 0 for a repeat, in the cases below) and the node list afterwards.
struct CasoNodi {
    const char* nome;
    std::vector<int> inseriti;
    std::vector<int> risultati;  // what each InserisciNodo returned
    std::vector<int> lista;      // the node list afterwards
};

class InserimentoNodi : public testing::TestWithParam<CasoNodi> {};

TEST_P(InserimentoNodi, KeepsTheListSortedAndUnique) {
    const CasoNodi& caso = GetParam();
    Maglia g;
    std::vector<int> risultati;
    // Values pass through signed char, so SignedOrder spans -128..127 and expects them sorted as
    // signed numbers.
    for (int n : caso.inseriti) risultati.push_back(g.InserisciNodo(static_cast<signed char>(n)));
    EXPECT_EQ(risultati, caso.risultati);
    EXPECT_EQ(Numeri(g), caso.lista);
    // ordine counts distinct nodes only: in Repeated, four insertions leave ordine at 3.
    EXPECT_EQ(g.ordine, static_cast<int>(caso.lista.size()));
    EXPECT_EQ(g.contaArchi, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, InserimentoNodi,
    testing::Values(CasoNodi{"Unordered", {3, 1, 2}, {1, 1, 1}, {1, 2, 3}},
                    CasoNodi{"Repeated", {3, 1, 2, 2}, {1, 1, 1, 0}, {1, 2, 3}},
                    CasoNodi{"RepeatedFirstAndLast", {1, 9, 1, 9}, {1, 1, 0, 0}, {1, 9}},
                    CasoNodi{"Descending", {5, 4, 3, 2, 1}, {1, 1, 1, 1, 1}, {1, 2, 3, 4, 5}},
                    CasoNodi{"SignedOrder", {5, -3, 0, 127, -128}, {1, 1, 1, 1, 1}, {-128, -3, 0, 5, 127}}),
    [](const testing::TestParamInfo<CasoNodi>& info) { return info.param.nome; });

TEST(Maglia, SearchFindsOnlyPresentNodes) {
    Maglia g;
    // Searching an empty graph yields nullptr rather than failing.
    EXPECT_EQ(g.CercaPtrNodo(1), nullptr);
    for (int n : {2, 4, 6}) g.InserisciNodo(static_cast<signed char>(n));
    // Probes the gaps below, between and above the present nodes.
    for (int n : {1, 3, 5, 7}) EXPECT_EQ(g.CercaPtrNodo(static_cast<signed char>(n)), nullptr) << n;
    for (int n : {2, 4, 6}) {
        ASSERT_NE(g.CercaPtrNodo(static_cast<signed char>(n)), nullptr) << n;
        EXPECT_EQ(g.CercaPtrNodo(static_cast<signed char>(n))->numero, n);
    }
}

TEST(Maglia, ArcWithMissingNodeChangesNothing) {
    Maglia g;
    for (int n = 1; n <= 4; ++n) g.InserisciNodo(static_cast<signed char>(n));
    // CollegaArco returns 1 only when both ends exist; the two failing calls add no cell and leave
    // contaArchi at 1.
    EXPECT_EQ(g.CollegaArco(1, 2), 1);
    EXPECT_EQ(g.CollegaArco(1, 5), 0);
    EXPECT_EQ(g.CollegaArco(5, 1), 0);
    EXPECT_EQ(g.contaArchi, 1);
    EXPECT_EQ(Archi(g, 1), (std::vector<std::string>{"2#1"}));
}

// Arcs are numbered from 1 in the order they are added across the whole graph, so in SelfAndOthers
// arc 2 leaves node 2 and is missing from node 1's cells.
struct CasoArchi {
    const char* nome;
    std::vector<std::pair<int, int>> archi;  // added in this order
    std::vector<std::string> daNodo1;        // node 1's cells afterwards
};

class OrdineArchi : public testing::TestWithParam<CasoArchi> {};

// Cells are sorted by target, newest first among equal targets: RepeatedTarget adds 3#1, 2#2, 3#3
// and lists 2#2, 3#3, 3#1.
TEST_P(OrdineArchi, SortsByTargetLaterArcFirst) {
    Maglia g;
    for (int n = 1; n <= 5; ++n) g.InserisciNodo(static_cast<signed char>(n));
    for (auto [a, b] : GetParam().archi) {
        ASSERT_EQ(g.CollegaArco(static_cast<signed char>(a), static_cast<signed char>(b)), 1);
    }
    EXPECT_EQ(Archi(g, 1), GetParam().daNodo1);
}

INSTANTIATE_TEST_SUITE_P(Casi, OrdineArchi,
                         testing::Values(CasoArchi{"RepeatedTarget", {{1, 3}, {1, 2}, {1, 3}}, {"2#2", "3#3", "3#1"}},
                                         CasoArchi{"Descending", {{1, 5}, {1, 4}, {1, 2}}, {"2#3", "4#2", "5#1"}},
                                         CasoArchi{"Ascending", {{1, 2}, {1, 4}, {1, 5}}, {"2#1", "4#2", "5#3"}},
                                         CasoArchi{"RepeatedFront", {{1, 2}, {1, 2}, {1, 2}}, {"2#3", "2#2", "2#1"}},
                                         CasoArchi{
                                             "SelfAndOthers", {{1, 1}, {2, 1}, {1, 3}, {1, 1}}, {"1#4", "1#1", "3#3"}}),
                         [](const testing::TestParamInfo<CasoArchi>& info) { return info.param.nome; });

// numeroArco acts as a signed 8-bit counter: arc 128 reads -128 and arc 256 reads 0, so 257 arcs
// are added to cross both wraps.
TEST(Maglia, ArcNumbersWrapAsEightBitSigned) {
    Maglia g;
    g.InserisciNodo(1);
    g.InserisciNodo(2);
    std::vector<int> numeri;
    for (int k = 1; k <= 257; ++k) {
        g.CollegaArco(1, 2);
        // Every arc goes to node 2, so by the newest-first rule the head cell is the one just
        // added.
        numeri.push_back(g.CercaPtrNodo(1)->listaArchi->numeroArco);  // the newest is first
    }
    EXPECT_EQ(numeri[126], 127);   // 127th arc
    EXPECT_EQ(numeri[127], -128);  // 128th arc
    EXPECT_EQ(numeri[128], -127);
    EXPECT_EQ(numeri[254], -1);
    EXPECT_EQ(numeri[255], 0);  // 256th arc
    EXPECT_EQ(numeri[256], 1);
}

TEST(Maglia, ListsNodesAndArcs) {
    Maglia g;
    // Character codes serve as node numbers, which the listing prints as letters.
    for (int n : {'C', 'A', 'B'}) g.InserisciNodo(static_cast<signed char>(n));
    g.CollegaArco('A', 'C');
    g.CollegaArco('A', 'B');
    g.CollegaArco('C', 'A');
    std::ostringstream out;
    // A's arcs to C (#1) and B (#2) are listed by target, B before C; B has no arcs and gets a
    // line saying so.
    g.DisplayGrafo(out);
    EXPECT_EQ(out.str(),
              "\n\n ========= Nodi e collegamenti del grafo ========"
              "\nA collegato con ->  B -2???? C -1????"
              "\nB non si collega ad alcun nodo "
              "\nC collegato con ->  A -3????");
}

TEST(Maglia, ListsNegativeArcNumbers) {
    Maglia g;
    g.InserisciNodo('A');
    // The 128 self-arcs take numbers 1..127 and then -128; newest first, the listing opens with
    // -128, printed after the separating dash.
    for (int k = 0; k < 128; ++k) g.CollegaArco('A', 'A');
    std::ostringstream out;
    g.DisplayGrafo(out);
    const std::string inizio =
        "\n\n ========= Nodi e collegamenti del grafo ========"
        "\nA collegato con ->  A --128???? A -127???? A -126????";
    EXPECT_EQ(out.str().substr(0, inizio.size()), inizio);
}

TEST(Maglia, EmptyGraphListsOnlyTheTitle) {
    Maglia g;
    std::ostringstream out;
    g.DisplayGrafo(out);
    // With no nodes only the title is written, with no newline after it.
    EXPECT_EQ(out.str(), "\n\n ========= Nodi e collegamenti del grafo ========");
}

}  // namespace
