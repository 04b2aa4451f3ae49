// Function plots: one sample per pixel column over the grid, the bands in
// which segments are drawn, the turtle left as it was, and degenerate windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "library/ESPRESS/Espressione.h"
#include "library/velta7/ERRORE_interno.h"
#include "tests/support/registro_pulito.h"
#include "tests/turtle/sonda.h"

using namespace prova;

namespace {

// Every x a plotted function was called with.
std::vector<double>& campioni() {
    static std::vector<double> x;
    return x;
}

double mezzo(double x) {
    campioni().push_back(x);
    return x / 2;
}
double radice(double x) { return std::sqrt(x); }
double basso(double) { return -250; }  // row 549: below the rows 0 to 479
double ripida(double x) { return -100 * x; }

// A spike of a given height over 0 <= x < 10, 0 elsewhere.
double altezza_picco = 0;
double picco(double x) { return x >= 0 && x < 10 ? altezza_picco : 0; }

// A plot on a new 800 x 600 window: curve red, axes blue, grid green.
class Grafico : public RegistroPulito {
protected:
    void SetUp() override {
        RegistroPulito::SetUp();
        RegistroInterno::errori_come_eccezioni(true);
        t.TempoPasso(0);
        campioni().clear();
    }
    void disegna(double (*f)(double)) { t.GraficoFunzione(f, Rosso, Blu, Verde); }
    void disegna(const char* testo) { t.GraficoFunzione(Espressione(testo), Rosso, Blu, Verde); }
    static int rossi(int x0, int y0, int x1, int y1) { return conta_pixel(x0, y0, x1, y1, packed(Rosso)); }
    Tartaruga t{800, 600};
};

TEST_F(Grafico, OneSamplePerColumnFromTheLeftEdgeAndTheCurveWhereTheyLand) {
    disegna(mezzo);
    // The first sample sets the previous point; then one per pixel column.
    ASSERT_EQ(campioni().size(), 800u);
    EXPECT_DOUBLE_EQ(campioni().front(), -399.5);
    EXPECT_NEAR(campioni().back(), 399.5, 1e-3);
    for (double x : {-300.5, -100.5, 20.5, 250.5, 398.5}) {
        SCOPED_TRACE(x);
        const int colonna = static_cast<int>(x + 399.5), riga = static_cast<int>(299.5 - x / 2);
        EXPECT_GT(rossi(colonna - 1, riga - 1, colonna + 1, riga + 1), 0);
    }
    // Nothing of the curve far from the line y = x / 2.
    EXPECT_EQ(rossi(0, 0, 799, 98), 0);
    EXPECT_EQ(rossi(0, 500, 799, 599), 0);
}

// On the frame of a new 800 x 600 window (origin at pixel 399.5, 299.5, one
// pixel per unit) the grid lines stand 100 pixels apart from the origin, the
// axes on its row and column, 3 pixels wide, arrowed at the top and at the
// right; the curve's sample of column c is x = -399.5 + c.
TEST_F(Grafico, GridAxesAndCurveStandWhereTheFrameSaysInTheirOwnColours) {
    const double cx = 399.5, cy = 299.5;
    auto riga_curva = [&](int colonna) { return static_cast<int>(cy - (colonna - cx) / 2); };
    const struct {
        int x, y, colore;
        const char* cosa;
    } pixel[] = {
        {static_cast<int>(cx + 100), 50, packed(Verde), "grid column right of the origin"},
        {static_cast<int>(cx + 300), 500, packed(Verde), "grid column right of the origin"},
        {static_cast<int>(cx - 200), 450, packed(Verde), "grid column left of the origin"},
        {200, static_cast<int>(cy - 200), packed(Verde), "grid row above the origin"},
        {600, static_cast<int>(cy + 200), packed(Verde), "grid row below the origin"},
        {static_cast<int>(cx), 100, packed(Blu), "y axis"},
        {static_cast<int>(cx), 500, packed(Blu), "y axis"},
        {100, static_cast<int>(cy), packed(Blu), "x axis"},
        {700, static_cast<int>(cy), packed(Blu), "x axis"},
        {static_cast<int>(cx) - 4, 4, packed(Blu), "y axis arrowhead"},
        {static_cast<int>(cx) + 4, 4, packed(Blu), "y axis arrowhead"},
        {450, 50, grigio, "between the lines"},
        {static_cast<int>(cx) + 4, 100, grigio, "beside the y axis"},
        {650, static_cast<int>(cy) + 4, grigio, "below the x axis"},
        {50, riga_curva(50), packed(Rosso), "curve"},
        {250, riga_curva(250), packed(Rosso), "curve"},
        {600, riga_curva(600), packed(Rosso), "curve over a grid row"},
        {750, riga_curva(750), packed(Rosso), "curve"},
        {750, riga_curva(750) - 3, grigio, "above the curve"},
    };
    for (bool espressione : {false, true}) {
        SCOPED_TRACE(espressione ? "x/2" : "mezzo");
        t.ClearScreen(Trasparente);
        if (espressione)
            disegna("x/2");
        else
            disegna(mezzo);
        for (const auto& p : pixel) {
            SCOPED_TRACE(std::string(p.cosa) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_EQ(getpixel(p.x, p.y), p.colore);
        }
    }
}

TEST_F(Grafico, WhereTheFunctionIsNotANumberNothingIsJoined) {
    for (bool espressione : {false, true}) {
        SCOPED_TRACE(espressione ? "sqrt(x)" : "std::sqrt");
        t.ClearScreen(Trasparente);
        if (espressione)
            disegna("sqrt(x)");
        else
            disegna(radice);
        EXPECT_EQ(rossi(0, 0, 398, 599), 0);
        EXPECT_GT(rossi(400, 0, 799, 599), 300);
    }
}

TEST_F(Grafico, AnExpressionIsDrawnOnlyWhereOneEndLiesInTheRowsZeroToFourHundredSeventyNine) {
    // Constant curves: the row each lands on, and whether it is drawn.
    const struct {
        const char* testo;
        int riga;
        bool disegnata;
    } costanti[] = {
        {"-150", 449, true},  {"-180", 479, true}, {"-180.5", 480, false},
        {"-250", 549, false}, {"299.5", 0, true},  {"300", 0, true},  // row -0.5 truncates to row 0
    };
    for (const auto& c : costanti) {
        SCOPED_TRACE(c.testo);
        t.ClearScreen(Trasparente);
        disegna(c.testo);
        EXPECT_EQ(rossi(0, c.riga, 799, c.riga), c.disegnata ? 799 : 0);
    }
    // The same curve below row 479 is drawn for a plain function.
    t.ClearScreen(Trasparente);
    disegna(basso);
    EXPECT_EQ(rossi(0, 549, 799, 549), 799);
    // A steep line through the rows -1500 to 1999: its segments reaching into
    // rows 0 to 479 are drawn from either side, those below are not.
    t.ClearScreen(Trasparente);
    disegna("-100*x");
    EXPECT_GT(rossi(390, 0, 398, 48), 0);
    EXPECT_GT(rossi(400, 450, 403, 548), 0);
    EXPECT_EQ(rossi(0, 550, 799, 599), 0);
    t.ClearScreen(Trasparente);
    disegna(ripida);
    EXPECT_GT(rossi(400, 550, 406, 599), 0);
}

TEST_F(Grafico, ASampleThatDividesByZeroEndsTheRunThere) {
    // 1/(x-0.5) meets its zero divisor at the sample x = 0.5 (column 400),
    // 1/(x+399.5) at the first sample, before the step.
    const struct {
        const char* testo;
        bool sinistraDisegnata, figuraAlzata;
    } casi[] = {
        {"1/(x-0.5)", true, true},
        {"1/(x+399.5)", false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        t.ClearScreen(Trasparente);
        try {
            disegna(c.testo);
            ADD_FAILURE() << "the plot went on past the zero divisor";
        } catch (const ErroreIntercettato& e) {
            EXPECT_NE(e.testo.find("Divisione per zero"), std::string::npos) << e.testo;
        }
        EXPECT_EQ(rossi(0, 290, 390, 300) > 0, c.sinistraDisegnata);
        EXPECT_EQ(rossi(400, 0, 799, 599), 0);
        EXPECT_EQ(SondaTarta::figura(t).Visibile(), !c.figuraAlzata);
        if (c.figuraAlzata) t.Show();  // the run would have ended here
    }
}

TEST(GraficoDeathTest, ADivisionByZeroEndsTheProgram) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    EXPECT_EXIT(
        t.GraficoFunzione(Espressione("1/(x-0.5)"), Rosso, Blu, Verde), [](int status) { return WIFEXITED(status); },
        "Divisione per zero");
}

TEST_F(Grafico, SegmentsBreakWhereAnEndLeavesTheRowsMinusFiveHundredToNineHundredNinetyNine) {
    // Samples 0.5 to 9.5 lie on the spike, in the columns 400 to 409.
    const struct {
        double altezza;
        bool salita;
        bool discesa;
    } casi[] = {
        {799.5, true, true},     // up to row -500: both joined
        {1000, false, false},    // row -700.5: neither
        {-700.4, true, true},    // down to row 999.9: both joined
        {-700.5, false, false},  // row 1000: neither
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.altezza);
        t.ClearScreen(Trasparente);
        altezza_picco = c.altezza;
        disegna(picco);
        // The rising and the falling segment cross the rows away from the axis.
        const int y0 = c.altezza > 0 ? 10 : 310, y1 = c.altezza > 0 ? 290 : 590;
        EXPECT_EQ(rossi(398, y0, 401, y1) > 0, c.salita);
        EXPECT_EQ(rossi(408, y0, 411, y1) > 0, c.discesa);
        // The curve along y = 0 is drawn up to the spike (the figure covers 392 to 407).
        EXPECT_EQ(rossi(0, 299, 390, 299), 391);
    }
}

TEST_F(Grafico, TransparentGridOrAxesAreLeftOut) {
    const struct {
        ColoreRGB assi, griglia;
        bool conAssi, conGriglia;
    } casi[] = {
        {Blu, Verde, true, true},
        {Trasparente, Verde, false, true},
        {Blu, Trasparente, true, false},
    };
    for (const auto& c : casi) {
        t.ClearScreen(Trasparente);
        t.GraficoFunzione(mezzo, Rosso, c.assi, c.griglia);
        EXPECT_EQ(conta_pixel(0, 0, 799, 599, packed(Blu)) > 0, c.conAssi);
        EXPECT_EQ(conta_pixel(0, 0, 799, 599, packed(Verde)) > 0, c.conGriglia);
        EXPECT_GT(rossi(0, 0, 799, 599), 700);
    }
}

TEST_F(Grafico, TheTurtleStaysAsItWasAndOneStepDelayIsWaited) {
    t.TempoPasso(40);
    t.Su();
    t.Salta(-100, 50);
    t.Direzione(30);
    t.Color(Giallo);
    const float x = SondaTarta::px(t), y = SondaTarta::py(t), a = SondaTarta::angolo(t);
    const int conta = SondaTarta::conta(SondaTarta::figura(t));
    for (bool espressione : {false, true}) {
        SCOPED_TRACE(espressione ? "x/2" : "mezzo");
        settextstyle(3, 1, 5);
        const std::uint64_t prima = adesso();
        if (espressione)
            disegna("x/2");
        else
            disegna(mezzo);
        EXPECT_EQ(adesso() - prima, 40u);
        EXPECT_EQ(SondaTarta::px(t), x);
        EXPECT_EQ(SondaTarta::py(t), y);
        EXPECT_EQ(SondaTarta::angolo(t), a);
        EXPECT_EQ(SondaTarta::pennaGiu(t), 0);
        EXPECT_EQ(packed(t.ColorePennello()), packed(Giallo));
        EXPECT_EQ(SondaTarta::conta(SondaTarta::figura(t)), conta);
        EXPECT_TRUE(SondaTarta::figura(t).Visibile());
        EXPECT_EQ(stile_testo(), std::make_tuple(1, 0, 1));
    }
}

TEST_F(Grafico, AWindowOnePixelWideOrLessDrawsNoCurve) {
    for (int lato : {1, 0}) {
        SCOPED_TRACE(lato);
        platform::post_size(grwin::hWnd, lato, lato);
        GR_delay(1);
        ASSERT_EQ(getmaxx(), lato - 1);
        campioni().clear();
        t.TempoPasso(25);
        const std::uint64_t prima = adesso();
        disegna(mezzo);
        EXPECT_EQ(campioni().size(), 1u) << "only the first sample";
        EXPECT_EQ(adesso() - prima, 25u);
        // The first sample of an expression is still taken, and may end the run.
        EXPECT_THROW(disegna("1/(x+399.5)"), ErroreIntercettato);
    }
}

}  // namespace
