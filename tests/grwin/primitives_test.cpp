// The primitives by the pixels they paint and the arcs they record.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"

namespace {

using namespace grwin_test;

constexpr int ink = 0xFFFFFF;
constexpr int fill = 0x0000FF;

// True when a pixel within `r` of (x, y) has colour c.
bool near(int x, int y, int c, int r = 1) {
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (getpixel(x + dx, y + dy) == c) return true;
    return false;
}

// White outlines and a solid blue fill let the tests tell an outline from an interior.
class Primitives : public GrwinTest {
protected:
    void SetUp() override {
        GrwinTest::SetUp();
        setcolor(ink);
        setfillstyle(1, fill);
    }
};

// A line leaves out its end pixel (10, 0) and does not move the current position, while lineto
// moves it to its end. linerel(0, 5) from (10, 4) ends at (10, 9) and paints (10, 6) on the way.
TEST_F(Primitives, LineLeavesOutItsEndAndThePosition) {
    moveto(0, 0);
    line(0, 0, 10, 0);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(getpixel(x, 0), ink) << x;
    EXPECT_EQ(getpixel(10, 0), default_bk);
    EXPECT_EQ(getx(), 0);

    lineto(10, 2);
    EXPECT_EQ(getx(), 10);
    EXPECT_EQ(gety(), 2);
    moveto(0, 4);
    lineto(10, 4);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(window_pixel(x, 4), ink) << x;
    EXPECT_EQ(window_pixel(10, 4), default_bk);
    linerel(0, 5);
    EXPECT_EQ(getpixel(10, 6), ink);
    EXPECT_EQ(gety(), 9);
}

// Reversed corners give the same box. bar(10, 10, 0, 0) paints x and y from 0 to 9, and bar(40, 0,
// 50, 10) paints x from 40 to 49, so the right and bottom edges stay unpainted.
TEST_F(Primitives, BarOrdersItsCorners) {
    bar(10, 10, 0, 0);
    bar(40, 0, 50, 10);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x) {
            const int expected = x < 10 && y < 10 ? fill : default_bk;
            ASSERT_EQ(getpixel(x, y), expected) << x << "," << y;
            ASSERT_EQ(getpixel(40 + x, y), expected) << 40 + x << "," << y;
        }
}

TEST_F(Primitives, RectangleIsAClosedOutline) {
    // Unlike line, the rectangle paints all four corners, including (30, 20), as well as the
    // middle of each side.
    rectangle(10, 10, 30, 20);
    for (auto [x, y] : {std::pair{10, 10}, {30, 10}, {30, 20}, {10, 20}, {20, 10}, {30, 15}, {20, 20}, {10, 15}})
        EXPECT_EQ(getpixel(x, y), ink) << x << "," << y;
    EXPECT_EQ(getpixel(20, 15), default_bk);
}

// With radii 10 and 6, the outline passes through (40, 50) and (50, 44). (62, 50) and (50, 58) lie
// two pixels beyond the radii.
TEST_F(Primitives, FillellipseHasOutlineAndInterior) {
    fillellipse(50, 50, 10, 6);
    EXPECT_EQ(getpixel(50, 50), fill);
    EXPECT_EQ(getpixel(40, 50), ink);
    EXPECT_EQ(getpixel(50, 44), ink);
    EXPECT_EQ(getpixel(62, 50), default_bk);
    EXPECT_EQ(getpixel(50, 58), default_bk);
    EXPECT_EQ(window_pixel(50, 50), fill);
}

// Angles run counter-clockwise with y growing down, so 0 to 90 is the upper right quarter: (70,
// 52) lies right of and above the centre. The 90 to 180 pieslice fills the upper left. Its radius
// at 90 degrees passes through (140, 45), 15 pixels above the centre.
TEST_F(Primitives, SectorAndPiesliceFillTheirInterior) {
    sector(60, 60, 0, 90, 30, 20);
    EXPECT_EQ(getpixel(70, 52), fill) << "inside the upper right quarter";
    EXPECT_EQ(getpixel(50, 68), default_bk) << "the lower left quarter stays";
    pieslice(140, 60, 90, 180, 25);
    EXPECT_EQ(getpixel(130, 50), fill);
    EXPECT_EQ(getpixel(150, 70), default_bk);
    EXPECT_EQ(getpixel(140, 45), ink) << "the radius up is drawn";
}

// (20, 20) is inside the triangle, and (55, 55) lies past the side x + y = 70. (30, 10) is on the
// top side, drawn in the outline colour.
TEST_F(Primitives, FillpolyFillsTheInsideInTheFillColour) {
    const int triangle[] = {10, 10, 60, 10, 10, 60};
    fillpoly(3, triangle);
    EXPECT_EQ(getpixel(20, 20), fill);
    EXPECT_EQ(getpixel(55, 55), default_bk);
    EXPECT_EQ(getpixel(30, 10), ink);
}

// A closing side would run from (40, 40) to (10, 10) through (25, 25), which stays background.
TEST_F(Primitives, DrawpolyIsOpen) {
    const int points[] = {10, 10, 40, 10, 40, 40};
    drawpoly(3, points);
    EXPECT_EQ(getpixel(40, 25), ink);
    EXPECT_EQ(getpixel(25, 25), default_bk) << "no closing side";
    EXPECT_EQ(getpixel(25, 10), ink);
}

// The fill spreads from (40, 35) up to the green outline and reaches (21, 21) just inside it. The
// outline keeps its own colour, and (70, 35) outside the rectangle is untouched.
TEST_F(Primitives, FloodfillStopsAtTheBorder) {
    setcolor(0x00FF00);
    rectangle(20, 20, 60, 50);
    setfillstyle(1, fill);
    floodfill(40, 35, 0x00FF00);
    EXPECT_EQ(getpixel(40, 35), fill);
    EXPECT_EQ(getpixel(21, 21), fill);
    EXPECT_EQ(getpixel(20, 20), 0x00FF00);
    EXPECT_EQ(getpixel(70, 35), default_bk);
    EXPECT_EQ(window_pixel(40, 35), fill);
}

// With no border colour on the page, the fill covers the whole 1920 by 1080 page bitmap, far
// larger than the 200 by 150 window, as the corner (1919, 1079) shows.
TEST_F(Primitives, FloodfillOfTheWholePageUsesNoRecursion) {
    floodfill(5, 5, 0x123456);  // no border anywhere: the whole screen-sized page
    EXPECT_EQ(page_pixel(0, 0, 0), fill);
    EXPECT_EQ(page_pixel(0, 1919, 1079), fill);
    EXPECT_EQ(window_pixel(window_w - 1, window_h - 1), fill);
}

// The record holds the centre, the start point at 0 degrees (50 right of the centre) and the end
// at 90 degrees (50 above it). (135, 65) is about 50 cos 45 = 35 from the centre on each axis.
TEST_F(Primitives, ArcRecordsItsPoints) {
    arc(100, 100, 0, 90, 50);
    arccoordstype a{};
    getarccoords(&a);
    EXPECT_EQ(a.x, 100);
    EXPECT_EQ(a.y, 100);
    EXPECT_EQ(a.xstart, 150);
    EXPECT_EQ(a.ystart, 100);
    EXPECT_EQ(a.xend, 100);
    EXPECT_EQ(a.yend, 50);
    EXPECT_TRUE(near(135, 65, ink)) << "on the arc at 45 degrees";
    EXPECT_FALSE(near(65, 135, ink, 2)) << "the arc runs from 0 to 90 only";
}

struct QuadrantCase {
    int angle;
    int sign_x;
    int sign_y;
};

class EllipseQuadrants : public Primitives, public ::testing::WithParamInterface<QuadrantCase> {};

// With equal start and end angles, the start and end points coincide. Because y grows down, 45
// degrees lies right of and above the centre (dy < 0).
TEST_P(EllipseQuadrants, StartPointsLieOnTheRay) {
    const QuadrantCase& c = GetParam();
    ellipse(100, 100, c.angle, c.angle, 40, 20);
    arccoordstype a{};
    getarccoords(&a);
    const int dx = a.xstart - 100;
    const int dy = a.ystart - 100;
    EXPECT_EQ(dx > 0 ? 1 : -1, c.sign_x);
    EXPECT_EQ(dy > 0 ? 1 : -1, c.sign_y);
    // The point lies on the ellipse (x/40)^2 + (y/20)^2 = 1, within truncation.
    const double on = (dx / 40.0) * (dx / 40.0) + (dy / 20.0) * (dy / 20.0);
    EXPECT_NEAR(on, 1.0, 0.1);
    EXPECT_EQ(a.xend, a.xstart);
    EXPECT_EQ(a.yend, a.ystart);
}

INSTANTIATE_TEST_SUITE_P(Angles, EllipseQuadrants,
                         ::testing::Values(QuadrantCase{45, 1, -1}, QuadrantCase{135, -1, -1}, QuadrantCase{225, -1, 1},
                                           QuadrantCase{315, 1, 1}),
                         [](const ::testing::TestParamInfo<QuadrantCase>& info) {
                             return "angle_" + std::to_string(info.param.angle);
                         });

// Fills dx and dy with the offset of the point at the given angle on the two radii. 90 degrees
// gives dy = -20, upwards, and a zero x radius gives (0, 0). dx and dy start at 9 so each output
// is seen to be written.
TEST(ArcCoords, AxesAndRadiusZero) {
    int dx = 9, dy = 9;
    grwin::arc_coords(0, 40, 20, dx, dy);
    EXPECT_EQ(dx, 40);
    EXPECT_EQ(dy, 0);
    grwin::arc_coords(90, 40, 20, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, -20);
    grwin::arc_coords(180, 40, 20, dx, dy);
    EXPECT_EQ(dx, -40);
    grwin::arc_coords(270, 40, 20, dx, dy);
    EXPECT_EQ(dy, 20);
    grwin::arc_coords(30, 0, 20, dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

// An x radius of 0 gives a zero offset, as the arc_coords test shows, so both ends are recorded at
// the centre.
TEST_F(Primitives, EllipseWithRadiusZeroRecordsTheCentre) {
    ellipse(70, 80, 10, 200, 0, 15);
    arccoordstype a{};
    getarccoords(&a);
    EXPECT_EQ(a.xstart, 70);
    EXPECT_EQ(a.ystart, 80);
    EXPECT_EQ(a.xend, 70);
    EXPECT_EQ(a.yend, 80);
}

// Under the ratio 10000:20000 the vertical radius halves. The top of the circle moves from 75 - 40
// = 35 to 75 - 20 = 55, while the left side stays at 60.
TEST_F(Primitives, CircleFollowsTheAspectRatio) {
    circle(100, 75, 40);
    EXPECT_TRUE(near(100, 35, ink));
    EXPECT_TRUE(near(60, 75, ink));
    cleardevice();
    setaspectratio(10000, 20000);
    circle(100, 75, 40);
    EXPECT_TRUE(near(100, 55, ink)) << "half as high";
    EXPECT_FALSE(near(100, 37, ink, 3));
    EXPECT_TRUE(near(60, 75, ink)) << "as wide";
}

// A negative or huge radius: the arcs still record `ac` from their
// arguments, as for any radius; nothing is painted (a negative radius gives
// an inverted box, a huge one a box beyond the coordinates).
TEST_F(Primitives, NegativeAndHugeRadiiRecordTheArcAndPaintNothing) {
    constexpr int int_max = std::numeric_limits<int>::max();
    constexpr int int_min = std::numeric_limits<int>::min();
    struct Caso {
        const char* nome;
        std::function<void()> disegna;
        arccoordstype ac;  // what getarccoords gives afterwards
    };
    // These are the values that arc(100, 100, 0, 90, 50) records. Each case starts from them, so a
    // primitive that records nothing leaves exactly these values.
    const arccoordstype prima{100, 100, 150, 100, 100, 50};
    // arc and pieslice use the signed radius: -20 at 0 degrees gives x = 10 - 20 = -10, and at 90
    // degrees y = 10 + 20 = 30. ellipse and sector record as for positive radii: 10 + 20 = 30 and
    // 10 - 10 = 0. The huge sector at 90 degrees uses only its y radius: 75 - 10 = 65.
    const Caso casi[] = {
        {"arc", [] { arc(10, 10, 0, 90, -20); }, {10, 10, -10, 10, 10, 30}},
        {"pieslice", [] { pieslice(10, 10, 0, 90, -20); }, {10, 10, -10, 10, 10, 30}},
        {"ellipse", [] { ellipse(10, 10, 0, 90, -20, -10); }, {10, 10, 30, 10, 10, 0}},
        {"sector", [] { sector(10, 10, 0, 90, 20, -10); }, {10, 10, 30, 10, 10, 0}},
        {"fillellipse records nothing", [] { fillellipse(100, 75, -10, -5); }, prima},
        {"circle records nothing", [] { circle(100, 75, -10); }, prima},
        {"arc, huge", [] { arc(100, 100, 90, 90, int_max); }, {100, 100, 100, 100 - int_max, 100, 100 - int_max}},
        // The offset 2^31 of the most negative radius wraps to INT_MIN, as a 32-bit conversion gives it.
        {"ellipse, most negative",
         [] { ellipse(100, 100, 0, 0, int_min, 10); },
         {100, 100, 100 + int_min, 100, 100 + int_min, 100}},
        {"fillellipse, huge", [] { fillellipse(100, 75, int_max, int_max); }, prima},
        {"sector, huge", [] { sector(-5, 75, 90, 90, int_max, 10); }, {-5, 75, -5, 65, -5, 65}},
    };
    // The window as setup leaves it, all background; each case must leave the window equal to it.
    const platform::Bitmap before = platform::window_pixels(grwin::hWnd);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Drawing an arc first resets the record to the values in prima. cleardevice then wipes
        // its ink, so only the case's own painting can differ.
        arc(100, 100, 0, 90, 50);
        cleardevice();
        c.disegna();
        arccoordstype a{};
        getarccoords(&a);
        EXPECT_EQ(std::vector<int>({a.x, a.y, a.xstart, a.ystart, a.xend, a.yend}),
                  std::vector<int>({c.ac.x, c.ac.y, c.ac.xstart, c.ac.ystart, c.ac.xend, c.ac.yend}));
        for (int y = 0; y < window_h; ++y)
            for (int x = 0; x < window_w; ++x)
                ASSERT_EQ(window_pixel(x, y), static_cast<int>(before.pixel(x, y))) << x << "," << y;
    }
}

}  // namespace
