// The module ALBEROB0 of the teaching library: the binary tree and the
// expression scanner.
//
// Layer: library. Espressione builds on both; programs use neither directly.
#pragma once

// ---- Binary tree ---------------------------------------------------------------
// AlberoBin0 and its Nodo: deep copies, comparison, counting, search.
#include "library/ALBEROB0/AlberoBin0.h"

// ---- Expression scanner ------------------------------------------------------------
// ASF_Espr: text to token string and constants table; F_SIMB, FUNC.
#include "library/ALBEROB0/ASF_Espr.h"
