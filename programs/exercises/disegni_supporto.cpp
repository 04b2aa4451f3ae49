// Support routines of the turtle drawings: squares, stars, and the bar chart.
//
// Layer: programs/exercises. Relies on the turtle and VettoreInt of the
// teaching library.
#include <cstdlib>
#include <utility>

#include "programs/exercises/cornice.h"
#include "programs/exercises/disegni.h"
#include "programs/exercises/esercizi.h"

void quadrato(Tartaruga& t, int lato) {
    for (int i = 0; i < 4; ++i) {
        t.A(static_cast<float>(lato));
        t.D(90);
    }
}

void stella5(Tartaruga& t, int lato) {
    for (int i = 0; i < 5; ++i) {
        t.A(static_cast<float>(lato));
        t.D(144);
    }
}

void Quadrato(Tartaruga& t, int lato) {
    t.Color(ColoreRGB(std::rand() % 6));
    quadrato(t, lato);
}

void Riempi(VettoreInt& v, int n) {
    for (int i = 0; i < n; ++i) v[i] = i + 1;
}

void Mescola(VettoreInt& v, int n) {
    for (int i = 0; i < n; ++i) {
        const int r = std::rand();
        std::swap(v[i], v[r % n]);
    }
}

// The same neighbour-exchange sort as the vector exercises'.
void BubbleSort(VettoreInt& v, int n) { RiordinaVettore(v, n); }

void FaiGrafico(Tartaruga& t, VettoreInt& v, int n) {
    Parti(t, -300, -200);
    t.Hide();
    for (int i = 0; i < n; ++i) {
        t.A(static_cast<float>(v[i]));
        Parti(t, static_cast<float>(-300 + 2 * (i + 1)), -200);
    }
}
