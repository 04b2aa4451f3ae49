// GrafoCasuale: the program's random example graphs.
//
// Layer: programs/circuits. Relies on Maglia and the C library's rand, which
// circuits never seeds, so every run draws the same graphs.
#pragma once

#include "programs/circuits/maglia.h"

// Smallest and largest node count of a random graph.
constexpr int kMinNodi = 5;
constexpr int kMaxNodi = 62;

// Adds the nodes 1..n (5..62) and n arcs per pass (4 passes up to 19 nodes,
// 2 from 20): each pass shuffles an origin and a target sequence with two
// rand() draws per position and joins them position by position, so every
// node gains one way out and one way in.
void GrafoCasuale(Maglia& grafo, int n);
