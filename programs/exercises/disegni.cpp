// Sub-menu 3, the turtle drawings: each builds its own turtle on the shared
// window, clears the page, draws one figure and ends with its closing box.
//
// Layer: programs/exercises. Relies on the turtle, VettoreInt, the grid and
// WaitESC of the teaching library, and on the support routines of disegni.h.
// Lengths kept as int are halved and quartered by integer division; lengths
// kept as float shrink by a double factor and are stored back as float.
#include <cmath>
#include <cstdlib>

#include "programs/exercises/cornice.h"
#include "programs/exercises/disegni.h"
#include "programs/exercises/esercizi.h"

void main11() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int n = Chiedi(t, "Inserisci il numero dei lati che vuoi che venga creato ");
    // With no sides the loop runs no times; the quotients are only taken when
    // there is something to draw, so no infinite length is ever formed.
    const float lato = n > 0 ? 500.0f / static_cast<float>(n) : 0.0f;
    const float giro = n > 0 ? 360.0f / static_cast<float>(n) : 0.0f;
    for (int i = 0; i < n; ++i) {
        t.A(lato);
        t.D(giro);
    }
    WaitESC("CIAO");
}

void main13() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int L = 100, q = L / 4;
    for (int i = 0; i < 4; ++i) {
        t.A(L);
        t.A(q);
        t.S(90);
        t.A(q);
        t.S(90);
        t.A(q);
        t.S(90);
        t.A(q);
    }
    WaitESC("CIAO");
}

void main15() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int L = 50;
    t.S(20);
    for (int i = 0; i < 4; ++i) {
        t.A(L);
        t.D(120);
        t.A(2 * L);
        t.D(120);
    }
    WaitESC("CIAO");
}

void main16() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    for (int i = 0; i < 360; ++i) {
        t.A(1);
        t.D(1);
    }
    WaitESC("CIAO");
}

void main17() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const float giro = 1080.0f / 7;  // three full turns in seven points
    for (int i = 0; i < 7; ++i) {
        t.A(70);
        t.D(giro);
    }
    WaitESC("CIAO");
}

void main18() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const float giro = 3600.0f / 21;  // ten full turns in 21 points
    for (int i = 0; i < 21; ++i) {
        t.A(100);
        t.D(giro);
    }
    WaitESC();
}

void main19() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int L = 50;
    t.D(30);
    Parti(t, -300, 0);
    for (int i = 0; i < 20; ++i) {
        t.A(L);
        t.D(120);
        t.A(L);
        t.D(120);
        t.A(L / 2);
        t.D(120);
    }
    WaitESC();
}

void main20() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Parti(t, -250, 100);
    t.UsaPennelloLargo();
    t.Hide();
    t.TempoPasso(0);
    for (int lato = 10; lato <= 240; lato += 10) {
        quadrato(t, lato);
        t.D(3);
    }
    WaitESC("CIAO");
}

void main21() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    t.TempoPasso(0);
    Parti(t, -100, -80);
    for (int i = 0; i < 100; ++i) {
        t.A(200);
        t.D(92);
    }
    WaitESC("CIAO");
}

void main22() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    Parti(t, -300, -200);
    for (int i = 0; i < 42; ++i) {
        t.A(10);
        t.D(90);
        t.A(10);
        t.S(90);
    }
    WaitESC("CIAO");
}

void main26() {
    Tartaruga t(800, 600);
    t.ClearScreen(Nero);
    t.TempoPasso(10);
    t.CambiaColorePennello(ColoreRGB(std::rand() % 16 - static_cast<int>(Nero)));
    const int n = 300;
    VettoreInt v;
    v.Dimensione(n);
    t.Griglia(Verde, Verde);
    Riempi(v, n);
    Mescola(v, n);
    FaiGrafico(t, v, n);
    WaitESC("RIORDINA");
    t.ClearScreen(Trasparente);
    t.Griglia(Verde, Verde);
    BubbleSort(v, n);
    FaiGrafico(t, v, n);
    WaitESC();
}

void main35() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    for (int i = 0; i < 10; ++i) {
        t.Su();
        // Two statements: y takes the first random number, x the second.
        const int y = std::rand() % 480 - 240;
        const int x = std::rand() % 640 - 320;
        t.Vai(static_cast<float>(x), static_cast<float>(y));
        t.Giu();
        stella5(t, 100);
    }
    WaitESC("CIAO");
}

void main36() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int L = 50;
    for (int i = 0; i < 4; ++i) {
        t.A(2 * L);
        t.D(120);
        t.A(L / 2);
        t.D(120);
    }
    WaitESC("CIAO");
}

void main37() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int L = 50;
    Parti(t, -50, -50);
    for (int i = 0; i < 4; ++i) {
        t.A(L / 4);
        t.D(90);
        t.A(L / 4 + L / 2);
        t.S(90);
        t.A(2 * L);
        t.S(90);
        t.A(L / 4 + L / 2);
        t.D(90);
        t.A(L / 4);
        t.D(90);
    }
    WaitESC("CIAO");
}

void main39() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    float lato = 100.0f;
    for (int i = 0; i < 13; ++i) {
        for (int k = 0; k < 4; ++k) {
            t.A(lato);
            t.D(90);
        }
        t.D(15);
        lato = static_cast<float>(lato * 0.9);
    }
    WaitESC();
}

void main45() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    const int L = 100;
    Parti(t, -50, -50);
    Quadrato(t, L);
    t.Su();
    t.Vai(0, 0);
    t.S(90);
    t.A(static_cast<float>(L * std::sqrt(2.0) / 2));
    t.D(135);
    t.Giu();
    Quadrato(t, L);
    Parti(t, -200, 200);
    t << "Sono troppo forte";
    WaitESC("CIAO");
}

void main52() {
    Tartaruga t(800, 600);
    t.ClearScreen(Trasparente);
    float lato = 100.0f;
    Parti(t, -50, 50);
    t.D(90);
    while (lato >= 10) {
        t.A(lato);
        t.D(90);
        lato = static_cast<float>(lato * 0.8);
    }
    WaitESC();
}
