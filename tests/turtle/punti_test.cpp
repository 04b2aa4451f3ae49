// Turtle points, fills, speed, direction toward a point and the queries.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/turtle/sonda.h"

using namespace prova;

TEST(Punti, MettiUnPuntoMovesWithoutALine) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Su();
    t.Color(Rosso);
    // Pen up and red, the point lands on pixel (409, 289), 10 right and 10 up of the centre, and
    // the turtle moves there; the box between holds no red, so no line is drawn.
    t.MettiUnPunto(10, 10);
    EXPECT_NEAR(t.X(), 10, 1e-4);
    EXPECT_NEAR(t.Y(), 10, 1e-4);
    t.Hide();
    EXPECT_EQ(getpixel(409, 289), 255);
    EXPECT_EQ(conta_pixel(400, 290, 408, 298, 255), 0);
}

TEST(Punti, MettiUnPuntoInAColourMovesThePositionNotTheFigure) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.MettiUnPunto(100, 50, Verde);
    EXPECT_EQ(getpixel(499, 249), packed(Verde));
    // The figure's left edge stays 392 though the point is at (100, 50): only the position moves.
    EXPECT_EQ(SondaTarta::xSinistra(SondaTarta::figura(t)), 392);
    t.Avanti(10);  // starts from the new position
    t.Hide();
    // Forward 10 north from (100, 50) draws white up column 499 through row 245.
    EXPECT_EQ(getpixel(499, 245), 0xFFFFFF);
}

TEST(Punti, TempoPassoAndVelocita) {
    Tartaruga t(800, 600);
    // The delay is 5000 divided by the speed in whole ms, 3 giving 1666 and 500 giving 10; speeds
    // above 1000 give 0, and 0 or less give 65000.
    const struct {
        int v;
        int ritardo;
    } velocita[] = {
        {1, 5000}, {3, 1666}, {1000, 5}, {1001, 0}, {0, 65000}, {-1, 65000}, {2000000000, 0}, {500, 10},
    };
    for (const auto& c : velocita) {
        SCOPED_TRACE(c.v);
        t.Velocita(c.v);
        EXPECT_EQ(SondaTarta::ritardo(t), c.ritardo);
    }
    // A negative delay keeps the last one, the 10 from speed 500, so this check depends on the
    // table's order.
    t.TempoPasso(-5);
    EXPECT_EQ(SondaTarta::ritardo(t), 10);
    t.TempoPasso(0);
    EXPECT_EQ(SondaTarta::ritardo(t), 0);
}

TEST(Punti, QueriesOfANewTurtle) {
    Tartaruga t(800, 600);
    // Direzione divides the stored radians by 0.017453292, pi/180, so the comparison can be exact.
    EXPECT_EQ(t.Direzione(), 1.5707964f / 0.017453292f);
    EXPECT_NEAR(t.Direzione(), 90, 1e-4);
    EXPECT_EQ(t.X(), 0);
    EXPECT_EQ(t.Y(), 0);
    float x = 1, y = 1;
    t.DoveSei(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(t.MaxX(), 399.5f);
    EXPECT_EQ(t.MinX(), -399.5f);
    EXPECT_EQ(t.MaxY(), 299.5f);
    EXPECT_EQ(t.MinY(), -299.5f);
    EXPECT_FALSE(t.FuoriSchermo());
    EXPECT_EQ(packed(t.ColoreFondo()), grigio);
}

TEST(Punti, FuoriSchermo) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Su();
    const struct {
        float x, y;
        // 399.5 and 299.5 are on the screen while 400 and 300 are off: the bounds are inclusive.
        bool fuori;
    } casi[] = {
        {500, 0, true},  {399.5f, 0, false}, {400, 0, true}, {-399.5f, 0, false},
        {-400, 0, true}, {0, 299.5f, false}, {0, 300, true}, {0, -300, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        t.Salta(c.x, c.y);
        EXPECT_EQ(t.FuoriSchermo(), c.fuori);
    }
    t.Salta(500, 0);
    // px 899.5 is 399.5 plus 500: an off-screen position is kept, not clamped to the edge.
    EXPECT_EQ(SondaTarta::px(t), 899.5f);
}

TEST(Punti, DirezioneAlPunto) {
    const struct {
        float x, y;
        // Expected heading in radians, counterclockwise from east within 0 to 2 pi: (100, -100)
        // gives 7 pi/4, not -pi/4.
        float angolo;
    } casi[] = {
        {0, 100, 1.5707964f},
        {0, -100, 4.712389f},
        {-100, 0, float(M_PI)},
        {100, 100, float(M_PI / 4)},
        {-100, -100, float(5 * M_PI / 4)},
        {100, -100, float(7 * M_PI / 4)},
        {100, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Tartaruga t(800, 600);
        t.TempoPasso(0);
        t.Direzione(10);
        t.DirezioneAlPunto(c.x, c.y);
        EXPECT_NEAR(SondaTarta::angolo(t), c.angolo, 1e-6);
        // angoloPrec keeps the 10 degrees set before the call, in radians.
        EXPECT_NEAR(SondaTarta::angoloPrec(t), 10 * 0.017453292f, 1e-6);
    }
}

TEST(Punti, DirezioneAlPuntoOnTheTurtleKeepsTheDirectionButWaits) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Direzione(30);
    t.TempoPasso(40);
    const float prima = SondaTarta::angolo(t);
    const auto inizio = adesso();
    // Its own position gives no direction: heading and angoloPrec both keep the heading from
    // before, yet one step delay of 40 ms still passes.
    t.DirezioneAlPunto(0, 0);
    EXPECT_EQ(adesso() - inizio, 40u);
    EXPECT_EQ(SondaTarta::angolo(t), prima);
    EXPECT_EQ(SondaTarta::angoloPrec(t), prima);
}

TEST(Punti, DirezioneAlPuntoThenForwardReachesThePointOnAnyScale) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Su();
    // FinestraVisibile changes the window coordinates, so a unit is no longer one pixel; the turn
    // and a move of the square root of 425 still meet at (20, 5).
    Grafica::FinestraVisibile(-10, 10, 30, -10);
    t.Salta(0, 0);
    t.DirezioneAlPunto(20, 5);
    t.Avanti(std::sqrt(20.0f * 20 + 5 * 5));
    EXPECT_NEAR(t.X(), 20, 1e-3);
    EXPECT_NEAR(t.Y(), 5, 1e-3);
}

namespace {

// Draws a square of side 40 in the pen colour with its lower left corner at
// the origin and leaves the turtle inside it.
void quadrato(Tartaruga& t) {
    t.TempoPasso(0);
    t.Direzione(0);
    // From the origin the sides run east, north, west and south, and after the fourth left turn
    // the turtle is back at the origin heading east, pen still down.
    for (int i = 0; i < 4; ++i) {
        t.Avanti(40);
        t.GiraSinistra(90);
    }
}

}  // namespace

TEST(Punti, FillInsideASquareDoesNotLeak) {
    Tartaruga t(800, 600);
    t.Color(Rosso);
    quadrato(t);
    t.Su();
    // The pen-up jump to (20, 20), pixel (419, 279), puts the seed inside the square.
    t.Salta(20, 20);
    t.RiempiColore(Verde, Rosso);
    t.Hide();
    // The square spans columns 399 to 439 and rows 259 to 299; the fill covers the 39 by 39
    // inside, the red border at (399, 280) stays red, and each pixel just outside stays
    // background.
    EXPECT_EQ(conta_pixel(400, 260, 438, 298, packed(Verde)), 39 * 39);
    EXPECT_EQ(getpixel(398, 280), grigio);
    EXPECT_EQ(getpixel(441, 280), grigio);
    EXPECT_EQ(getpixel(420, 257), grigio);
    EXPECT_EQ(getpixel(420, 300), grigio);
    EXPECT_EQ(getpixel(399, 280), 255);
}

TEST(Punti, FillInThePenColourSeedsThreePixelsOffTheTurtle) {
    // The turn made before the fill, and where the seed lies from the turtle's pixel.
    const struct {
        const char* nome;
        float gradi;
        // Offset of the seed from pixel (399, 299): right of a turtle heading north, above one
        // heading east, below one heading west; -1 keeps a new turtle's heading.
        int dx, dy;
    } casi[] = {
        {"new turtle: right", -1, 3, 0},
        {"after turning to east: up", 0, 0, -3},
        {"after turning to west: down", 180, 0, 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Tartaruga t(800, 600);
        t.TempoPasso(0);
        t.Color(Rosso);
        if (c.gradi >= 0) t.Direzione(c.gradi);
        // Hiding first keeps the figure's saved pixels from being put back over the ring drawn
        // next.
        t.Hide();
        const int sx = 399 + c.dx, sy = 299 + c.dy;
        for (int i = -2; i <= 2; ++i) {
            putpixel(sx + i, sy - 2, 255);
            putpixel(sx + i, sy + 2, 255);
            putpixel(sx - 2, sy + i, 255);
            putpixel(sx + 2, sy + i, 255);
        }
        // With no arguments the fill runs in the pen colour, red: the 3 by 3 inside the ring turns
        // red, and pixels four away stay background, so the fill stopped at the ring.
        t.RiempiColore();
        EXPECT_EQ(conta_pixel(sx - 1, sy - 1, sx + 1, sy + 1, 255), 9);
        EXPECT_EQ(getpixel(sx - 4, sy), grigio);
        EXPECT_EQ(getpixel(sx + 4, sy), grigio);
        EXPECT_EQ(getpixel(sx, sy - 4), grigio);
        EXPECT_EQ(getpixel(sx, sy + 4), grigio);
    }
}
