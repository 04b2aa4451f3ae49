// LetturaDaFile: fills a graph from an adjacency-matrix text file.
//
// Layer: programs/circuits. Relies on Maglia and the ENTER pause.
// The first line's length is the order N (nodes 1..N); a "1" at position c
// of line r is the arc r -> c; any other character is ignored. A carriage
// return before the line feed belongs to the line end. A line of up to 98
// characters is read whole; of a longer one the first 98 count and the
// reading ends with that row. At most 248 "1" marks are accepted.
#pragma once

#include <iostream>
#include <string>

#include "programs/circuits/maglia.h"

// ---- exit codes ----
constexpr int kFileIllegibile = 2;      // the file cannot be opened or read
constexpr int kTroppiCollegamenti = 3;  // more than 248 "1" marks

// ---- reading ----
// Fills `grafo` from the named file. Returns 0, or the exit code with which
// the caller must end the program (its message, and for an unreadable file
// the ENTER pause, already given).
int LetturaDaFile(const std::string& nomeFile, Maglia& grafo, std::istream& in = std::cin,
                  std::ostream& out = std::cout);
