// AlberoBin0: binary tree of one-character symbols, owning its nodes.
//
// Layer: library (module ALBEROB0). Relies on nothing but the heap.
// Every node reachable from `radice` belongs to this tree alone; copies are
// deep. The node-level helpers work on any subtree and are open to the
// derived class (Espressione), which rewrites its tree node by node.
// Counting, copying, releasing, comparing and searching recurse, one call per
// level: callers keep trees shallow enough for the stack.
#pragma once

class AlberoBin0 {
public:
    // One node; `info` means nothing to the tree.
    struct Nodo {
        char info;
        Nodo* sx;  // left child, null when none
        Nodo* dx;  // right child, null when none
        Nodo(char info, Nodo* sx, Nodo* dx) : info(info), sx(sx), dx(dx) {}
    };

    // ---- Whole tree ----
    AlberoBin0() : radice(nullptr) {}
    AlberoBin0(const AlberoBin0& t);
    // A root carrying `info` over copies of `s` (left) and `d` (right).
    AlberoBin0(char info, const AlberoBin0& s, const AlberoBin0& d);
    ~AlberoBin0();
    AlberoBin0& operator=(const AlberoBin0& t);
    // Structural equality: same symbols in the same shape.
    int operator==(const AlberoBin0& t) const { return AlberiUguali(radice, t.radice); }

    int NumNodi() const { return NumNodiR(radice); }
    int Vuoto() const { return radice == nullptr; }
    // Copies of the root's subtrees; empty for a missing child or an empty tree.
    AlberoBin0 LSubTree() const;
    AlberoBin0 RSubTree() const;
    // The root's symbol; 0 for an empty tree.
    char Root() const { return radice != nullptr ? radice->info : 0; }
    // Whether some node carries `c`.
    int PresenteInfo(char c) const { return PresenteInfoR(c, radice); }

protected:
    // ---- Node level ----
    // Releases a subtree, children first.
    void DeleteTree(Nodo* n);
    // A deep copy of a subtree, children copied before their parent.
    Nodo* CopyTree(Nodo* n) const;
    int NumNodiR(Nodo* n) const;
    // A node without children; false for a null node.
    int Foglia(Nodo* n) const { return n != nullptr && n->sx == nullptr && n->dx == nullptr; }
    int AlberiUguali(Nodo* a, Nodo* b) const;
    // Pre-order search for `c`, stopping at the first hit.
    int PresenteInfoR(char c, Nodo* n) const;

    // Holds a subtree under construction and releases it unless handed over,
    // so that a construction stopped half-way leaves no node behind.
    class Custode {
    public:
        Custode(AlberoBin0& albero, Nodo* n) : albero_(albero), n_(n) {}
        Custode(const Custode&) = delete;
        Custode& operator=(const Custode&) = delete;
        ~Custode() { albero_.DeleteTree(n_); }
        Nodo* get() const { return n_; }
        // Holds `n`, a new root over the subtree held so far.
        void metti(Nodo* n) { n_ = n; }
        Nodo* rilascia() {
            Nodo* n = n_;
            n_ = nullptr;
            return n;
        }

    private:
        AlberoBin0& albero_;
        Nodo* n_;
    };

    Nodo* radice;
};
