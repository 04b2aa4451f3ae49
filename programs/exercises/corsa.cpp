// Menu 4, item 4: the colouring race. Two turtles move on their own, bounce
// back from the edges and paint discs; the players only steer. When the time
// is up, whoever painted more of the window wins.
//
// Layer: programs/exercises. Relies on the turtle, the key readers and the
// stopwatch.
#include "programs/exercises/esercizi.h"
#include "programs/exercises/giochi.h"

namespace {

// Packed key codes of the race's keys.
constexpr int tasto_sinistra = 75 * 256;
constexpr int tasto_destra = 77 * 256;

constexpr int ritardo_corsa = 20;  // ms per step of a racing turtle
constexpr float svolta = 30;       // degrees of one steering key

void Sterza(int codice, Tartaruga& verde, Tartaruga& rossa) {
    switch (codice) {
        case tasto_sinistra:
            verde.S(svolta);
            break;
        case tasto_destra:
            verde.D(svolta);
            break;
        case 'S':
        case 's':
            rossa.S(svolta);
            break;
        case 'D':
        case 'd':
            rossa.D(svolta);
            break;
        default:
            break;
    }
}

// A turtle outside the drawing area steps back and turns round.
void Rimbalza(Tartaruga& t) {
    if (!t.FuoriSchermo()) return;
    t.Su();
    t.I(15);
    t.D(180);
}

void Dipingi(Tartaruga& t, ColoreRGB colore) {
    t.CambiaColorePennello(colore);
    t.Cerchio(10);
}

}  // namespace

void PassataCorsa(Tartaruga& verde, Tartaruga& rossa, EtichettaTempo& etichetta, float tempo) {
    etichetta.Lettura(tempo);
    Rimbalza(verde);
    Rimbalza(rossa);
    verde.A(5);
    rossa.A(5);
    Dipingi(verde, Verde);
    Dipingi(rossa, Rosso);
    etichetta.DaCapo();
}

void gioco(Tartaruga& verde, Tartaruga& rossa, int secondi) {
    verde.CambiaColorePennello(Verde);
    rossa.CambiaColorePennello(Rosso);
    EtichettaTempo etichetta(verde, rossa);
    // Counted in 64 bits: the largest length typed still gives a limit.
    const float limite = static_cast<float>(static_cast<long long>(secondi) + 1);
    Cronometro crono;
    crono.Start();
    for (;;) {
        if (crono.Tempo() > limite) {
            crono.Stop();
            return;
        }
        while (!Kbhit()) {
            if (crono.Tempo() > limite) return;
            PassataCorsa(verde, rossa, etichetta, crono.Tempo());
        }
        Sterza(KeyCode(), verde, rossa);
    }
}

void main43() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    t.Hide();
    Tartaruga verde(800, 600);
    Tartaruga rossa(800, 600);
    verde.TempoPasso(ritardo_corsa);
    rossa.TempoPasso(ritardo_corsa);
    verde.Su();
    verde.Vai(-80, 40);
    rossa.Su();
    rossa.Vai(80, 40);
    WaitESC("Premi esc per iniziare il gioco");
    verde.Vai(-50, 140);
    int secondi = 0;
    verde << "Per quanti secondi vuoi giocare? ";
    verde >> secondi;
    verde.ClearScreen(Trasparente);
    gioco(verde, rossa, secondi);
    verde.Su();
    verde.Vai(-100, 48);
    verde.Giu();
    verde.CambiaColorePennello(Blu);
    verde << "Loading results...";
    verde.Hide();
    rossa.Hide();
    const char esito = fine();
    verde.Su();
    verde.Vai(1, 45);
    verde.Giu();
    if (esito == 'r')
        verde << "Ha vinto la tartaruga rossa";
    else if (esito == 'p')
        verde << "parita'                    ";
    else
        verde << "Ha vinto la tartaruga verde";
    WaitESC("CIAO");
}
