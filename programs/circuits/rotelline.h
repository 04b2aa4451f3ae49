// Rotelline: the enumeration of every Hamiltonian circuit through node 1.
//
// Layer: programs/circuits. Relies on the table's rows and the node symbols.
// The path is grown backwards from node 1: level 1 holds node 1 and the node
// of level l + 1 is a predecessor of the node of level l; the candidates of a
// level are tried in ascending node number, so the circuits come out in that
// depth-first order, each once. Nodes are 1..N with N at most 127.
// All storage is made by the constructor; the search allocates nothing and
// only cuts branches that can no longer close a circuit. Its lines go through
// the platform's listing writer: on a terminal each circuit shows as soon as
// it is found, elsewhere the lines leave in large blocks.
#pragma once

#include <iostream>
#include <vector>

#include "platform/console/listing_writer.h"
#include "programs/circuits/insieme_nodi.h"

class Rotelline {
public:
    // ---- life cycle ----
    // Makes N empty wheels and the predecessor lists of the N x N table rows.
    Rotelline(int n, signed char** righe);
    // Frees wheels, lists and sets (all held in containers).
    ~Rotelline() = default;
    Rotelline(const Rotelline&) = delete;
    Rotelline& operator=(const Rotelline&) = delete;

    // ---- search ----
    // Prints every Hamiltonian circuit through node 1 as it is found, with
    // DisplayPercorso, numbered on from `contatiPrima`; returns the last
    // number, `contatiPrima` plus the circuits found (none when N is 0 or 1).
    // Stops at the first write that `out` refuses, with the number reached
    // until then; `out` then reports it. A high `contatiPrima` takes the
    // numbers past int, which no search reaches in a test's time.
    long long PercorsiCircolariH(std::ostream& out = std::cout, long long contatiPrima = 0);
    // Prints one circuit line "\n<numero> percorso H => A..." from the chosen
    // nodes of levels N down to 1 through the search's writer, which moves to
    // `out` first when it wrote elsewhere; nothing when `scelte` is null. The
    // line reaches `out` at once on a terminal, else with the writer's block
    // (at the end of the search, or when this object is destroyed).
    void DisplayPercorso(long long numero, signed char** scelte, std::ostream& out = std::cout);

    // Wheel of level 1..N: its first character is the node chosen there.
    signed char** ruote;
    // List of node 1..N: the 0-terminated ascending nodes with an arc to it.
    signed char** predecessori;
    int numNodi;

private:
    // True when, with `testa` just taken off the free nodes below `precedente`,
    // every free node can still be entered and left.
    bool PuoChiudere(const InsiemeNodi& liberi, int testa, int precedente) const;
    // True when every node of the empty path can be entered and left.
    bool PuoIniziare(const InsiemeNodi& liberi) const;
    // Puts the node on the wheel of the level.
    void Sceglie(int livello, int nodo);
    // With the levels up to N - 2 filled and `testa` at N - 2, the last two
    // levels take the two free nodes in either order: writes the circuits
    // among the two, the smaller node at level N - 1 first, numbered on from
    // `circuiti`; returns the new number.
    long long ChiudeUltimiDue(const InsiemeNodi& liberi, int testa, long long circuiti, std::ostream& out);

    // N + 1 buffers of N + 1 characters, all 0 at first, and the array of
    // pointers to them, slot 0 null and never read: the storage of `ruote`
    // and of `predecessori`.
    class Buffers {
    public:
        explicit Buffers(int n);
        signed char** Puntatori() { return puntatori_.data(); }

    private:
        std::vector<signed char> celle_;
        std::vector<signed char*> puntatori_;
    };
    Buffers bufferRuote;
    Buffers bufferPredecessori;

    std::vector<InsiemeNodi> entrate;    // entrate[j]: the nodes with an arc to j
    std::vector<InsiemeNodi> uscite;     // uscite[k]: the nodes k has an arc to
    std::vector<InsiemeNodi> daProvare;  // per level, the candidates not yet tried
    std::vector<char> simboli;           // SimboloNodo of each node number 0..255 (signed values as bytes)
    platform::ListingWriter scrittore;   // the circuit lines
};
