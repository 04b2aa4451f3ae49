// Support routines of the turtle drawings (sub-menu 3): squares, stars, and
// the bar chart of a vector before and after sorting it.
//
// Layer: programs/exercises. Relies on the turtle and VettoreInt of the
// teaching library; every cell access goes through the checked index.
#pragma once

#include "library/Tarta.h"
#include "library/velta7.h"

// Four times forward `lato`, right 90: a square clockwise, back where it began.
void quadrato(Tartaruga& t, int lato);
// Five times forward `lato`, right 144: a five-pointed star, back where it began.
void stella5(Tartaruga& t, int lato);
// A square as `quadrato`, in the packed colour rand() % 6 (a red of 0 to 5).
void Quadrato(Tartaruga& t, int lato);
// Cells 0 to n - 1 get the values 1 to n.
void Riempi(VettoreInt& v, int n);
// For each cell i in turn, exchanges it with cell rand() % n.
void Mescola(VettoreInt& v, int n);
// Ascending order by exchanging neighbours.
void BubbleSort(VettoreInt& v, int n);
// One upward bar per cell, as long as its value, at x = -300 + 2i from y = -200;
// hides the turtle's figure (one more hide request per call).
void FaiGrafico(Tartaruga& t, VettoreInt& v, int n);
