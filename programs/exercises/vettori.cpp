// Routines of the vector exercises: sorting, searching, counting, runs.
//
// Layer: programs/exercises. Relies on the containers of the teaching library.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iostream>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

// Bubble sort, ascending, over the first n cells. Pass i carries the largest remaining value to
// cell n-1-i, so the inner bound shrinks by one each pass. Equal neighbours are never swapped.
void RiordinaVettore(VettoreInt& v, int n) {
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1 - i; ++j)
            if (v[j] > v[j + 1]) {
                const int scambio = v[j];
                v[j] = v[j + 1];
                v[j + 1] = scambio;
            }
}

// On ties the first position of the maximum is kept, because only a strictly greater value moves
// it.
int TrovaPosMax(VettoreInt& v, int n) {
    int massimo = v[0];
    int posizione = 0;
    for (int i = 1; i < n; ++i)
        if (v[i] > massimo) {
            massimo = v[i];
            posizione = i;
        }
    return posizione;
}

double MediaElementiVettore(VettoreInt& v, int n) {
    float somma = 0;
    for (int i = 0; i < n; ++i) somma += v[i];
    return somma / n;
}

// Makes n/2 swaps of mirrored cells. With odd n the middle cell stays: n=5 swaps cells 0 and 4,
// then 1 and 3.
void RovesciaVettore(VettoreInt& v, int n) {
    for (int i = 0; i < n / 2; ++i) {
        const int scambio = v[i];
        v[i] = v[n - 1 - i];
        v[n - 1 - i] = scambio;
    }
}

int ElementiComuni(VettoreInt& v, int n, int x) {
    int volte = 0;
    for (int i = 0; i < n; ++i)
        if (v[i] == x) ++volte;
    return volte;
}

// Returns the length of the longest strictly increasing run. For 1,3,2,4,5 the run 2,4,5 gives 3.
// The return also weighs the run still open when the loop ends.
int SeqPiuLungaConsecutiva(VettoreInt& v, int n) {
    if (n <= 0) return 0;
    int corrente = 1, migliore = 1;
    for (int i = 0; i < n - 1; ++i) {
        if (v[i] < v[i + 1]) {
            ++corrente;
        } else {
            if (corrente > migliore) migliore = corrente;
            corrente = 1;
        }
    }
    return corrente > migliore ? corrente : migliore;
}

// Prints a[i] once for each equal b[j], so a value that appears twice in b is printed twice.
void Stopt(VettoreInt& a, VettoreInt& b, Tartaruga& t, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (a[i] == b[j]) t << a[i] << "   ";
}

// Needs v ascending between lo and hi. mid is taken as lo+(hi-lo)/2 so the sum of the bounds
// cannot overflow.
bool RicercaDicotomica(int x, int lo, int hi, VettoreInt& v) {
    if (lo > hi) return false;
    const int mid = lo + (hi - lo) / 2;
    if (v[mid] == x) return true;
    if (v[mid] > x) return RicercaDicotomica(x, lo, mid - 1, v);
    return RicercaDicotomica(x, mid + 1, hi, v);
}

// Each cell is the previous one plus 1 to 10, so the vector strictly increases and holds no
// duplicates; v[0] is 0 to 9. On false, the cells from the stopping one on are not written.
bool CreaVettSenzaDoppi(int n, VettoreInt& v) {
    v.Dimensione(n);
    v[0] = std::rand() % 10;
    for (int i = 1; i < n; ++i) {
        const std::int64_t valore = std::int64_t{v[i - 1]} + std::rand() % 10 + 1;
        if (valore > INT_MAX) return false;  // beyond what a cell holds
        v[i] = static_cast<int>(valore);
    }
    return true;
}

void RiempiConNegativi(Tartaruga& t, VettoreInt& v, int n) {
    // Each value falls between -50 and 49.
    for (int i = 0; i < n; ++i) v[i] = std::rand() % 100 - 50;
    Riga(t, 2);
    Elenca(t, v, n);
}

// Adds to pos and neg without resetting them, so callers start them at zero. Zeros count in
// neither.
void PosNeg(VettoreInt& v, int n, int& pos, int& neg) {
    for (int i = 0; i < n; ++i) {
        if (v[i] > 0) ++pos;
        if (v[i] < 0) ++neg;
    }
}

// A comma follows every cell, odd or not, so even values leave empty slots: 1,2,3 prints "1,,3,".
void ElementiDispari(Tartaruga& t, VettoreInt& v, int n) {
    for (int i = 0; i < n; ++i) {
        if (v[i] % 2 != 0) t << v[i];
        t << ",";
    }
}
