// Maglia: the directed graph of circuits, as sorted singly linked lists.
//
// Layer: programs/circuits. Every search by number is a walk from the list
// head that stops at the first node not smaller than the key.
#include "programs/circuits/maglia.h"

// An empty graph: no nodes, order 0, no arcs numbered yet.
Maglia::Maglia() : listaNodi(nullptr), ordine(0), contaArchi(0) {}

Maglia::~Maglia() { DistruggiGrafo(listaNodi); }

Maglia::NodoInfo* Maglia::CercaPtrNodo(signed char numero) {
    NodoInfo* p = listaNodi;
    while (p != nullptr && p->numero < numero) p = p->prossimo;
    // Null when the walk passes the place where numero would be, or reaches the end.
    return (p != nullptr && p->numero == numero) ? p : nullptr;
}

int Maglia::InserisciNodo(signed char numero) {
    // A number already present changes nothing and returns 0.
    if (CercaPtrNodo(numero) != nullptr) return 0;
    // A smaller head sends the insertion down the list. Otherwise, with an empty list or a number
    // smaller than every node, the new node becomes the head.
    if (listaNodi != nullptr && listaNodi->numero < numero) {
        InsOrdinatoNodoR(listaNodi->prossimo, numero);
    } else {
        listaNodi = new NodoInfo{numero, 0, nullptr, listaNodi};
    }
    ++ordine;
    return 1;
}

// The link is taken by reference, so the new node replaces the pointer that led to the first node
// not smaller than numero.
Maglia::NodoInfo* Maglia::InsOrdinatoNodoR(NodoInfo*& link, signed char numero) {
    if (link != nullptr && link->numero < numero) {
        return InsOrdinatoNodoR(link->prossimo, numero);
    }
    link = new NodoInfo{numero, 0, nullptr, link};
    return link;
}

int Maglia::CollegaArco(signed char origine, signed char arrivo) {
    NodoInfo* a = CercaPtrNodo(origine);
    NodoInfo* b = CercaPtrNodo(arrivo);
    if (a == nullptr || b == nullptr) return 0;
    // Arcs are numbered by a running count kept in a signed char; the third arc joined gets 3.
    contaArchi = static_cast<signed char>(contaArchi + 1);
    CellaArco* nuova = new CellaArco{b, nullptr, contaArchi};
    // Arc lists are kept sorted by target number; among equal targets, the newest arc comes first.
    if (a->listaArchi != nullptr && b->numero > a->listaArchi->nodoArrivo->numero) {
        InsOrdinatoListaArchiR(a->listaArchi->prossimo, nuova);
    } else {
        nuova->prossimo = a->listaArchi;
        a->listaArchi = nuova;
    }
    return 1;
}

void Maglia::InsOrdinatoListaArchiR(CellaArco*& link, CellaArco* nuova) {
    if (link != nullptr && link->nodoArrivo->numero < nuova->nodoArrivo->numero) {
        InsOrdinatoListaArchiR(link->prossimo, nuova);
        return;
    }
    nuova->prossimo = link;
    link = nuova;
}

void Maglia::DistruggiGrafo(NodoInfo* p) {
    if (p == nullptr) return;
    // The tail is freed first, so the recursion is as deep as the node list is long.
    DistruggiGrafo(p->prossimo);
    CellaArco* c = p->listaArchi;
    while (c != nullptr) {
        CellaArco* dopo = c->prossimo;
        delete c;
        c = dopo;
    }
    delete p;
}

void Maglia::DisplayGrafo(std::ostream& out) {
    out << "\n\n ========= Nodi e collegamenti del grafo ========";
    for (NodoInfo* p = listaNodi; p != nullptr; p = p->prossimo) {
        // The node number is written as the character with that code, not as digits.
        out << '\n' << static_cast<char>(p->numero);
        if (p->listaArchi == nullptr) {
            out << " non si collega ad alcun nodo ";
            continue;
        }
        out << " collegato con -> ";
        for (CellaArco* c = p->listaArchi; c != nullptr; c = c->prossimo) {
            out << ' ' << static_cast<char>(c->nodoArrivo->numero) << " -" << static_cast<int>(c->numeroArco) << "????";
        }
    }
}
