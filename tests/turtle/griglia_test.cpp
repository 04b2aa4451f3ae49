// The turtle's grid: the layout of its lines and labels for a frame, and what
// it draws (lines, axes, arrowheads) without moving or losing the figure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "library/Tarta/Griglia.h"
#include "tests/turtle/sonda.h"

using namespace prova;
using tarta::LineaGriglia;
using tarta::linee_griglia;

namespace {

// The frame of a new 800 x 600 window.
constexpr float L = 799, A = 599, cx0 = 399.5f, cy0 = 299.5f;

std::vector<float> posizioni(const std::vector<LineaGriglia>& linee, bool verticali) {
    std::vector<float> p;
    for (const LineaGriglia& l : linee)
        if (l.verticale == verticali) p.push_back(l.pos);
    return p;
}

std::vector<std::string> etichette(const std::vector<LineaGriglia>& linee, bool verticali) {
    std::vector<std::string> e;
    for (const LineaGriglia& l : linee)
        if (l.verticale == verticali && l.etichettata) e.push_back(l.etichetta);
    return e;
}

TEST(GrigliaLayout, SpacingFollowsTheScaleInPowersOfTen) {
    const struct {
        float scala, spaziatura;
    } casi[] = {
        {1, 100}, {-1, 100}, {50, 50}, {400, 40}, {2600, 26}, {0.02f, 200}, {30, 30}, {250, 250}, {251, 25.1f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.scala);
        EXPECT_FLOAT_EQ(tarta::spaziatura_griglia(c.scala), c.spaziatura);
    }
    const float inf = std::numeric_limits<float>::infinity();
    for (float nessuna : {0.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(nessuna);
        EXPECT_EQ(tarta::spaziatura_griglia(nessuna), 0);
    }
}

TEST(GrigliaLayout, LinesAndLabelsOfTheFourPasses) {
    struct Caso {
        float scala;
        std::vector<float> verticali;
        std::vector<std::string> etichette_v;
        std::vector<std::string> etichette_o;
    };
    const Caso casi[] = {
        {1,
         {399.5f, 499.5f, 599.5f, 699.5f, 299.5f, 199.5f, 99.5f},
         {"0", "100", "200", "300", "-100", "-200", "-300"},
         {"0", "-100", "-200", "100", "200"}},
        {50,
         {399.5f, 449.5f, 499.5f, 549.5f, 599.5f, 649.5f, 699.5f, 749.5f, 349.5f, 299.5f, 249.5f, 199.5f, 149.5f, 99.5f,
          49.5f},
         {"0", "1", "2", "3", "4", "5", "6", "7", "-1", "-2", "-3", "-4", "-5", "-6", "-7"},
         {"0", "-1", "-2", "-3", "-4", "-5", "1", "2", "3", "4", "5"}},
        {400, {}, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.scala);
        const auto linee = linee_griglia(cx0, cy0, c.scala, c.scala, L, A);
        if (!c.verticali.empty()) {
            EXPECT_EQ(posizioni(linee, true), c.verticali);
        }
        auto v = etichette(linee, true);
        v.resize(std::min(v.size(), c.etichette_v.size()));
        EXPECT_EQ(v, c.etichette_v);
        if (!c.etichette_o.empty()) {
            EXPECT_EQ(etichette(linee, false), c.etichette_o);
        }
    }
}

TEST(GrigliaLayout, NoLabelsNearTheEdges) {
    // Origin at pixel (5, 595): the vertical line at x 5 is too near the left
    // edge, the horizontal one at y 595 too near the bottom; lines near the
    // top keep their labels.
    const auto linee = linee_griglia(5, 595, 1, 1, L, A);
    for (const LineaGriglia& l : linee) {
        SCOPED_TRACE(l.pos);
        const bool attesa = l.verticale ? l.pos > 10 && l.pos < L - 10 : l.pos < A - 10;
        EXPECT_EQ(l.etichettata, attesa);
    }
    EXPECT_EQ(posizioni(linee, false), (std::vector<float>{595, 495, 395, 295, 195, 95}));
    EXPECT_EQ(etichette(linee, false).back(), "500");
    // A vertical line right at the right edge's margin is not labelled either.
    const auto destra = linee_griglia(795, 300, 1, 1, L, A);
    EXPECT_FALSE(destra.front().etichettata);
}

TEST(GrigliaLayout, FarOriginsAndDegenerateScalesEndWithTheVisibleLines) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float cx, cy, sx, sy;
    } casi[] = {
        {-1e12f, cy0, 1, 1}, {1e12f, cy0, 1, 1}, {cx0, -1e30f, 1, 1},    {cx0, 3e38f, 1, 1},
        {cx0, cy0, 0, 1},    {cx0, cy0, 1, inf}, {-5e9f, 7e9f, 3, 0.5f}, {cx0, cy0, 1e-30f, 1e30f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.cx << ", " << c.cy << ", " << c.sx << ", " << c.sy);
        const auto linee = linee_griglia(c.cx, c.cy, c.sx, c.sy, L, A);
        EXPECT_LT(linee.size(), 80u);
        for (const LineaGriglia& l : linee) {
            // Every line lies within one spacing of the window.
            const float limite = l.verticale ? L : A;
            EXPECT_GT(l.pos, -251.0f);
            EXPECT_LT(l.pos, limite + 251.0f);
        }
    }
    // A far origin still gives the lines a near one would: 100 units apart,
    // covering the window.
    const auto lontano = posizioni(linee_griglia(-1e6f + 0.5f, cy0, 1, 1, L, A), true);
    int visibili = 0;
    for (float x : lontano) visibili += x >= 0 && x < L;
    EXPECT_EQ(visibili, 8);
    EXPECT_TRUE(posizioni(linee_griglia(cx0, cy0, 0, 1, L, A), true).empty());
}

// The grid drawn on a new 800 x 600 window.
class GrigliaDisegno : public ::testing::Test {
protected:
    void SetUp() override { t.TempoPasso(0); }
    void TearDown() override {
        Grafica::CentrX = cx0;
        Grafica::CentrY = cy0;
        Grafica::ScalX = Grafica::ScalY = 1;
    }
    static int rossi(int x0, int y0, int x1, int y1) { return conta_pixel(x0, y0, x1, y1, packed(Rosso)); }
    Tartaruga t{800, 600};
};

TEST_F(GrigliaDisegno, LinesEveryHundredPixelsAndThickAxes) {
    t.Griglia(Rosso, Blu);
    // Row 250 crosses only vertical lines: blue ones 100 pixels apart, the red axis at the origin.
    std::vector<int> blu;
    for (int x = 0; x < 800; ++x)
        if (getpixel(x, 250) == packed(Blu)) blu.push_back(x);
    EXPECT_EQ(blu, (std::vector<int>{99, 199, 299, 499, 599, 699}));
    EXPECT_GE(rossi(396, 250, 402, 250), 3);
    EXPECT_GE(rossi(100, 297, 100, 301), 3);
    // Arrowheads at the top of the vertical axis and the right end of the horizontal one.
    EXPECT_GT(rossi(388, 1, 395, 8), 0);
    EXPECT_EQ(rossi(388, 590, 395, 598), 0);
    EXPECT_GT(rossi(789, 288, 797, 295), 0);
    EXPECT_EQ(rossi(1, 288, 8, 295), 0);
}

TEST_F(GrigliaDisegno, NegativeScalesFlipTheArrowheads) {
    Grafica::ScalX = Grafica::ScalY = -1;
    t.Griglia(Rosso, Trasparente);
    EXPECT_EQ(rossi(388, 1, 395, 8), 0);
    EXPECT_GT(rossi(388, 590, 395, 598), 0);
    EXPECT_EQ(rossi(789, 288, 797, 295), 0);
    EXPECT_GT(rossi(1, 288, 8, 295), 0);
    EXPECT_EQ(conta_pixel(0, 0, 799, 599, packed(Blu)), 0);
}

TEST_F(GrigliaDisegno, NoVerticalAxisWhenTheOriginIsLeftOfTheWindow) {
    Grafica::CentrX = -50;
    t.Griglia(Rosso, Trasparente);
    EXPECT_EQ(rossi(0, 0, 799, 280), 0);
    EXPECT_GT(rossi(0, 297, 799, 301), 700);
}

TEST_F(GrigliaDisegno, TransparentAxesLeaveOnlyTheGrid) {
    t.Griglia(Trasparente, Blu);
    EXPECT_EQ(rossi(0, 0, 799, 599), 0);
    EXPECT_GT(conta_pixel(0, 250, 799, 250, packed(Blu)), 5);
}

TEST_F(GrigliaDisegno, TurtleFigureAndTextStyleAfterwards) {
    const float x = SondaTarta::px(t), y = SondaTarta::py(t), a = SondaTarta::angolo(t);
    const int conta = SondaTarta::conta(SondaTarta::figura(t));
    const int figure = SondaTarta::nSprite();
    t.Griglia(Rosso, Blu);
    EXPECT_EQ(SondaTarta::px(t), x);
    EXPECT_EQ(SondaTarta::py(t), y);
    EXPECT_EQ(SondaTarta::angolo(t), a);
    EXPECT_EQ(SondaTarta::conta(SondaTarta::figura(t)), conta);
    EXPECT_EQ(SondaTarta::nSprite(), figure);
    textsettingstype stile{};
    gettextsettings(&stile);
    EXPECT_EQ(stile.font, 1);
    EXPECT_EQ(stile.direction, 0);
    EXPECT_EQ(stile.charsize, 1);
}

// Frames whose passes could loop for ever: each ends, draws its vertical
// lines where x - cx is a multiple of 100 (none for a scale of 0 or an
// infinite one), and the horizontal ones (scale 1) as usual. At 1e20 a float
// cannot tell where the lines fall, so only the end and the horizontal lines
// are checked there.
TEST_F(GrigliaDisegno, DegenerateFramesDrawTheirLinesAndEnd) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float cx, sx;
        std::optional<std::vector<int>> verticali;  // blue columns on row 250
    } casi[] = {
        {cx0, 0, std::vector<int>{}},
        {cx0, inf, std::vector<int>{}},
        // The float nearest -1e12 is -999999995904.
        {-1e12f, 1, std::vector<int>{96, 196, 296, 396, 496, 596, 696, 796}},
        {1e7f, 1, std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700}},
        {1e20f, 1, std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cx);
        SCOPED_TRACE(c.sx);
        Grafica::CentrX = c.cx;
        Grafica::ScalX = c.sx;
        t.ClearScreen(Trasparente);
        t.Griglia(Trasparente, Blu);
        std::vector<int> blu;
        for (int x = 0; x < 800; ++x)
            if (getpixel(x, 250) == packed(Blu)) blu.push_back(x);
        if (c.verticali) {
            EXPECT_EQ(blu, *c.verticali);
        }
        std::vector<int> righe;
        for (int y = 0; y < 600; ++y)
            if (getpixel(60, y) == packed(Blu)) righe.push_back(y);
        EXPECT_EQ(righe, (std::vector<int>{99, 199, 299, 399, 499}));
    }
}

}  // namespace
