// The fourteen figures of the gallery.
//
// Layer: programs/shell. Relies on the turtle and the colours of the teaching
// library.
//
// Lengths scaled by 1.08, 0.9 or the square root of 2 are computed in double
// precision from the float value and rounded to float where passed on.
#include "programs/shell/shell.h"

namespace {
// The square root of 2 in double, used for the diagonals of FilaQuadrati and DueQuadrati.
constexpr double radice2 = 1.4142135623730951;

// Four sides with left turns of 90 degrees make 360 degrees in all, so the turtle ends where it
// started, with the same heading.
void quadrato_sinistro(Tartaruga& t, float lato) {
    for (int k = 0; k < 4; ++k) {
        t.Avanti(lato);
        t.S(90);
    }
}
}  // namespace

// v runs from -350 to 350 in steps of 25, which is 29 values. Each line joins (350,-v) on the
// right to (v,350) at the top. Moves between lines are made with the pen up, and the pen is left
// down.
void linee(Tartaruga& t) {
    t.Su();
    for (int v = -350; v <= 350; v += 25) {
        t.Vai(350, static_cast<float>(-v));
        t.Giu();
        t.Vai(static_cast<float>(v), 350);
        t.Su();
    }
    t.Giu();
}

// Each line joins (-350,v) to (350,-v), which are opposite points through the origin.
void farfalla(Tartaruga& t) {
    t.Su();
    for (int v = -350; v <= 350; v += 25) {
        t.Vai(-350, static_cast<float>(v));
        t.Giu();
        t.Vai(350, static_cast<float>(-v));
        t.Su();
    }
    t.Giu();
}

// The first loop draws lengths 10 to 45 and leaves lung at 46; the second draws 46 down to 11. Its
// 72 right turns of 10 degrees make 720 degrees, so the heading returns.
void Cicloide(Tartaruga& t) {
    float lung = 10;
    for (int k = 0; k < 36; ++k) {
        t.Avanti(lung);
        lung = lung + 1;
        t.GiraDestra(10);
    }
    for (int k = 0; k < 36; ++k) {
        t.Avanti(lung);
        lung = lung - 1;
        t.GiraDestra(10);
    }
}

// Between squares the turtle jumps, pen up, three quarters of the diagonal: for lato 100, about
// 141.42 - 35.36 = 106.07. The S(45) undoes the D(45), so every square starts with the same
// heading.
void FilaQuadrati(Tartaruga& t, float lato) {
    t.GiraDestra(45);
    for (int k = 0; k < 5; ++k) {
        quadrato_sinistro(t, lato);
        t.Su();
        t.D(45);
        t.A(static_cast<float>(lato * radice2 - lato * radice2 / 4));
        t.S(45);
        t.Giu();
    }
}

// Stops once b drops below 6; from Galleria's b=300 that gives 50 drawing calls. Each colour
// change applies to the next call's lines.
void Trama2(Tartaruga& t, float a, float b) {
    if (!(b >= 6)) return;
    t.Avanti(a);
    t.GiraDestra(45);
    t.Avanti(b);
    t.GiraDestra(45);
    t.Color(ColoreRGB::Random());
    Trama2(t, a + 6, b - 6);
}

// Each tooth turns 120 right and 120-dente left, a net of dente right. Over denti teeth that adds
// up to 360 degrees and closes the outline; for 20 teeth dente is 18.
void Ingranaggio(Tartaruga& t, int denti) {
    const float dente = static_cast<float>(360.0 / denti);
    for (int k = 0; k < denti; ++k) {
        t.Avanti(50);
        t.D(120);
        t.A(50);
        t.S(120 - dente);
    }
}

// lung is an int. The Verde loop draws 30 down to 13 and the Rosso loop 12 up to 29, leaving 30
// for the next round. The 36 turns of 10 degrees in each round make one full turn.
void Molla(Tartaruga& t) {
    int lung = 30;
    t.Su();
    t.Vai(-300, 0);
    t.GiraDestra(90);
    t.Giu();
    for (int giro = 0; giro < 5; ++giro) {
        t.Color(Verde);
        for (int k = 0; k < 18; ++k) {
            t.Avanti(static_cast<float>(lung));
            t.GiraDestra(10);
            --lung;
        }
        t.Color(Rosso);
        for (int k = 0; k < 18; ++k) {
            t.Avanti(static_cast<float>(lung));
            t.GiraDestra(10);
            ++lung;
        }
    }
}

// giro rises from 5 to 16, then falls from 17 to 6, ending at 5 again, so each of the 15 passes
// draws the same shape.
void Matassa(Tartaruga& t) {
    float giro = 5;
    t.GiraDestra(90);
    for (int passo = 0; passo < 15; ++passo) {
        for (int k = 0; k < 12; ++k) {
            t.Avanti(20);
            t.GiraDestra(giro);
            giro = giro + 1;
        }
        for (int k = 0; k < 12; ++k) {
            t.Avanti(20);
            t.GiraDestra(giro);
            giro = giro - 1;
        }
    }
}

// From b=300 there are 30 drawing calls before b falls below 10.
void Trama(Tartaruga& t, float a, float b) {
    if (!(b >= 10)) return;
    t.Avanti(a);
    t.GiraDestra(90);
    t.Avanti(b);
    t.GiraDestra(90);
    Trama(t, a + 10, b - 10);
}

// lung grows 8% per call. From 10, 39 calls draw before it reaches 200: 10 times 1.08 to the 39th
// is about 201.
void Conchiglia(Tartaruga& t, float lung) {
    if (!(lung < 200)) return;
    t.Avanti(lung);
    t.S(70);
    t.Avanti(lung);
    t.S(20);
    t.Indietro(lung);
    t.D(126);
    Conchiglia(t, static_cast<float>(lung * 1.08));
}

// From 10, 45 calls draw before lung reaches 300.
void Conchiglia2(Tartaruga& t, float lung) {
    if (!(lung < 300)) return;
    t.Avanti(lung);
    t.S(103);
    t.Avanti(lung);
    t.D(170);
    t.Avanti(lung);
    t.S(103);
    Conchiglia2(t, static_cast<float>(lung * 1.08));
}

void Conchiglia3(Tartaruga& t, float lung) {
    if (!(lung < 300)) return;
    t.Avanti(lung);
    t.S(67);
    t.Avanti(lung);
    t.D(170);
    t.Avanti(lung);
    t.S(67);
    Conchiglia3(t, static_cast<float>(lung * 1.08));
}

// Each square is 0.9 of the previous one: 200, 180, 162, down to about 27 for the 20th. The turns
// of 15 degrees add up to 300 degrees.
void Quadrati(Tartaruga& t, float lato) {
    ColoreRGB c = Rosso;
    for (int k = 0; k < 20; ++k) {
        for (int s = 0; s < 4; ++s) {
            t.Avanti(lato);
            t.D(90);
        }
        t.D(15);
        t.Color(c++);
        lato = static_cast<float>(lato * 0.9);
    }
    t.Color(Rosso);
}

void DueQuadrati(Tartaruga& t, float lato) {
    const float mezza_diagonale = static_cast<float>(lato * radice2 / 2);
    t.Su();
    for (int k = 0; k < 2; ++k) {
        t.A(mezza_diagonale);
        t.S(135);
        t.Giu();
        quadrato_sinistro(t, lato);
        t.Su();
        t.D(135);
        t.I(mezza_diagonale);
        t.D(45);
    }
}
