// Menu 4, item 1: guess the sum of two dice.
//
// Layer: programs/exercises. Relies on the frame's text rows and prompts.
#include <cstdlib>

#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

void main12() {
    Tartaruga t(800, 600);
    t.Hide();
    t.ClearScreen(Azzurro);
    const int d1 = std::rand() % 6 + 1;
    const int d2 = std::rand() % 6 + 1;
    const int somma = d1 + d2;
    Riga(t, 1);
    const int ipotesi = Chiedi(t, "Inserisci il numero che pensi che esca ");
    if (ipotesi == somma) {
        Riga(t, 6);
        t << "Bravo Hai vinto";
    } else {
        t << "Non hai indovinato la somma dei dadi e' ";
    }
    t << somma;
    WaitESC("CIAO");
}
