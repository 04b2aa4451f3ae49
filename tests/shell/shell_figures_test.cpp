// The gallery's figures in process, each against its recipe followed by a
// pencil in the test: where the turtle ends and which way it faces (which
// tells how many levels a recursive figure drew), its pen and its colour at
// the end; then the whole gallery, stopped at each box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "programs/shell/shell.h"
#include "tests/support/al_box.h"
#include "tests/support/matita.h"
#include "tests/turtle/sonda.h"

namespace {

using test_support::Matita;

constexpr double radice2 = 1.4142135623730951;

// ---- The recipes --------------------------------------------------------------

void linee(Matita& m) {
    m.Su();
    for (int v = -350; v <= 350; v += 25) {
        m.Vai(350, -v);
        m.Giu();
        m.Vai(v, 350);
        m.Su();
    }
    m.Giu();
}

void farfalla(Matita& m) {
    m.Su();
    for (int v = -350; v <= 350; v += 25) {
        m.Vai(-350, v);
        m.Giu();
        m.Vai(350, -v);
        m.Su();
    }
    m.Giu();
}

void cicloide(Matita& m) {
    int l = 10;
    for (int k = 0; k < 36; ++k) m.A(l++), m.D(10);
    for (int k = 0; k < 36; ++k) m.A(l--), m.D(10);
}

void fila_quadrati(Matita& m) {
    const double l = 100;
    m.D(45);
    for (int k = 0; k < 5; ++k) {
        for (int j = 0; j < 4; ++j) m.A(l), m.S(90);
        m.Su();
        m.D(45);
        m.A(static_cast<float>(l * radice2 - l * radice2 / 4));
        m.S(45);
        m.Giu();
    }
}

// 50 levels from (5, 300): the last one with a = 299 and b = 6.
void trama2(Matita& m) {
    for (int a = 5, b = 300; a <= 299; a += 6, b -= 6) {
        m.A(a), m.D(45), m.A(b), m.D(45);
        if (a == 299) {
            EXPECT_EQ(b, 6) << "the last level";
        }
    }
}

void ingranaggio(Matita& m) {
    for (int k = 0; k < 20; ++k) m.A(50), m.D(120), m.A(50), m.S(120 - 18);
}

void molla(Matita& m) {
    int n = 30;
    m.Su();
    m.Vai(-300, 0);
    m.D(90);
    m.Giu();
    for (int giro = 0; giro < 5; ++giro) {
        for (int k = 0; k < 18; ++k) m.A(n--), m.D(10);
        for (int k = 0; k < 18; ++k) m.A(n++), m.D(10);
    }
}

void matassa(Matita& m) {
    int t = 5;
    m.D(90);
    for (int p = 0; p < 15; ++p) {
        for (int k = 0; k < 12; ++k) m.A(20), m.D(t++);
        for (int k = 0; k < 12; ++k) m.A(20), m.D(t--);
    }
}

// 30 levels from (10, 300): the last one with a = 300 and b = 10.
void trama(Matita& m) {
    for (int a = 10, b = 300; a <= 300; a += 10, b -= 10) {
        m.A(a), m.D(90), m.A(b), m.D(90);
        if (a == 300) {
            EXPECT_EQ(b, 10) << "the last level";
        }
    }
}

// `livelli` levels from the length 10, each 1.08 times the last (as float).
template <class Livello>
void conchiglia(Matita& m, int livelli, double ultima, Livello livello) {
    float l = 10;
    for (int k = 0; k < livelli; ++k) {
        livello(m, l);
        if (k == livelli - 1) {
            EXPECT_NEAR(l, ultima, 0.01) << "the last level's length";
        }
        l = static_cast<float>(l * 1.08);
    }
}

void conchiglia1(Matita& m) {
    conchiglia(m, 39, 186.25, [](Matita& p, double l) { p.A(l), p.S(70), p.A(l), p.S(20), p.I(l), p.D(126); });
}

void conchiglia2(Matita& m) {
    conchiglia(m, 45, 295.56, [](Matita& p, double l) { p.A(l), p.S(103), p.A(l), p.D(170), p.A(l), p.S(103); });
}

void conchiglia3(Matita& m) {
    conchiglia(m, 45, 295.56, [](Matita& p, double l) { p.A(l), p.S(67), p.A(l), p.D(170), p.A(l), p.S(67); });
}

void quadrati(Matita& m) {
    float l = 200;
    for (int k = 0; k < 20; ++k) {
        for (int j = 0; j < 4; ++j) m.A(l), m.D(90);
        m.D(15);
        l = static_cast<float>(l * 0.9);
    }
}

void due_quadrati(Matita& m) {
    const double l = 200;
    m.Su();
    for (int k = 0; k < 2; ++k) {
        m.A(l * radice2 / 2), m.S(135), m.Giu();
        for (int j = 0; j < 4; ++j) m.A(l), m.S(90);
        m.Su(), m.D(135), m.I(l * radice2 / 2), m.D(45);
    }
}

void niente(Matita&) {}

// ---- The figures against their recipes -------------------------------------------

enum class Penna { Giu, Immutata, Su };
enum class Colore { Immutato, Casuale, Rosso };

struct Figura {
    const char* nome;
    std::function<void(Tartaruga&)> disegna;
    void (*ricetta)(Matita&);
    Penna penna;
    Colore colore;
};

const std::vector<Figura>& figure() {
    static const std::vector<Figura> tutte = {
        {"linee", [](Tartaruga& t) { ::linee(t); }, linee, Penna::Giu, Colore::Immutato},
        {"farfalla", [](Tartaruga& t) { ::farfalla(t); }, farfalla, Penna::Giu, Colore::Immutato},
        {"Cicloide", Cicloide, cicloide, Penna::Immutata, Colore::Immutato},
        {"FilaQuadrati 100", [](Tartaruga& t) { FilaQuadrati(t, 100); }, fila_quadrati, Penna::Giu, Colore::Immutato},
        {"Trama2 5 300", [](Tartaruga& t) { Trama2(t, 5, 300); }, trama2, Penna::Immutata, Colore::Casuale},
        {"Ingranaggio 20", [](Tartaruga& t) { Ingranaggio(t, 20); }, ingranaggio, Penna::Immutata, Colore::Immutato},
        {"Molla", Molla, molla, Penna::Giu, Colore::Rosso},
        {"Matassa", Matassa, matassa, Penna::Immutata, Colore::Immutato},
        {"Trama 10 300", [](Tartaruga& t) { Trama(t, 10, 300); }, trama, Penna::Immutata, Colore::Immutato},
        {"Conchiglia 10", [](Tartaruga& t) { Conchiglia(t, 10); }, conchiglia1, Penna::Immutata, Colore::Immutato},
        {"Conchiglia2 10", [](Tartaruga& t) { Conchiglia2(t, 10); }, conchiglia2, Penna::Immutata, Colore::Immutato},
        {"Conchiglia3 10", [](Tartaruga& t) { Conchiglia3(t, 10); }, conchiglia3, Penna::Immutata, Colore::Immutato},
        {"Quadrati 200", [](Tartaruga& t) { Quadrati(t, 200); }, quadrati, Penna::Immutata, Colore::Rosso},
        {"DueQuadrati 200", [](Tartaruga& t) { DueQuadrati(t, 200); }, due_quadrati, Penna::Su, Colore::Immutato},
        // Past their bounds the recursive figures draw nothing and stay put.
        {"Conchiglia 200", [](Tartaruga& t) { Conchiglia(t, 200); }, niente, Penna::Immutata, Colore::Immutato},
        {"Conchiglia2 300", [](Tartaruga& t) { Conchiglia2(t, 300); }, niente, Penna::Immutata, Colore::Immutato},
        {"Conchiglia3 300", [](Tartaruga& t) { Conchiglia3(t, 300); }, niente, Penna::Immutata, Colore::Immutato},
        {"Trama 10 9.5", [](Tartaruga& t) { Trama(t, 10, 9.5f); }, niente, Penna::Immutata, Colore::Immutato},
        {"Trama2 5 5.5", [](Tartaruga& t) { Trama2(t, 5, 5.5f); }, niente, Penna::Immutata, Colore::Casuale},
        {"Ingranaggio 0", [](Tartaruga& t) { Ingranaggio(t, 0); }, niente, Penna::Immutata, Colore::Immutato},
    };
    return tutte;
}

// The turtle where the pencil ends: position within half a unit, heading
// within a tenth of a degree.
void al_posto(double x, double y, double gradi, const Matita& m) {
    EXPECT_NEAR(x, m.p.x, 0.5);
    EXPECT_NEAR(y, m.p.y, 0.5);
    const double scarto = std::fmod(std::fabs(gradi - m.direzione()), 360);
    EXPECT_LT(std::min(scarto, 360 - scarto), 0.1) << "heading " << gradi << ", expected " << m.direzione();
}
void al_posto(const Tartaruga& t, const Matita& m) { al_posto(t.X(), t.Y(), t.Direzione(), m); }

// Each figure from the origin facing up, with the pen down and with it up.
TEST(GalleryFigures, EachEndsWhereItsRecipeEndsWithItsPenAndColour) {
    Tartaruga t(1000, 800);
    t.TempoPasso(0);
    for (const Figura& f : figure()) {
        for (bool giu : {true, false}) {
            SCOPED_TRACE(std::string(f.nome) + (giu ? ", pen down" : ", pen up"));
            t.Su();
            t.Home();
            if (giu) t.Giu();
            t.Color(Giallo);
            const unsigned seme = 7;
            std::srand(seme);
            f.disegna(t);
            Matita m;
            m.giu = giu;
            f.ricetta(m);
            al_posto(t, m);
            const bool penna = f.penna == Penna::Giu || (f.penna == Penna::Immutata && giu);
            ColoreRGB atteso = Giallo;
            if (f.colore == Colore::Rosso) atteso = Rosso;
            // Trama2 from (5, 300): a new random colour after each of its 50 levels.
            if (f.colore == Colore::Casuale && f.ricetta == trama2) {
                std::srand(seme);
                for (int k = 0; k < 50; ++k) atteso = ColoreRGB::Random();
            }
            EXPECT_EQ(static_cast<int>(t.ColorePennello()), static_cast<int>(atteso));
            EXPECT_EQ(SondaTarta::pennaGiu(t) != 0, penna);
        }
    }
}

// The gallery's sequence: at each box the turtle stands where that figure
// ends when drawn from the origin facing up with the pen down (each figure
// after a return home, every one before the last leaving the pen down);
// after the last box the turtle is not sent home.
TEST(GalleryFigures, TheGalleryGoesHomeBetweenFiguresButNotAfterTheLast) {
    Tartaruga t(1000, 800);
    t.TempoPasso(0);
    t.UsaPennelloLargo();
    t.Color(Blu);
    std::vector<Matita> fermi;
    {
        test_support::AlBox box([&] {
            Matita m;
            m.p = {t.X(), t.Y()};
            m.gradi = t.Direzione();
            m.giu = SondaTarta::pennaGiu(t) != 0;
            fermi.push_back(m);
        });
        Galleria(t);
    }
    ASSERT_EQ(fermi.size(), 14u);
    for (std::size_t k = 0; k < fermi.size(); ++k) {
        SCOPED_TRACE(figure()[k].nome);
        Matita m;
        figure()[k].ricetta(m);
        al_posto(fermi[k].p.x, fermi[k].p.y, fermi[k].gradi, m);
        EXPECT_EQ(fermi[k].giu, k + 1 < fermi.size());
    }
    // DueQuadrati ends on its start facing east; a return home would face north.
    Matita ultima;
    due_quadrati(ultima);
    al_posto(t, ultima);
    EXPECT_EQ(SondaTarta::pennaGiu(t), 0);
}

}  // namespace
