// Maglia: the directed graph of circuits, as sorted singly linked lists.
//
// Layer: programs/circuits. Relies on the standard library only.
// Node numbers are signed 8-bit values compared as signed numbers. The node
// list stays in ascending order of number, each number at most once; each
// node's arc list stays in ascending order of target number, a later arc in
// front of earlier arcs to the same target. Arcs are numbered by an 8-bit
// signed counter that wraps from 127 to -128. The graph owns every node and
// cell and is never copied.
#pragma once

#include <iostream>

class Maglia {
public:
    struct CellaArco;

    // One node and the head of its outgoing arcs.
    struct NodoInfo {
        signed char numero;
        int indice;  // list position, written when a table is built
        CellaArco* listaArchi;
        NodoInfo* prossimo;
    };

    // One arc, kept in the list of its origin node.
    struct CellaArco {
        NodoInfo* nodoArrivo;
        CellaArco* prossimo;
        signed char numeroArco;
    };

    // ---- life cycle ----
    // An empty graph: no nodes, no arcs counted.
    Maglia();
    // Frees every node and cell, the last node first.
    ~Maglia();
    Maglia(const Maglia&) = delete;
    Maglia& operator=(const Maglia&) = delete;

    // ---- nodes ----
    // The node with that number, or null.
    NodoInfo* CercaPtrNodo(signed char numero);
    // Adds the node in order: 1 when added, 0 when the number is already there.
    int InserisciNodo(signed char numero);
    // Recursive step of the sorted insertion; returns the new node.
    NodoInfo* InsOrdinatoNodoR(NodoInfo*& link, signed char numero);

    // ---- arcs ----
    // Adds a numbered arc: 1 when added, 0 when either node is missing.
    int CollegaArco(signed char origine, signed char arrivo);
    // Recursive step of the sorted arc insertion.
    void InsOrdinatoListaArchiR(CellaArco*& link, CellaArco* nuova);

    // ---- release and listing ----
    // Frees that node, the nodes after it and all their cells.
    void DistruggiGrafo(NodoInfo* p);
    // Lists the nodes and their arcs (numbers as raw characters).
    void DisplayGrafo(std::ostream& out = std::cout);

    NodoInfo* listaNodi;
    int ordine;
    signed char contaArchi;
};
