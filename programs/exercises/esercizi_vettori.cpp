// Sub-menu 1, the vector exercises: each asks for a size, fills a vector at
// random, shows it and what it computed, and ends with the closing box.
//
// Layer: programs/exercises. Relies on the turtle and the containers of the
// teaching library.
#include <iostream>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

namespace {

// Row k: the title; row k + 1: the first n values.
void TitoloEValori(Tartaruga& t, int k, const char* titolo, VettoreInt& v, int n) {
    Riga(t, k);
    t << titolo;
    Riga(t, k + 1);
    Elenca(t, v, n);
}

}  // namespace

// Lifting the pen first lets the later Vai calls place each block of text without drawing a line.
// The unsorted list goes at y 150 and the sorted list at y 50, below it.
void main1() {
    Tartaruga t(800, 600);
    t.Su();
    t.ClearScreen(Trasparente);
    VettoreInt v;
    t.Vai(-300, 220);
    // The size read here is the element count that every later call gets, and the vector is sized
    // to it before it is filled.
    const int n = Chiedi(t, grandezza_vettore);
    v.Dimensione(n);
    RiempiACaso(v, n);
    t.Vai(-300, 150);
    t << "Vettore disordinato\n\n";
    Elenca(t, v, n);
    // The pen is placed before the sort, so the sorted title and values start at y 50 whatever
    // RiordinaVettore does with the turtle.
    t.Vai(-300, 50);
    RiordinaVettore(v, n);
    t << "Vettore ordinato\n\n";
    Elenca(t, v, n);
    WaitESC();
}

void main2() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    Parti(t, -300, 220);
    const int n = Chiedi(t, grandezza_vettore);
    v.Dimensione(n);
    RiempiACaso(v, n);
    Parti(t, -300, 150);
    Elenca(t, v, n);
    Parti(t, -320, 180);
    t << "L'elemento piu' grande si trova nella posizione:" << TrovaPosMax(v, n);
    WaitESC();
}

void main3() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    Riga(t, 1);
    const int n = Chiedi(t, grandezza_vettore);
    Riga(t, 2);
    v.Dimensione(n);
    RiempiACaso(v, n);
    Elenca(t, v, n);
    Riga(t, 3);
    t << "La media all'interno del vettore \x8a:";
    // An empty vector gets a sentence instead of a mean, so MediaElementiVettore is called only
    // with at least one element.
    if (n > 0)
        t << MediaElementiVettore(v, n);
    else
        t << " un vettore vuoto non ha media";
    WaitESC();
}

void main4() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    // ChiediVettore returns the count that sizes every later call. The titles then use rows 2 to
    // 5, so with k = 2 and k = 4 the original and reversed vectors never share a row.
    const int n = ChiediVettore(t, v);
    TitoloEValori(t, 2, "Il vettore originale \x8a", v, n);
    RovesciaVettore(v, n);
    TitoloEValori(t, 4, "Il vettore invertito \x8a:", v, n);
    WaitESC();
}

void main5() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    const int n = ChiediVettore(t, v);
    Riga(t, 2);
    Elenca(t, v, n);
    Riga(t, 3);
    // The number is asked after the vector is listed on row 2, so it can be picked from the values
    // shown.
    const int x = Chiedi(t, "Inserisci il numero che vuoi vedere quante volte \x8a presente nel vettore ");
    Riga(t, 4);
    t << "IL numero di elementi presenti \x8a: " << ElementiComuni(v, n, x);
    WaitESC();
}

void main6() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    const int n = ChiediVettore(t, v);
    Riga(t, 2);
    Elenca(t, v, n);
    Riga(t, 3);
    t << "La sequenza piu'lunga di elementi consecutivi e': " << SeqPiuLungaConsecutiva(v, n);
    WaitESC();
}

void main7() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt a, b;
    Riga(t, 1);
    const int n = Chiedi(t, "Inserisci la grandezza dei due vettori ");
    Riga(t, 2);
    t << "I due vettori sono:";
    // Both vectors get the same size n and are filled one after the other. Stopt then receives
    // that single n for both.
    a.Dimensione(n);
    b.Dimensione(n);
    RiempiACaso(a, n);
    RiempiACaso(b, n);
    Riga(t, 3);
    Elenca(t, a, n);
    Riga(t, 4);
    Elenca(t, b, n);
    Riga(t, 5);
    t << "Gli elementi comuni ai due vettori sono: ";
    Stopt(a, b, t, n);
    WaitESC();
}

void main25() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    const int n = ChiediVettore(t, v);
    TitoloEValori(t, 2, "Vettore disordinato", v, n);
    // The vector is sorted and shown again before the search. The search gets the inclusive index
    // range 0 to n - 1, so n = 8 covers indices 0 to 7. Its answer goes to the console, not to the
    // window.
    RiordinaVettore(v, n);
    TitoloEValori(t, 4, "Vettore ordinato", v, n);
    Riga(t, 6);
    const int x = Chiedi(t, "Inserisci l'elemento che vuoi vedere se \x8a presente");
    Console(RicercaDicotomica(x, 0, n - 1, v) ? "L'elemento \x8a presente nel vettore"
                                              : "L'elemento non \x8a presente nel vettore");
    WaitESC();
}

void main46() {
    Tartaruga t(800, 600);
    NascondiEPulisci(t);
    VettoreInt v;
    // Both counters start at 0. PosNeg gets them only after RiempiConNegativi has filled the
    // vector, and their values are written on rows 3 and 4.
    int pos = 0, neg = 0;
    Riga(t, 1);
    const int n = Chiedi(t, grandezza_vettore);
    v.Dimensione(n);
    RiempiConNegativi(t, v, n);
    PosNeg(v, n, pos, neg);
    Riga(t, 3);
    t << "Gli elementi positivi all'interno del vettore sono: " << pos;
    Riga(t, 4);
    t << "Gli elementi negativi all'interno del vettore sono: " << neg;
    WaitESC();
}

void main47() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    // The figure is hidden after the clear, so only the list and the odd values remain in the
    // window.
    t.Hide();
    VettoreInt v;
    const int n = ChiediVettore(t, v);
    Riga(t, 2);
    Elenca(t, v, n);
    Riga(t, 3);
    t << "Gli elementi dispari presenti in questo vettore sono ";
    ElementiDispari(t, v, n);
    WaitESC();
}
