// Menu 4, items 2 and 3: the trail game. Two players steer their turtles on a
// black field; a running turtle draws a wide white trail, and the player whose
// turtle runs into anything that is not black (or off the field) loses.
//
// Layer: programs/exercises. Relies on the turtle and the key readers.
#include "programs/exercises/esercizi.h"
#include "programs/exercises/giochi.h"
#include "programs/exercises/testo_visibile.h"

namespace {

// Packed key codes of the game's keys.
constexpr int tasto_su = 72 * 256;
constexpr int tasto_destra = 77 * 256;
constexpr int tasto_sinistra = 75 * 256;
constexpr int tasto_8 = '8';
constexpr int tasto_6 = '6';
constexpr int tasto_4 = '4';

constexpr int ritardo_gioco = 25;  // ms per step of a player

// Writes the loss text where the turtle stopped, moved just inside the
// drawing area when it would not show whole there.
void HaPerso(Tartaruga& t, const char* testo) {
    float x = 0, y = 0;
    PuntoPerTesto(t, testo, x, y);
    if (x != t.X() || y != t.Y()) {
        t.Su();
        t.Vai(x, y);
    }
    t << testo;
}

// Runs a player until a key is waiting; true when it hit something.
bool Corri(Tartaruga& t, const char* perso) {
    do {
        t.A(1);
        if (colTar(t) != static_cast<int>(Nero)) {
            HaPerso(t, perso);
            return true;
        }
    } while (!Kbhit());
    return false;
}

}  // namespace

int colTar(Tartaruga& t) {
    t.TempoPasso(0);
    t.Su();
    t.A(2);
    t.Giu();
    t.TempoPasso(ritardo_gioco);
    // Past any edge of the field the page may still answer black: that is a hit too.
    if (t.FuoriSchermo()) return -1;
    return static_cast<int>(t.ColoreSottoLaCoda());
}

int GIOCO(Tartaruga& giocatore1, Tartaruga& giocatore2) {
    for (;;) {
        const int codice = KeyCode();
        if (codice == tasto_su) {
            if (Corri(giocatore1, "hai Perso giocatore 1!!!")) return 0;
        } else if (codice == tasto_destra) {
            giocatore1.D(45);
        } else if (codice == tasto_sinistra) {
            giocatore1.S(45);
        } else if (codice == tasto_8) {
            if (Corri(giocatore2, "Hai perso giocatore 2!!!")) return 0;
        } else if (codice == tasto_6) {
            giocatore2.D(45);
        } else if (codice == tasto_4) {
            giocatore2.S(45);
        }
    }
}

void main40() {
    Tartaruga t(800, 600);
    t.ClearScreen(Verde);
    t.Hide();
    Tartaruga giocatore1(800, 600);
    Tartaruga giocatore2(800, 600);
    for (Tartaruga* g : {&giocatore1, &giocatore2}) {
        g->TempoPasso(ritardo_gioco);
        g->UsaPennelloLargo();
    }
    giocatore1.ClearScreen(Nero);
    giocatore1.Su();
    giocatore2.Su();
    giocatore1.Vai(150, 0);
    giocatore2.Vai(-150, 0);
    giocatore1.Giu();
    giocatore2.Giu();
    GIOCO(giocatore1, giocatore2);
    WaitESC();
}
