// The binary tree: deep copies, assignment, comparison, counting, search and
// the subtree and root queries, on an empty tree too.
#include <gtest/gtest.h>

#include <set>

#include "library/ALBEROB0/AlberoBin0.h"

namespace {

// Opens the node level to the test.
struct AlberoAperto : AlberoBin0 {
    using AlberoBin0::AlberoBin0;
    // Copies a plain tree into the opened type through AlberoBin0's copy constructor, so an
    // existing tree can be looked at with node-level access.
    AlberoAperto(const AlberoBin0& t) : AlberoBin0(t) {}
    using AlberoBin0::Foglia;
    // Gives the root node pointer of any tree, read through the derived type because radice is not
    // reachable from the test; the tests use it to compare node addresses, not contents.
    static const Nodo* radice_di(const AlberoBin0& t) { return static_cast<const AlberoAperto&>(t).radice; }
};

// A one-node tree whose two subtrees are empty.
AlberoBin0 foglia(char c) { return AlberoBin0(c, AlberoBin0(), AlberoBin0()); }

// ((a b) + c): '+' over '*'(a, b) and c.
AlberoBin0 esempio() { return AlberoBin0('+', AlberoBin0('*', foglia('a'), foglia('b')), foglia('c')); }

// Gathers the address of every node reachable from n, in preorder; a null pointer ends a branch,
// so leaves add only themselves.
void nodi_di(const AlberoBin0::Nodo* n, std::set<const void*>& insieme) {
    if (n == nullptr) return;
    insieme.insert(n);
    nodi_di(n->sx, insieme);
    nodi_di(n->dx, insieme);
}

// True when the two trees share no node address, which shows that a copy allocated nodes of its
// own instead of pointing into the other tree; two empty trees give two empty sets and so true.
bool nessun_nodo_comune(const AlberoBin0& a, const AlberoBin0& b) {
    std::set<const void*> na, nb;
    nodi_di(AlberoAperto::radice_di(a), na);
    nodi_di(AlberoAperto::radice_di(b), nb);
    for (const void* n : na)
        if (nb.count(n) != 0) return false;
    return true;
}

}  // namespace

TEST(AlberoBin0Test, AnEmptyTreeAnswersWithoutNodes) {
    const AlberoBin0 vuoto;
    EXPECT_TRUE(vuoto.Vuoto());
    EXPECT_EQ(vuoto.NumNodi(), 0);
    // Every one of the 256 char values, from -128 up to 127, is looked for and none is found.
    for (int c = -128; c < 128; ++c) EXPECT_FALSE(vuoto.PresenteInfo(static_cast<char>(c))) << c;
    EXPECT_TRUE(vuoto == AlberoBin0());
    EXPECT_EQ(vuoto.Root(), 0);
    EXPECT_TRUE(vuoto.LSubTree().Vuoto());
    EXPECT_TRUE(vuoto.RSubTree().Vuoto());
    // A null node does not count as a leaf.
    EXPECT_FALSE(AlberoAperto().Foglia(nullptr));
}

TEST(AlberoBin0Test, CountsSearchesAndAnswersTheRoot) {
    const AlberoBin0 t = esempio();
    EXPECT_FALSE(t.Vuoto());
    // The five nodes are '+', '*', 'a', 'b' and 'c'.
    EXPECT_EQ(t.NumNodi(), 5);
    EXPECT_EQ(t.Root(), '+');
    for (char c : {'+', '*', 'a', 'b', 'c'}) EXPECT_TRUE(t.PresenteInfo(c)) << c;
    EXPECT_FALSE(t.PresenteInfo('d'));
    // Symbols compare as bytes, negative ones included.
    const AlberoBin0 negativo('\xFE', AlberoBin0(), foglia('\xFF'));
    EXPECT_TRUE(negativo.PresenteInfo('\xFF'));
    EXPECT_FALSE(negativo.PresenteInfo('\x7F'));
}

TEST(AlberoBin0Test, SubtreesAreCopies) {
    const AlberoBin0 t = esempio();
    const AlberoBin0 sinistro = t.LSubTree();
    EXPECT_TRUE(sinistro == AlberoBin0('*', foglia('a'), foglia('b')));
    EXPECT_TRUE(t.RSubTree() == foglia('c'));
    // The extracted left subtree equals the original's but uses none of its nodes.
    EXPECT_TRUE(nessun_nodo_comune(t, sinistro));
    // A root with only a right child has an empty left subtree.
    const AlberoBin0 segno('-', AlberoBin0(), foglia('x'));
    EXPECT_TRUE(segno.LSubTree().Vuoto());
    EXPECT_TRUE(segno.RSubTree() == foglia('x'));
}

TEST(AlberoBin0Test, CopiesAreDeepAndOutliveTheirSource) {
    // The source is on the heap so that it can be deleted while the copies are still checked; a
    // copy that shared its nodes would then be reading freed memory.
    AlberoBin0* sorgente = new AlberoBin0(esempio());
    const AlberoBin0 copia(*sorgente);
    AlberoBin0 assegnato;
    assegnato = *sorgente;
    EXPECT_TRUE(copia == *sorgente);
    EXPECT_TRUE(assegnato == *sorgente);
    EXPECT_TRUE(nessun_nodo_comune(copia, *sorgente));
    EXPECT_TRUE(nessun_nodo_comune(assegnato, *sorgente));
    delete sorgente;
    // After the delete, each copy still equals a freshly built example.
    EXPECT_TRUE(copia == esempio());
    EXPECT_TRUE(assegnato == esempio());
    // Assignment over a tree that had nodes replaces them.
    assegnato = foglia('z');
    EXPECT_EQ(assegnato.NumNodi(), 1);
    EXPECT_EQ(assegnato.Root(), 'z');
}

TEST(AlberoBin0Test, SelfComparisonAndSelfAssignmentKeepTheNodes) {
    AlberoBin0 t = esempio();
    // The root address is kept so that a self-assignment that freed and rebuilt the nodes would
    // show up as a different pointer.
    const AlberoBin0::Nodo* prima = AlberoAperto::radice_di(t);
    EXPECT_TRUE(t == t);
    AlberoBin0& stesso = t;
    t = stesso;
    EXPECT_EQ(AlberoAperto::radice_di(t), prima);
    EXPECT_TRUE(t == esempio());
}

TEST(AlberoBin0Test, TheSameTreeTwiceGivesTwoIndependentCopies) {
    const AlberoBin0 t = esempio();
    // The same tree is passed as both children.
    const AlberoBin0 doppio('/', t, t);
    // 2 * 5 + 1 = 11 nodes: two copies of the example plus the new root.
    EXPECT_EQ(doppio.NumNodi(), 2 * t.NumNodi() + 1);
    EXPECT_TRUE(doppio.LSubTree() == t);
    EXPECT_TRUE(doppio.RSubTree() == t);
    const AlberoBin0::Nodo* r = AlberoAperto::radice_di(doppio);
    // Distinct child pointers show that each side got its own copy.
    EXPECT_NE(r->sx, r->dx);
    EXPECT_TRUE(nessun_nodo_comune(doppio.LSubTree(), t));
}

TEST(AlberoBin0Test, EqualityIsStructural) {
    const struct {
        const char* nome;
        AlberoBin0 a, b;
        bool uguali;
    } casi[] = {
        {"built apart", esempio(), esempio(), true},
        {"child on the other side", AlberoBin0('-', foglia('x'), AlberoBin0()),
         AlberoBin0('-', AlberoBin0(), foglia('x')), false},
        {"other symbol", foglia('a'), foglia('b'), false},
        {"operands exchanged", AlberoBin0('+', foglia('a'), foglia('b')), AlberoBin0('+', foglia('b'), foglia('a')),
         false},
        {"empty and not", AlberoBin0(), foglia('a'), false},
        {"deeper on one side", esempio(), AlberoBin0('+', AlberoBin0('*', foglia('a'), esempio()), foglia('c')), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Both orders are checked, so every case also tests that equality is symmetric.
        EXPECT_EQ(c.a == c.b, c.uguali);
        EXPECT_EQ(c.b == c.a, c.uguali);
    }
}
