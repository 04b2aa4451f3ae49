// The geometry of every drawing of sub-menu 3, in process on a headless
// window: each drawing's recipe is followed in the test with a pencil of its
// own (double precision, logical units), and the drawing must end where the
// pencil ends, facing the same way, with ink along every stroke of the pencil
// and nowhere away from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "programs/exercises/disegni.h"
#include "programs/exercises/esercizi.h"
#include "tests/support/al_box.h"
#include "tests/support/matita.h"
#include "tests/turtle/sonda.h"

namespace {

using prova::digita;

using test_support::Matita;
using test_support::Punto;
using test_support::Tratto;

// The window pixel of a logical point of the 800 x 600 page.
int px(double x) { return static_cast<int>(std::floor(399.5 + x)); }
int py(double y) { return static_cast<int>(std::floor(299.5 - y)); }

// The figure's direction index of a heading: trunc(radians / pi * 8 + 0.4).
int indice_verso(double gradi) {
    Matita m;
    m.gradi = gradi;
    const double g = m.direzione();
    return static_cast<int>(g / 180 * 8 + 0.4);
}

// Where the drawing's own turtle stands at a box: the tail point and
// direction index of the figure that is not the menu turtle's, and whether
// it is shown.
struct Fermo {
    int x, y, verso, conta;
};

Fermo fermo(const Sprite& menu) {
    for (int i = SondaTarta::nSprite() - 1; i >= 0; --i) {
        const Sprite* s = SondaTarta::slot(i);
        if (s == &menu) continue;
        return {SondaTarta::xSinistra(*s) + SondaTarta::codaX(*s), SondaTarta::yAlto(*s) + SondaTarta::codaY(*s),
                SondaTarta::verso(*s), SondaTarta::conta(*s)};
    }
    return {-1, -1, -1, 0};
}

// The stops of the drawing's turtle at each of its boxes.
struct Fermi {
    explicit Fermi(const Sprite& menu) : box([this, &menu] { fermi.push_back(fermo(menu)); }) {}
    std::vector<Fermo> fermi;
    test_support::AlBox box;
};

// A logical rectangle left out of the check for stray ink (written text).
struct Riquadro {
    double x0, y0, x1, y1;
    bool contiene(Punto p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

struct Disegno {
    const char* nome;
    void (*esegui)();
    std::function<void(Matita&)> ricetta;
    bool largo = false;                // the wide pen: strokes 3 pixels wide
    bool fine_x_nota = true;           // false: the turtle ends after a text
    std::vector<Riquadro> testi = {};  // where text is written
    bool nascosta = false;             // the figure hidden at the box
};

double distanza(Punto q, const Tratto& t) {
    const double dx = t.a.x - t.da.x, dy = t.a.y - t.da.y, l2 = dx * dx + dy * dy;
    double k = l2 > 0 ? ((q.x - t.da.x) * dx + (q.y - t.da.y) * dy) / l2 : 0;
    k = k < 0 ? 0 : k > 1 ? 1 : k;
    return std::hypot(q.x - t.da.x - k * dx, q.y - t.da.y - k * dy);
}

bool in_pagina(int x, int y) { return x >= 0 && y >= 0 && x < 800 && y < 600; }

// Whether a pixel within one of (x, y) is inked.
template <class Inchiostro>
bool inchiostro_vicino(int x, int y, Inchiostro inchiostro) {
    for (int j = y - 1; j <= y + 1; ++j)
        for (int i = x - 1; i <= x + 1; ++i)
            if (in_pagina(i, j) && inchiostro(getpixel(i, j))) return true;
    return false;
}

// The drawing's end against the pencil's, then its ink: along every stroke
// (a pixel every 3 units), and nowhere farther than the pen reaches from all
// of them (one pixel in 5 each way).
template <class Inchiostro>
void confronta(const Disegno& d, const Matita& m, const Fermo& f, Inchiostro inchiostro) {
    if (d.fine_x_nota) {
        EXPECT_NEAR(f.x, px(m.p.x), 1) << "end x, logical " << m.p.x;
    }
    EXPECT_NEAR(f.y, py(m.p.y), 1) << "end y, logical " << m.p.y;
    const int verso_atteso = indice_verso(m.gradi);
    if (f.verso != verso_atteso) {
        EXPECT_TRUE(f.verso == indice_verso(m.gradi - 0.05) || f.verso == indice_verso(m.gradi + 0.05))
            << "direction index " << f.verso << ", heading " << m.gradi << " gives " << verso_atteso;
    }
    EXPECT_EQ(f.conta > 0, !d.nascosta) << "figure shown at the box";

    int mancanti = 0, tratteggiati = 0;
    for (const Tratto& t : m.tratti) {
        const double l = std::hypot(t.a.x - t.da.x, t.a.y - t.da.y);
        const int pezzi = static_cast<int>(l / 3) + 1;
        for (int k = 0; k <= pezzi; ++k) {
            const Punto q{t.da.x + (t.a.x - t.da.x) * k / pezzi, t.da.y + (t.a.y - t.da.y) * k / pezzi};
            if (!in_pagina(px(q.x), py(q.y))) continue;
            ++tratteggiati;
            if (!inchiostro_vicino(px(q.x), py(q.y), inchiostro) && ++mancanti <= 5)
                ADD_FAILURE() << "no ink at logical " << q.x << "," << q.y;
        }
    }
    EXPECT_GT(tratteggiati, 0);
    EXPECT_EQ(mancanti, 0);

    const double portata = d.largo ? 4.5 : 3;
    int estranei = 0;
    for (int y = 2; y < 600; y += 5)
        for (int x = 2; x < 800; x += 5) {
            if (!inchiostro(getpixel(x, y))) continue;
            const Punto q{x + 0.5 - 399.5, 299.5 - (y + 0.5)};
            bool spiegato = false;
            for (const Riquadro& r : d.testi) spiegato |= r.contiene(q);
            for (const Tratto& t : m.tratti) spiegato = spiegato || distanza(q, t) <= portata;
            if (!spiegato && ++estranei <= 5) ADD_FAILURE() << "stray ink at pixel " << x << "," << y;
        }
    EXPECT_EQ(estranei, 0);
}

// The polygon is read first: its 4 sides start where the reading left the
// turtle (after the prompt and the echo, on the origin's row), found here as
// its end, since the square closes on its start.
void poligono(Matita& m) {
    for (int i = 0; i < 4; ++i) {
        m.A(125);
        m.D(90);
    }
}

void quadrato(Matita& m, double lato) {
    for (int k = 0; k < 4; ++k) {
        m.A(lato);
        m.D(90);
    }
}

void stella(Matita& m) {
    for (int k = 0; k < 5; ++k) {
        m.A(100);
        m.D(144);
    }
}

const std::vector<Disegno>& disegni() {
    static const std::vector<Disegno> tutti = {
        {"main13", main13,
         [](Matita& m) {
             for (int i = 0; i < 4; ++i) {
                 m.A(100);
                 m.A(25);
                 for (int k = 0; k < 3; ++k) {
                     m.S(90);
                     m.A(25);
                 }
             }
         }},
        {"main15", main15,
         [](Matita& m) {
             m.S(20);
             for (int i = 0; i < 4; ++i) {
                 m.A(50);
                 m.D(120);
                 m.A(100);
                 m.D(120);
             }
         }},
        {"main16", main16,
         [](Matita& m) {
             for (int i = 0; i < 360; ++i) {
                 m.A(1);
                 m.D(1);
             }
         }},
        {"main17", main17,
         [](Matita& m) {
             for (int i = 0; i < 7; ++i) {
                 m.A(70);
                 m.D(1080.0 / 7);
             }
         }},
        {"main18", main18,
         [](Matita& m) {
             for (int i = 0; i < 21; ++i) {
                 m.A(100);
                 m.D(3600.0 / 21);
             }
         }},
        {"main19", main19,
         [](Matita& m) {
             m.D(30);
             m.Parti(-300, 0);
             for (int i = 0; i < 20; ++i) {
                 m.A(50);
                 m.D(120);
                 m.A(50);
                 m.D(120);
                 m.A(25);
                 m.D(120);
             }
         }},
        {"main20",
         main20,
         [](Matita& m) {
             m.Parti(-250, 100);
             for (int lato = 10; lato <= 240; lato += 10) {
                 quadrato(m, lato);
                 m.D(3);
             }
         },
         true,
         true,
         {},
         true},
        {"main21", main21,
         [](Matita& m) {
             m.Parti(-100, -80);
             for (int i = 0; i < 100; ++i) {
                 m.A(200);
                 m.D(92);
             }
         }},
        {"main22", main22,
         [](Matita& m) {
             m.Parti(-300, -200);
             for (int i = 0; i < 42; ++i) {
                 m.A(10);
                 m.D(90);
                 m.A(10);
                 m.S(90);
             }
         }},
        {"main36", main36,
         [](Matita& m) {
             for (int i = 0; i < 4; ++i) {
                 m.A(100);
                 m.D(120);
                 m.A(25);
                 m.D(120);
             }
         }},
        {"main37", main37,
         [](Matita& m) {
             m.Parti(-50, -50);
             for (int i = 0; i < 4; ++i) {
                 m.A(12);
                 m.D(90);
                 m.A(37);
                 m.S(90);
                 m.A(100);
                 m.S(90);
                 m.A(37);
                 m.D(90);
                 m.A(12);
                 m.D(90);
             }
         }},
        {"main39", main39,
         [](Matita& m) {
             float lato = 100;
             for (int i = 0; i < 13; ++i) {
                 quadrato(m, lato);
                 m.D(15);
                 lato = static_cast<float>(lato * 0.9);
             }
         }},
        {"main45",
         main45,
         [](Matita& m) {
             m.Parti(-50, -50);
             quadrato(m, 100);
             m.Su();
             m.Vai(0, 0);
             m.S(90);
             m.A(100 * std::sqrt(2.0) / 2);
             m.D(135);
             m.Giu();
             quadrato(m, 100);
             m.Parti(-200, 200);
         },
         false,
         false,
         {{-205, 175, 20, 225}}},
        {"main52", main52,
         [](Matita& m) {
             double lato = 100;
             m.Parti(-50, 50);
             m.D(90);
             while (lato >= 10) {
                 m.A(lato);
                 m.D(90);
                 lato = static_cast<float>(lato * 0.8);
             }
         }},
    };
    return tutti;
}

// The menu turtle holds the window open, hidden so that its figure is no ink.
class Disegni : public ::testing::Test {
protected:
    Disegni() { menu.Hide(); }
    template <class Inchiostro>
    void prova(const Disegno& d, Matita& m, Inchiostro inchiostro) {
        Fermi box(SondaTarta::figura(menu));
        d.esegui();
        ASSERT_EQ(box.fermi.size(), 1u);
        d.ricetta(m);
        confronta(d, m, box.fermi[0], inchiostro);
    }
    Tartaruga menu{800, 600};
};

TEST_F(Disegni, EachEndsWhereItsRecipeEndsWithInkOnlyAlongItsStrokes) {
    for (const Disegno& d : disegni()) {
        SCOPED_TRACE(d.nome);
        menu.ClearScreen(ColoreRGB(150, 150, 255));
        const int fondo = getpixel(0, 0);
        Matita m;
        prova(d, m, [fondo](int c) { return c != fondo; });
    }
}

TEST_F(Disegni, ThePolygonOfFourSidesClosesOnTheEndOfTheTypedLine) {
    digita("4\n");
    const int fondo = getpixel(0, 0);
    Fermi box(SondaTarta::figura(menu));
    main11();
    ASSERT_EQ(box.fermi.size(), 1u);
    const Fermo f = box.fermi[0];
    // On the origin's row, to the right of the prompt.
    EXPECT_EQ(f.y, py(0));
    EXPECT_GT(f.x, px(100));
    Matita m;
    m.p = {f.x + 0.5 - 399.5, 299.5 - (f.y + 0.5)};
    poligono(m);
    const Disegno d{"main11", main11, poligono, false, true, {{-400, -20, 400, 20}}};
    confronta(d, m, f, [fondo](int c) { return c != fondo; });
}

// The random drawings, with the random numbers they will draw known in
// advance: the same seed, a turtle built first (its figure takes two random
// colours), then the drawing's own.
TEST_F(Disegni, TheStarsStandWhereTheirRandomNumbersPutThem) {
    for (unsigned seme : {1u, 77u}) {
        SCOPED_TRACE(seme);
        menu.ClearScreen(ColoreRGB(150, 150, 255));
        const int fondo = getpixel(0, 0);
        std::srand(seme);
        { Tartaruga come_la_sua(800, 600); }
        Matita m;
        for (int i = 0; i < 10; ++i) {
            const int y = std::rand() % 480 - 240;
            const int x = std::rand() % 640 - 320;
            m.Parti(x, y);
            stella(m);
        }
        std::srand(seme);
        Disegno d{"main35", main35, [](Matita&) {}};
        prova(d, m, [fondo](int c) { return c != fondo; });
    }
}

// The bar chart's second page: the sorted bars, a staircase from 1 at
// x = -300 to 300 at x = 298, in the pen's near-black red; the grid is green.
TEST_F(Disegni, TheSortedBarChartIsAStaircaseInThePensRed) {
    unsigned seme = 1;
    int rosso = 0;
    for (;; ++seme) {
        std::srand(seme);
        { Tartaruga come_la_sua(800, 600); }
        rosso = std::rand() % 16;
        if (rosso != 0) break;  // red 0 would be the black background
    }
    std::srand(seme);
    Matita m;
    Fermi box(SondaTarta::figura(menu));
    main26();
    ASSERT_EQ(box.fermi.size(), 2u);
    m.Parti(-300, -200);
    for (int i = 0; i < 300; ++i) {
        m.A(i + 1);
        m.Parti(-300 + 2 * (i + 1), -200);
    }
    const Disegno d{"main26", main26, [](Matita&) {}, false, true, {}, true};
    confronta(d, m, box.fermi[1], [rosso](int c) { return c == rosso; });
    EXPECT_EQ(getpixel(0, 599), 0) << "black page";
}

}  // namespace
