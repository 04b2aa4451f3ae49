// The support routines of the turtle drawings, in process: the vector
// routines as tables, the drawing routines on a headless window read back
// by its pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "graphics/grwin.h"
#include "platform/window/window.h"
#include "programs/exercises/disegni.h"
#include "programs/exercises/esercizi.h"
#include "tests/exercises/vettori_prova.h"

namespace {

constexpr int bianco = 0xFFFFFF;

using vettori_prova::carica;
using vettori_prova::valori;

std::vector<int> da_uno_a(int n) {
    std::vector<int> out(static_cast<std::size_t>(n));
    std::iota(out.begin(), out.end(), 1);
    return out;
}

// The window pixel of a logical point on an 800 x 600 page.
int px(double x) { return static_cast<int>(399.5 + x); }
int py(double y) { return static_cast<int>(299.5 - y); }

TEST(DrawingRoutines, FillThenShuffleGivesAPermutationOfOneToN) {
    for (int n : {1, 2, 7, 300}) {
        SCOPED_TRACE(n);
        VettoreInt v;
        v.Dimensione(static_cast<unsigned>(n + 2));
        v[n] = -5;  // cells past n are left alone
        v[n + 1] = -6;
        Riempi(v, n);
        std::vector<int> atteso = da_uno_a(n);
        atteso.push_back(-5);
        atteso.push_back(-6);
        EXPECT_EQ(valori(v), atteso);
        Mescola(v, n);
        std::vector<int> mescolato = valori(v);
        EXPECT_EQ(mescolato[n], -5);
        EXPECT_EQ(mescolato[n + 1], -6);
        std::sort(mescolato.begin(), mescolato.begin() + n);
        EXPECT_EQ(mescolato, atteso);
    }
    VettoreInt vuoto;
    Riempi(vuoto, 0);
    Mescola(vuoto, 0);  // no cell, and no remainder by zero
    EXPECT_EQ(vuoto.Dimensione(), 0u);
}

TEST(DrawingRoutines, BubbleSortSortsTheFirstNCellsAscending) {
    const struct {
        std::vector<int> dati;
        int n;
        std::vector<int> ordinato;
    } casi[] = {
        {{}, 0, {}},
        {{4}, 1, {4}},
        {{2, 1}, 2, {1, 2}},
        {{3, 3, 1, 3}, 4, {1, 3, 3, 3}},
        {{5, -1, 5, 0, -1}, 5, {-1, -1, 0, 5, 5}},
        {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{3, 2, 1, 0}, 3, {1, 2, 3, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::PrintToString(c.dati) + " n " + std::to_string(c.n));
        VettoreInt v;
        carica(v, c.dati);
        BubbleSort(v, c.n);
        EXPECT_EQ(valori(v), c.ordinato);
    }
}

// The rows of a column holding the colour c.
int altezza(int x, int c) {
    int n = 0;
    for (int y = 0; y < 600; ++y) n += getpixel(x, y) == c;
    return n;
}

// Bar i at x = -300 + 2i, its foot at y = -200, as tall as cell i; the
// columns between the bars stay clear and the figure is hidden.
TEST(DrawingRoutines, FaiGraficoDrawsOneBarPerCell) {
    const std::vector<std::vector<int>> grafici = {{5, 0, 300, 1, 42}, da_uno_a(300)};
    for (const auto& dati : grafici) {
        SCOPED_TRACE(dati.size());
        Tartaruga t(800, 600);
        t.TempoPasso(0);
        t.ClearScreen(Nero);
        VettoreInt v;
        carica(v, dati);
        FaiGrafico(t, v, static_cast<int>(dati.size()));
        const int sfondo = getpixel(0, 0);
        for (std::size_t i = 0; i < dati.size(); ++i) {
            SCOPED_TRACE("bar " + std::to_string(i));
            const int x = px(-300 + 2.0 * static_cast<double>(i));
            EXPECT_EQ(altezza(x, bianco), dati[i]);
            if (dati[i] > 0) {
                EXPECT_EQ(getpixel(x, py(-200)), bianco) << "foot";
                EXPECT_EQ(getpixel(x, py(-200) + 1), sfondo) << "below the foot";
            }
            EXPECT_EQ(altezza(x + 1, bianco), 0) << "between the bars";
        }
        EXPECT_EQ(altezza(px(-302), bianco), 0);
        EXPECT_EQ(altezza(px(-300 + 2.0 * static_cast<double>(dati.size())), bianco), 0);
    }
}

// Each figure ends where it began, facing as before; a square is drawn
// clockwise, to the right of its first side.
TEST(DrawingRoutines, SquaresAndStarsCloseOnTheirStart) {
    const struct {
        const char* nome;
        void (*disegna)(Tartaruga&, int);
        int lato;
    } casi[] = {
        {"quadrato", quadrato, 10},
        {"quadrato", quadrato, 100},
        {"stella5", stella5, 100},
        {"Quadrato", Quadrato, 60},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.lato));
        Tartaruga t(800, 600);
        t.TempoPasso(0);
        t.ClearScreen(Trasparente);
        t.Su();
        t.Vai(-20, -30);
        t.Giu();
        t.Direzione(90);
        c.disegna(t, c.lato);
        EXPECT_NEAR(t.X(), -20, 1e-3);
        EXPECT_NEAR(t.Y(), -30, 1e-3);
        EXPECT_NEAR(t.Direzione(), 90, 1e-3);
        if (c.disegna != stella5) {
            t.Hide();  // the figure sits on the start corner
            const int penna = t.ColorePennello();
            EXPECT_EQ(getpixel(px(-20 + c.lato / 2), py(-30 + c.lato)), penna) << "top side";
            EXPECT_EQ(getpixel(px(-20 + c.lato), py(-30 + c.lato / 2)), penna) << "right side";
            EXPECT_NE(getpixel(px(-20 - c.lato / 2), py(-30 + c.lato)), penna) << "nothing on the left";
        }
    }
}

TEST(DrawingRoutines, QuadratoTakesANearBlackRed) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    for (int k = 0; k < 50; ++k) {
        Quadrato(t, 5);
        const ColoreRGB c = t.ColorePennello();
        EXPECT_GE(c.R, 0);
        EXPECT_LE(c.R, 5);
        EXPECT_EQ(c.G, 0);
        EXPECT_EQ(c.B, 0);
    }
}

// The step delay each drawing keeps, on the window's virtual clock: the
// turned squares and the rosette draw without delay, the circle waits 40 ms
// at each of its 720 steps.
TEST(Drawings, StepDelays) {
    const struct {
        const char* nome;
        void (*disegno)();
        std::uint64_t almeno, meno_di;  // virtual milliseconds
    } casi[] = {
        {"main20", main20, 0, 200},
        {"main21", main21, 0, 200},
        {"main16", main16, 720 * 40, 721 * 40 + 200},
    };
    Tartaruga menu(800, 600);  // holds the window open, as the menu turtle does
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::uint64_t prima = platform::window_clock_ms();
        c.disegno();
        const std::uint64_t durata = platform::window_clock_ms() - prima;
        EXPECT_GE(durata, c.almeno);
        EXPECT_LT(durata, c.meno_di);
    }
}

}  // namespace
