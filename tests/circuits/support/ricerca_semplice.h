// Test support for circuits: the straightforward wheel search, a stream that
// discards its output, and tables built from rows of marks.
//
// Layer: tests and benchmarks of circuits. Relies on the circuits core.
// PercorsiCircolariHSemplice is the reference the fast search must match
// byte for byte: one wheel string per level, the "used" test a scan of the
// lower levels, the circuit test a scan of one predecessor list.
#pragma once

#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "programs/circuits/tabella2.h"

// ---- reference search ----
// Prints every Hamiltonian circuit through node 1 of the n x n rows, in the
// wheels' depth-first order; returns their number.
int PercorsiCircolariHSemplice(int n, signed char** righe, std::ostream& out);

// ---- output sink ----
// A stream buffer that accepts and drops every character.
class BufferNullo : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// ---- output ----
// The text with the seconds figure of every summary line replaced by "S".
std::string SecondiMascherati(std::string testo);

// ---- tables ----
// A table of rows.size() nodes; a '1' or 'x' at column c of row r is the arc
// r + 1 -> c + 1, any other character no arc.
std::unique_ptr<Tabella2> TabellaDaRighe(const std::vector<std::string>& righe);
// The complete graph on n nodes (every arc between different nodes).
std::unique_ptr<Tabella2> TabellaCompleta(int n);
// The program's random example graph of n nodes drawn first after
// srand(seme) (1: the unseeded start of every run), diagonal cleared as in
// the example loop.
std::unique_ptr<Tabella2> TabellaCasuale(int n, unsigned seme = 1);
