// The gallery's figures and its row-sorted matrix routines.
//
// Layer: programs/shell. Relies on the turtle, the colours and MatriceInt of
// the teaching library. Every figure starts from the turtle's current state
// and leaves the turtle where its drawing ends.
#pragma once

#include "library/Tarta.h"
#include "library/velta7.h"

// ---- Figures (shell_figures.cpp) --------------------------------------------
void linee(Tartaruga& t);                     // 29 lines from the right edge to the top edge
void farfalla(Tartaruga& t);                  // 29 lines through the origin
void Cicloide(Tartaruga& t);                  // 72 segments, growing then shrinking
void FilaQuadrati(Tartaruga& t, float lato);  // five overlapping squares on a corner
void Trama2(Tartaruga& t, float a, float b);  // weave with 45-degree turns, random colours
void Ingranaggio(Tartaruga& t, int denti);    // a closed gear outline
void Molla(Tartaruga& t);                     // five spring loops in Verde and Rosso
void Matassa(Tartaruga& t);                   // fifteen passes with a growing, shrinking turn
void Trama(Tartaruga& t, float a, float b);   // weave with 90-degree turns
void Conchiglia(Tartaruga& t, float lung);    // shell, bound 200
void Conchiglia2(Tartaruga& t, float lung);   // shell, bound 300
void Conchiglia3(Tartaruga& t, float lung);   // as Conchiglia2 with other angles
void Quadrati(Tartaruga& t, float lato);      // twenty squares 15 degrees apart
void DueQuadrati(Tartaruga& t, float lato);   // two squares centred on the start

// ---- Row-sorted matrices (shell_matrix.cpp) -------------------------------------
// Cells read row after row never decrease; counts come from the arguments.
void RiempiMatriceOrdinata(MatriceInt& m, int righe, int colonne);
bool ElementoInMatrice(MatriceInt& m, int righe, int colonne, int valore);
bool ElementoInRiga(MatriceInt& m, int riga, int colonne, int valore);   // linear scan
bool ElementoInRiga2(MatriceInt& m, int riga, int colonne, int valore);  // halving search

// ---- The gallery (shell_gallery.cpp) -------------------------------------------
// Draws the fourteen figures in order, a WaitESC box after each.
void Galleria(Tartaruga& t);
