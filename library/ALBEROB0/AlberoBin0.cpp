// AlberoBin0: the recursive node-level helpers and the whole-tree operations.
//
// Layer: library (module ALBEROB0). Relies on nothing but the heap.
#include "library/ALBEROB0/AlberoBin0.h"

// A deep copy: every node of `t` is duplicated, so the two trees share none.
AlberoBin0::AlberoBin0(const AlberoBin0& t) : radice(CopyTree(t.radice)) {}

AlberoBin0::AlberoBin0(char info, const AlberoBin0& s, const AlberoBin0& d) : radice(nullptr) {
    Nodo* sinistro = CopyTree(s.radice);
    Nodo* destro = CopyTree(d.radice);
    radice = new Nodo(info, sinistro, destro);
}

AlberoBin0::~AlberoBin0() { DeleteTree(radice); }

// The self-check is needed because DeleteTree would release the source's nodes before CopyTree
// reads them.
AlberoBin0& AlberoBin0::operator=(const AlberoBin0& t) {
    if (&t == this) return *this;
    DeleteTree(radice);
    radice = nullptr;
    radice = CopyTree(t.radice);
    return *this;
}

// The result is a fresh copy that the caller owns. An empty tree or a missing left child gives an
// empty tree.
AlberoBin0 AlberoBin0::LSubTree() const {
    AlberoBin0 t;
    if (radice != nullptr) t.radice = CopyTree(radice->sx);
    return t;
}

AlberoBin0 AlberoBin0::RSubTree() const {
    AlberoBin0 t;
    if (radice != nullptr) t.radice = CopyTree(radice->dx);
    return t;
}

// Post-order: both children are released before `delete n`, which would otherwise lose the only
// pointers to them.
void AlberoBin0::DeleteTree(Nodo* n) {
    if (n == nullptr) return;
    DeleteTree(n->sx);
    DeleteTree(n->dx);
    delete n;
}

AlberoBin0::Nodo* AlberoBin0::CopyTree(Nodo* n) const {
    if (n == nullptr) return nullptr;
    Nodo* sinistro = CopyTree(n->sx);
    Nodo* destro = CopyTree(n->dx);
    return new Nodo(n->info, sinistro, destro);
}

int AlberoBin0::NumNodiR(Nodo* n) const { return n == nullptr ? 0 : NumNodiR(n->sx) + NumNodiR(n->dx) + 1; }

// `a == b` covers two null subtrees, and also one subtree compared with itself. Both answer 1.
int AlberoBin0::AlberiUguali(Nodo* a, Nodo* b) const {
    if (a == b) return 1;
    if (a == nullptr || b == nullptr) return 0;
    return a->info == b->info && AlberiUguali(a->sx, b->sx) && AlberiUguali(a->dx, b->dx);
}

// `||` short-circuits, so the left subtree is searched before the right.
int AlberoBin0::PresenteInfoR(char c, Nodo* n) const {
    if (n == nullptr) return 0;
    return n->info == c || PresenteInfoR(c, n->sx) || PresenteInfoR(c, n->dx);
}
