// InsiemeNodi: a set of node numbers 0..127 held in two 64-bit words.
//
// Layer: programs/circuits. Relies on the standard library only.
// Every operation is a handful of word operations, whatever the set's size;
// the members are visited in ascending order.
#pragma once

#include <cstdint>

struct InsiemeNodi {
    std::uint64_t parole[2] = {0, 0};

    // ---- members ----
    // Adds the node n (0..127).
    void Aggiungi(int n) { parole[n >> 6] |= std::uint64_t{1} << (n & 63); }
    // Removes the node n (0..127).
    void Togli(int n) { parole[n >> 6] &= ~(std::uint64_t{1} << (n & 63)); }
    // True when the node n (0..127) is a member.
    bool Contiene(int n) const { return (parole[n >> 6] >> (n & 63)) & 1U; }
    // True when the set has no member.
    bool Vuoto() const { return (parole[0] | parole[1]) == 0; }
    // Removes and returns the smallest member; the set must not be empty.
    int EstraiMinimo() {
        const int w = parole[0] != 0 ? 0 : 1;
        const int bit = __builtin_ctzll(parole[w]);
        parole[w] &= parole[w] - 1;
        return (w << 6) | bit;
    }

    // ---- set algebra ----
    friend InsiemeNodi operator&(const InsiemeNodi& a, const InsiemeNodi& b) {
        InsiemeNodi r;
        r.parole[0] = a.parole[0] & b.parole[0];
        r.parole[1] = a.parole[1] & b.parole[1];
        return r;
    }
    // True when the two sets share a member.
    friend bool SiToccano(const InsiemeNodi& a, const InsiemeNodi& b) {
        return ((a.parole[0] & b.parole[0]) | (a.parole[1] & b.parole[1])) != 0;
    }
};
