// Turtle life cycle, the animated step, motion, turns and the pen, read back
// through the window's pixels and the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/turtle/sonda.h"

using namespace prova;

namespace {
// Packed colour a new turtle's pen reads back as, and the colour its lines leave in getpixel.
constexpr int bianco = 0xFFFFFF;
}

// On an 800 by 600 window the pixel position starts at 399.5 and 299.5, halfway across pixels 0 to
// 799 and 0 to 599, with heading pi/2 radians (north) and angoloPrec equal to it. The step delay
// starts at 40 ms, the pen down, the brush thin and the pen white, and both the object count and
// the figure register hold one entry.
TEST(Tartaruga, ANewTurtleOnTheStandardArea) {
    Tartaruga t(800, 600);
    EXPECT_EQ(SondaTarta::px(t), 399.5f);
    EXPECT_EQ(SondaTarta::py(t), 299.5f);
    EXPECT_EQ(SondaTarta::angolo(t), 1.5707964f);
    EXPECT_EQ(SondaTarta::angoloPrec(t), 1.5707964f);
    EXPECT_EQ(SondaTarta::ritardo(t), 40);
    EXPECT_EQ(SondaTarta::pennaGiu(t), 1);
    EXPECT_EQ(SondaTarta::pennelloLargo(t), 0);
    EXPECT_EQ(SondaTarta::id(t), 1);
    EXPECT_EQ(packed(t.ColorePennello()), bianco);
    EXPECT_EQ(OggettiGenerati, 1);
    EXPECT_EQ(SondaTarta::nSprite(), 1);
}

TEST(Tartaruga, ForwardWaitsOneStepDelayPerChunk) {
    // distance, step delay, time waited, chunks (figure placements)
    const struct {
        float d;
        int ritardo;
        // Expected advance of the virtual clock in ms, one delay per chunk: 100 units at 40 ms
        // waits 80, two chunks, and 360 at 10 ms waits 100, ten chunks. A zero delay never waits,
        // and a negative distance waits as much as the positive one.
        unsigned attesa;
    } casi[] = {
        {100, 40, 80}, {72, 40, 80}, {30, 40, 40}, {-100, 40, 80}, {100, 0, 0}, {360, 10, 100},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.d) + " at " + std::to_string(c.ritardo));
        Tartaruga t(800, 600);
        t.TempoPasso(c.ritardo);
        // The clock is read after TempoPasso, so only the move's waiting is measured.
        const auto prima = adesso();
        t.Avanti(c.d);
        EXPECT_EQ(adesso() - prima, c.attesa);
        // Heading north puts the whole distance into Y, so -100 ends at y -100 with X still 0.
        EXPECT_NEAR(t.X(), 0, 1e-3);
        EXPECT_NEAR(t.Y(), c.d, 1e-3);
        EXPECT_EQ(SondaTarta::angolo(t), 1.5707964f);
    }
}

TEST(Tartaruga, ForwardDrawsTheSegmentsInThePenColour) {
    Tartaruga t(800, 600);
    t.Avanti(100);
    // Hiding the figure puts back the pixels under it, so the checks read the line rather than the
    // figure.
    t.Hide();
    // Each segment leaves out its end pixel, which the next one starts from.
    for (int y = 200; y <= 299; ++y) EXPECT_EQ(getpixel(399, y), bianco) << y;
    // Row 199, 100 rows above the start row 299, is the final end pixel and stays background;
    // columns 398 and 400 stay background too, so the line is one pixel wide.
    EXPECT_EQ(getpixel(399, 199), grigio);
    EXPECT_EQ(getpixel(398, 250), grigio);
    EXPECT_EQ(getpixel(400, 250), grigio);
}

TEST(Tartaruga, TurnsAndDirection) {
    // start (degrees), turn right by, expected heading in degrees
    const struct {
        float da;
        float destra;
        // Expected heading in degrees; -1 marks the turns of 1e7 and 1e30 degrees, where only the
        // range of the stored angle is checked.
        float gradi;
    } casi[] = {
        {90, 90, 0},  {0, -90, 90},  {90, 360, 90},  {90, -45, 135},
        {0, 90, 270}, {90, 720, 90}, {45, 1e7f, -1}, {90, 1e30f, -1},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + " right " + std::to_string(c.destra));
        Tartaruga t(800, 600);
        t.TempoPasso(0);
        t.Direzione(c.da);
        const float prima = SondaTarta::angolo(t);
        t.GiraDestra(c.destra);
        // angoloPrec records the heading held just before the turn.
        EXPECT_EQ(SondaTarta::angoloPrec(t), prima);
        const float a = SondaTarta::angolo(t);
        // The stored heading stays in radians within 0 to 2 pi whatever the turn: from 0, turning
        // right by 90 wraps to 270 rather than -90.
        EXPECT_GE(a, 0.0f);
        EXPECT_LE(a, 2 * M_PI);
        if (c.gradi >= 0) {
            EXPECT_NEAR(t.Direzione(), c.gradi, 1e-3);
        }
    }
}

TEST(Tartaruga, LeftTurnsAndAliasesAgree) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    // Left turns add: 90 plus 90 gives 180; S then turns left to 270 and D turns right back to 90.
    t.GiraSinistra(90);
    EXPECT_NEAR(t.Direzione(), 180, 1e-4);
    t.S(90);
    EXPECT_NEAR(t.Direzione(), 270, 1e-4);
    t.D(180);
    EXPECT_NEAR(t.Direzione(), 90, 1e-4);
    // Heading east the moves add along X: A 10 gives 10, I 4 gives 6, VaiIndietro 1 gives 5,
    // VaiAvanti 2 gives 7 and Indietro 1 gives 6, so A and VaiAvanti go forward and the other
    // three back.
    t.Direzione(0);
    t.A(10);
    t.I(4);
    t.VaiIndietro(1);
    t.VaiAvanti(2);
    t.Indietro(1);
    EXPECT_NEAR(t.X(), 6, 1e-4);
    t.Home();
    EXPECT_NEAR(t.X(), 0, 1e-6);
    EXPECT_NEAR(t.Direzione(), 90, 1e-4);
}

TEST(Tartaruga, NonFiniteDistancesAndAnglesLeaveTheTurtleAsItWas) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    // Each non-finite value goes through a move, a turn and a heading set in turn, and position
    // and heading must still read back exactly as for a new turtle.
    for (float v : {inf, -inf, nan}) {
        SCOPED_TRACE(v);
        t.Avanti(v);
        t.GiraDestra(v);
        t.Direzione(v);
        EXPECT_EQ(SondaTarta::px(t), 399.5f);
        EXPECT_EQ(SondaTarta::py(t), 299.5f);
        EXPECT_EQ(SondaTarta::angolo(t), 1.5707964f);
    }
}

// Positions and radii beyond any pixel: the line towards a far point is
// drawn as far as the window shows it, a NaN radius paints nothing, and the
// turtle comes back whole. (Under the sanitizers any overflow on the way fails.)
TEST(Tartaruga, HugePositionsAreDrawnWithoutHarm) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    // Minus y is down on the window, so the target lies far to the lower right.
    t.Vai(1e30f, -1e30f);
    EXPECT_TRUE(t.FuoriSchermo());
    // Towards the far lower right: the diagonal from the centre, to the bottom edge.
    for (int k = 0; k < 300; ++k) ASSERT_EQ(getpixel(399 + k, 299 + k), bianco) << k;
    // The pixels beside the diagonal stay background: the line is one pixel thick.
    EXPECT_EQ(getpixel(400, 299), grigio);
    EXPECT_EQ(getpixel(399, 300), grigio);

    t.Vai(0, 0);
    EXPECT_FALSE(t.FuoriSchermo());
    EXPECT_EQ(t.X(), 0);
    EXPECT_EQ(t.Y(), 0);
    // prima is a copy taken before the circle; dopo refers to the window's bitmap after it, and
    // the two are compared over the whole 800 by 600 page.
    const platform::Bitmap prima = platform::window_pixels(grwin::hWnd);
    t.Cerchio(std::nan(""));
    const platform::Bitmap& dopo = platform::window_pixels(grwin::hWnd);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) ASSERT_EQ(dopo.pixel(x, y), prima.pixel(x, y)) << x << "," << y;

    // X reads back as infinite, so the jump keeps the infinite target rather than clamping it.
    t.Salta(std::numeric_limits<float>::infinity(), 0);
    EXPECT_TRUE(t.FuoriSchermo());
    EXPECT_TRUE(std::isinf(t.X()));
    t.Cerchio(1e300);
    t.Salta(0, 0);
    EXPECT_FALSE(t.FuoriSchermo());
    EXPECT_EQ(t.X(), 0);
    EXPECT_EQ(t.Y(), 0);
    // The figure stands at the centre again, heading north.
    EXPECT_EQ(SondaTarta::xSinistra(SondaTarta::figura(t)), 392);
    EXPECT_EQ(SondaTarta::yAlto(SondaTarta::figura(t)), 284);
    EXPECT_EQ(SondaTarta::conta(SondaTarta::figura(t)), 1);
}

// A line far past the page is drawn only near it; the window's current
// position still ends at the turtle's true end.
TEST(Tartaruga, TheCurrentPositionEndsAtTheTurtleAfterALineThatLeavesThePage) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    const struct {
        float x0, y0, x, y;
        // The end pixel is 399 plus x and 299 minus y: y -100000 gives row 100299, y 100000 gives
        // row -99700.
        int px, py;  // the end in pixels
    } casi[] = {
        {0, 0, 100000, 0, 100399, 299},               // out to the right
        {0, 0, 0, -100000, 399, 100299},              // out downwards
        {-100000, 0, 100000, 0, 100399, 299},         // in from the left and out to the right
        {100000, 0, 100000, 100000, 100399, -99700},  // nowhere near the page
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.x0 << ", " << c.y0 << " to " << c.x << ", " << c.y);
        // The jump to the start is made with the pen up, so only Vai draws.
        t.Su();
        t.Salta(c.x0, c.y0);
        t.Giu();
        t.Vai(c.x, c.y);
        // getx and gety read the window's current position, which must be the true end although
        // the line is cut to the page.
        EXPECT_EQ(getx(), c.px);
        EXPECT_EQ(gety(), c.py);
    }
}

TEST(Tartaruga, PenUpDownAndWide) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Direzione(0);
    t.Su();
    t.Avanti(50);
    t.Hide();
    EXPECT_EQ(conta_pixel(380, 299, 450, 299, bianco), 0);
    t.Show();
    t.Giu();
    t.Direzione(270);
    // Pen down heading south from x 50, the line runs down column 449 from row 299, one pixel
    // wide.
    t.Avanti(50);
    t.Hide();
    EXPECT_EQ(getpixel(449, 320), bianco);
    EXPECT_EQ(getpixel(448, 320), grigio);
    EXPECT_EQ(getpixel(450, 320), grigio);
    t.Show();
    t.UsaPennelloLargo();
    t.Direzione(180);
    // The wide brush heading west from (50, -50) covers rows 348 to 350 around row 349, while rows
    // 346 and 352 stay background.
    t.Avanti(50);
    t.Hide();
    EXPECT_EQ(getpixel(420, 348), bianco);
    EXPECT_EQ(getpixel(420, 349), bianco);
    EXPECT_EQ(getpixel(420, 350), bianco);
    EXPECT_EQ(getpixel(420, 346), grigio);
    EXPECT_EQ(getpixel(420, 352), grigio);
    t.Show();
    t.UsaPennelloSottile();
    t.Direzione(90);
    t.Avanti(20);
    t.Hide();
    EXPECT_EQ(getpixel(399, 340), bianco);
    EXPECT_EQ(getpixel(398, 340), grigio);
    EXPECT_EQ(getpixel(400, 340), grigio);
}

TEST(Tartaruga, VaiDrawsSaltaOnlyMoves) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    // Vai draws along row 299 out to column 499 and leaves the heading north.
    t.Vai(100, 0);
    EXPECT_NEAR(t.Direzione(), 90, 1e-4);
    t.Salta(100, 100);
    t.Hide();
    EXPECT_EQ(getpixel(450, 299), bianco);
    // Salta to (100, 100) draws nothing up column 499.
    EXPECT_EQ(conta_pixel(499, 200, 499, 298, bianco), 0);
    EXPECT_NEAR(t.X(), 100, 1e-4);
    EXPECT_NEAR(t.Y(), 100, 1e-4);
    t.Show();
    // SpostatiDi moves by an offset, from (100, 100) to (0, 100), and draws along row 199, since
    // the pen is still down after Salta.
    t.SpostatiDi(-100, 0);
    t.Hide();
    EXPECT_EQ(getpixel(450, 199), bianco);
}

TEST(Tartaruga, TanaGoesHomeWithoutALine) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Su();
    t.Salta(100, 100);
    t.Giu();
    t.Direzione(0);
    // Tana returns to the centre without a line though the pen is down, resets the heading to
    // north and leaves the pen down.
    t.Tana();
    t.Hide();
    EXPECT_EQ(conta_pixel(400, 200, 499, 298, bianco), 0);
    EXPECT_EQ(SondaTarta::px(t), 399.5f);
    EXPECT_EQ(SondaTarta::angolo(t), 1.5707964f);
    EXPECT_EQ(SondaTarta::pennaGiu(t), 1);
    t.Show();
    t.Salta(50, 50);
    t.TartaZero();
    EXPECT_EQ(SondaTarta::px(t), 399.5f);
}

TEST(Tartaruga, ColorChangesThePenNotTheFigure) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    const int a = SondaTarta::coloreA(SondaTarta::figura(t));
    // Color and CambiaColorePennello both set the pen, the later call winning, and neither changes
    // the figure's colour A.
    t.Color(Rosso);
    t.CambiaColorePennello(Verde);
    EXPECT_EQ(packed(t.ColorePennello()), packed(Verde));
    EXPECT_EQ(SondaTarta::coloreA(SondaTarta::figura(t)), a);
    t.Avanti(30);
    t.Hide();
    EXPECT_EQ(getpixel(399, 280), packed(Verde));
}

TEST(Tartaruga, ClearScreenKeepsTheFigures) {
    // a draws 20 up from the centre; b, with its pen up, stands at (100, 0), clear of a's line.
    Tartaruga a(800, 600), b(800, 600);
    b.TempoPasso(0);
    b.Su();
    b.Salta(100, 0);
    a.Avanti(20);
    const int testaB = getpixel(499, 285);
    const struct {
        ColoreRGB colore;
        // Expected packed background: 150, 150, 255 for Azzurro, the same for the Trasparente case
        // that follows it, and 255 for Rosso.
        int fondo;
    } casi[] = {
        {Azzurro, 150 + 150 * 256 + 255 * 65536},
        {Trasparente, 150 + 150 * 256 + 255 * 65536},
        {Rosso, 255},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.fondo);
        a.ClearScreen(c.colore);
        EXPECT_EQ(packed(Grafica::ColorBK), c.fondo);
        EXPECT_EQ(getpixel(10, 10), c.fondo);
        EXPECT_EQ(getpixel(399, 290), c.fondo);  // the line is gone
        EXPECT_EQ(getpixel(499, 285), testaB);   // the figures are shown again
        EXPECT_NEAR(a.Y(), 20, 1e-4);
        EXPECT_TRUE(SondaTarta::figura(a).Visibile());
    }
    // After the red clear, hiding b gives back red over its whole box, so b's save-under was taken
    // again after the clear.
    b.Hide();
    EXPECT_EQ(conta_pixel(490, 280, 510, 300, 255), 21 * 21);  // fresh save-under
}

TEST(Tartaruga, CerchioIsFilledInThePenColourWhateverThePen) {
    // A negative radius fills the same disc.
    for (double r : {50.0, -50.0}) {
        SCOPED_TRACE(r);
        Tartaruga t(800, 600);
        t.Su();
        t.Color(Rosso);
        t.Cerchio(r);
        t.Hide();
        // Points at distance 40, and 42.4 for (30, 30), lie inside radius 50 and are red; at 60,
        // and 56.6 for (40, 40), they stay background.
        EXPECT_EQ(getpixel(399 + 40, 299), 255);
        EXPECT_EQ(getpixel(399, 299 - 40), 255);
        EXPECT_EQ(getpixel(399 + 30, 299 + 30), 255);
        EXPECT_EQ(getpixel(399 + 60, 299), grigio);
        EXPECT_EQ(getpixel(399 + 40, 299 + 40), grigio);
    }
}

TEST(Tartaruga, DestroyingATurtleKeepsItsDrawing) {
    Tartaruga a(800, 600);
    {
        Tartaruga b(800, 600);
        b.TempoPasso(0);
        b.Direzione(0);
        b.Avanti(100);
        EXPECT_EQ(OggettiGenerati, 2);
    }
    // Once b is destroyed the counts fall back to one, its line along row 299 stays, and the 24 by
    // 27 box where its figure stood holds only background and line pixels.
    EXPECT_EQ(OggettiGenerati, 1);
    EXPECT_EQ(SondaTarta::nSprite(), 1);
    EXPECT_EQ(getpixel(480, 299), bianco);
    EXPECT_EQ(conta_pixel(492, 284, 515, 310, grigio) + conta_pixel(492, 284, 515, 310, bianco), 24 * 27);
}

TEST(Tartaruga, ACopyStartsInTheSameState) {
    Tartaruga t(800, 600);
    // Delay 7 is set before and after the moves, with zero between so the jump and the turn do not
    // wait.
    t.TempoPasso(7);
    t.Su();
    t.UsaPennelloLargo();
    t.Color(Rosso);
    t.TempoPasso(0);
    t.Salta(30, 40);
    t.Direzione(10);
    t.TempoPasso(7);
    // The copy takes position, heading, previous heading, delay, pen up, wide brush and the red
    // pen, packed 255; the original's duplicato stays 0 and the object count reaches two.
    Tartaruga c(t);
    EXPECT_EQ(SondaTarta::px(c), SondaTarta::px(t));
    EXPECT_EQ(SondaTarta::py(c), SondaTarta::py(t));
    EXPECT_EQ(SondaTarta::angolo(c), SondaTarta::angolo(t));
    EXPECT_EQ(SondaTarta::angoloPrec(c), SondaTarta::angoloPrec(t));
    EXPECT_EQ(SondaTarta::ritardo(c), 7);
    EXPECT_EQ(SondaTarta::pennaGiu(c), 0);
    EXPECT_EQ(SondaTarta::pennelloLargo(c), 1);
    EXPECT_EQ(packed(c.ColorePennello()), 255);
    EXPECT_EQ(SondaTarta::duplicato(t), 0);
    EXPECT_EQ(OggettiGenerati, 2);
}
