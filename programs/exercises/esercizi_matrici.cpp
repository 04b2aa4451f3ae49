// Sub-menu 1, the matrix exercises and the console-only vector: sizes read in
// the window (or on the console), results in the window and on the console.
//
// Layer: programs/exercises. Relies on the turtle and the containers of the
// teaching library.
#include <cstdint>
#include <iostream>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"
#include "programs/exercises/testo_visibile.h"

void main30() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    MatriceInt m;
    int r, c;
    ChiediDue(t, "Inserisci il numero di righe ", "Inserisci il numero di colone ", r, c);
    m.Dimensioni(r, c);
    RiempiACaso(m, r, c);
    std::cout << m << "\n\n" << std::flush;
    t << "Gli elementi di questa matrice sono ";
    ScriviRisultato(t, Testo(std::int64_t{r} * c));
    WaitESC();
}

void main31() {
    Tartaruga t(800, 600);
    t << "Questo programma restituisce la diagonale principale di una matrice QUADRATA" << endl;
    t.ClearScreen(Trasparente);
    MatriceInt m;
    int r, c;
    ChiediDue(t, "Inserisci il numero di righe ", "Inserisci il numero di colone ", r, c);
    if (r == c) m.Dimensioni(r, c);
    RiempiACaso(m, r, c);
    std::cout << m << "\n\n" << std::flush;
    t << "Gli elementi di questa matrice sono ";
    ScriviRisultato(t, Testo(std::int64_t{r} * c));
    Diagonale(m, r);
    WaitESC();
}

void main38() {
    Console("Inserisci la grandezza del vettore ");
    const int n = LeggiConsole();
    {
        VettoreInt v;
        // The label follows the vector's making, which ends the run for a size
        // the vector refuses. Values that would pass the largest int are not
        // written.
        const bool fatto = CreaVettSenzaDoppi(n, v);
        std::cout << "Il vettore senza doppi e': ";
        if (fatto)
            std::cout << v;
        else
            std::cout << risultato_troppo_grande;
        std::cout << std::flush;
    }
    WaitESC();
}

void main42() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    t.Hide();
    MatriceInt m;
    int r, c;
    ChiediDue(t, "Inserisci il numero di righe della matrice ", "Inserisci il numero di colonne della matrice ", r, c);
    m.Dimensioni(r, c);
    RiempiMatrice(m, r, c);
    OrdinaMatrice(m, r, c);
    WaitESC();
}

void main44() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    MatriceInt m;
    int r, c;
    ChiediDue(t, "Inserisci il numero di righe della matrice ", "Inserisci il numero di colonne della matrice ", r, c);
    m.Dimensioni(r, c);
    Riga(t, 1);
    t << "La matrice originale \x8a";
    RiempiMatrice(m, r, c);
    MediaMatrice(m, r, c);
    WaitESC();
}
