// Tabella2: the square 0/1 adjacency table of a graph, its listing and the
// timed circuit search on it.
//
// Layer: programs/circuits. Relies on Maglia, Rotelline and the platform
// clock. Row r and column c stand for the nodes at list positions r and c,
// that is the nodes r + 1 and c + 1. The table owns its rows and keeps no
// reference to the graph it was built from.
#pragma once

#include <cstdint>
#include <iostream>

#include "programs/circuits/maglia.h"

class Tabella2 {
public:
    // ---- life cycle ----
    // Builds the table from the graph (numbers the nodes, marks the arcs).
    explicit Tabella2(Maglia& grafo);
    // Frees the rows and the row array.
    ~Tabella2();
    Tabella2(const Tabella2&) = delete;
    Tabella2& operator=(const Tabella2&) = delete;

    // ---- filling ----
    // Writes each node's list position into `indice` and marks every arc.
    void AssociaAlGrafo(Maglia& grafo);
    // Clears every diagonal cell (drops arcs from a node to itself).
    void AnnullaDiagonale();

    // ---- output ----
    // Prints the table in groups of five columns and ten rows, with an ENTER
    // pause every 24 counted lines and one at the end.
    void DisplayTabella(std::ostream& out = std::cout, std::istream& in = std::cin);
    // Runs and times the search of every circuit through node 1, prints the
    // circuits and a summary line, pauses; returns the number of circuits.
    // When `out` refuses the lines, the search stops there and neither the
    // summary nor the pause follows. The count starts from `contatiPrima`,
    // as in Rotelline::PercorsiCircolariH.
    long long PercorsiCircolariH(std::ostream& out = std::cout, std::istream& in = std::cin,
                                 long long contatiPrima = 0);

    int dimensione;
    signed char** matrice;
};

// The millisecond tick count as a floating value.
double Cronometro();
// Seconds between two readings of the 32-bit millisecond tick count, right
// also when the count wrapped around between them.
double SecondiTrascorsi(std::uint32_t t0, std::uint32_t t1);
