// Ellipses, arcs and pies: the box's right column and bottom row left out,
// outline and interior, quadrants, the whole figure for equal rays, closure.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

using namespace raster_test;
using platform::Brush;
using platform::PenStyle;
using platform::Point;
using platform::Rect;

// Brush colour; interior pixels are found by looking for this value.
constexpr Color fill = 0x00CC00;

// Pixels whose centre lies inside the ellipse inscribed in the box.
bool inside(const Rect& b, int x, int y) {
    const long long w = b.right - b.left, h = b.bottom - b.top;
    // u and v are twice the offset of the pixel centre from the box centre, so the test (u/w)² +
    // (v/h)² <= 1 stays in integers by multiplying through by w²h². In box (0, 0, 11, 11), pixel
    // (0, 5) gives u = -10, v = 0 and 12100 <= 14641, so it is inside; pixel (0, 0) gives 24200
    // and is outside.
    const long long u = 2LL * x + 1 - b.left - b.right, v = 2LL * y + 1 - b.top - b.bottom;
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

// Inside pixels with a 4-neighbour outside.
PixelSet thin_outline(const Rect& b) {
    PixelSet out;
    // A pixel counts only when one of its four direct neighbours fails inside, so an inside pixel
    // that touches the outside only diagonally is not part of the outline.
    for (int y = b.top - 1; y <= b.bottom; ++y)
        for (int x = b.left - 1; x <= b.right; ++x)
            if (inside(b, x, y) &&
                (!inside(b, x - 1, y) || !inside(b, x + 1, y) || !inside(b, x, y - 1) || !inside(b, x, y + 1)))
                out.insert({x, y});
    return out;
}

PixelSet inside_pixels(const Rect& b) {
    PixelSet out;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            if (inside(b, x, y)) out.insert({x, y});
    return out;
}

PixelSet bounding(const PixelSet& s) {
    // Reduces a set to two corners, top-left and bottom-right, so extents can be compared as
    // PixelSets; an empty set gives (INT_MAX, INT_MAX) and (INT_MIN, INT_MIN).
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const auto& [x, y] : s) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    return {{x0, y0}, {x1, y1}};
}

TEST(RasterEllipse, StaysInsideItsBoxAndTouchesEverySide) {
    // Odd and even sizes, boxes away from the origin, a 1 x 1 box and a 2 x 1 box.
    const Rect boxes[] = {{0, 0, 11, 11}, {0, 0, 10, 10}, {3, 5, 40, 20}, {10, 2, 14, 30}, {5, 5, 6, 6}, {5, 5, 7, 6}};
    for (const Rect& b : boxes) {
        SCOPED_TRACE(std::to_string(b.left) + "," + std::to_string(b.top) + "," + std::to_string(b.right) + "," +
                     std::to_string(b.bottom));
        Canvas c(48, 40);
        c.surface.set_brush(Brush::solid(fill));
        c.surface.ellipse(b);
        // Right and bottom edges are exclusive: box (0, 0, 11, 11) reaches pixels 0 through 10.
        EXPECT_EQ(bounding(c.changed()), PixelSet({{b.left, b.top}, {b.right - 1, b.bottom - 1}}));
        EXPECT_EQ(c.pixels_of(ink), thin_outline(b))
            << "missing " << describe(minus(thin_outline(b), c.pixels_of(ink)));
        // Outline and brush together cover exactly the inside pixels, nothing more.
        EXPECT_EQ(c.changed(), inside_pixels(b));
    }
}

TEST(RasterEllipse, CircleIsSymmetric) {
    Canvas c(32, 32);
    // Box 4..24 has its centre pixel at 14, so mirroring about it maps x to 28 - x; because the
    // box is square with equal bounds, the set is also symmetric under swapping x and y.
    c.surface.ellipse({4, 4, 25, 25});
    const PixelSet got = c.changed();
    for (const auto& [x, y] : got) {
        ASSERT_TRUE(got.count({28 - x, y})) << x << "," << y;
        ASSERT_TRUE(got.count({x, 28 - y})) << x << "," << y;
        ASSERT_TRUE(got.count({y, x})) << x << "," << y;
    }
}

TEST(RasterEllipse, PenAndBrushChoices) {
    const Rect b{2, 3, 30, 21};
    {
        SCOPED_TRACE("no brush: outline only");
        Canvas c(32, 24);
        c.surface.set_brush(Brush::none());
        c.surface.ellipse(b);
        EXPECT_EQ(c.changed(), thin_outline(b));
    }
    {
        SCOPED_TRACE("null pen: interior fills the whole inside");
        Canvas c(32, 24);
        // With no pen, the brush alone must also cover the outline pixels.
        c.set_pen(PenStyle::Null);
        c.surface.set_brush(Brush::solid(fill));
        c.surface.ellipse(b);
        EXPECT_EQ(c.pixels_of(fill), inside_pixels(b));
        EXPECT_EQ(c.changed(), inside_pixels(b));
    }
    {
        SCOPED_TRACE("empty and inverted boxes");
        Canvas c(32, 24);
        // A zero-width box and a box with right below left and bottom above top both draw nothing.
        c.surface.ellipse({5, 5, 5, 10});
        c.surface.ellipse({10, 10, 2, 2});
        EXPECT_TRUE(c.changed().empty());
    }
}

TEST(RasterEllipse, WidePenBandIsCentredOnTheOutline) {
    Canvas c(48, 48);
    c.set_pen(PenStyle::Solid, 5);
    c.surface.set_brush(Brush::solid(fill));
    c.surface.ellipse({10, 10, 31, 31});  // centre pixel (20, 20)
    // Width 5 reaches two pixels either side of the thin outline: 10 - 2 = 8 and 30 + 2 = 32.
    EXPECT_EQ(bounding(c.changed()), PixelSet({{8, 8}, {32, 32}}));
    for (int x = 8; x < 13; ++x) EXPECT_EQ(c.bitmap.pixel(x, 20), ink) << x;
    // Along row 20 the band covers pixels 8..12, so the brush starts at 13.
    EXPECT_EQ(c.bitmap.pixel(13, 20), fill);
    EXPECT_EQ(c.bitmap.pixel(20, 20), fill);
    // The thin outline lies inside the band.
    for (const Pixel& p : thin_outline({10, 10, 31, 31})) ASSERT_EQ(c.bitmap.pixel(p.first, p.second), ink);
}

// Quadrants of a circle of box (0, 0, 40, 40) around the centre (20, 20),
// judged by pixel centres; y grows downward, so "up" is negative y.
struct Quadrant {
    const char* name;
    Point start, end;
    std::function<bool(double, double)> holds;  // on (dx, dy-up) from the centre
};

// Rays run from the centre to the midpoints of the box edges. Pixel centres sit at half-integer
// offsets from (20, 20), so dx and up are never zero and the >= or <= in each test never decides a
// pixel. The last entry runs from east through north and west to south, leaving out only the lower
// right.
const Quadrant quadrants[] = {
    {"upper right", {40, 20}, {20, 0}, [](double dx, double up) { return dx >= 0 && up >= 0; }},
    {"upper left", {20, 0}, {0, 20}, [](double dx, double up) { return dx <= 0 && up >= 0; }},
    {"lower left", {0, 20}, {20, 40}, [](double dx, double up) { return dx <= 0 && up <= 0; }},
    {"lower right", {20, 40}, {40, 20}, [](double dx, double up) { return dx >= 0 && up <= 0; }},
    {"three quarters from east to south", {40, 20}, {20, 40}, [](double dx, double up) { return !(dx > 0 && up < 0); }},
};

PixelSet in_quadrant(const PixelSet& s, const Quadrant& q) {
    PixelSet out;
    for (const auto& [x, y] : s)
        if (q.holds(x + 0.5 - 20, 20 - (y + 0.5))) out.insert({x, y});
    return out;
}

TEST(RasterEllipse, ArcsRunAnticlockwiseFromStartToEnd) {
    const Rect b{0, 0, 40, 40};
    for (const Quadrant& q : quadrants) {
        SCOPED_TRACE(q.name);
        Canvas c(48, 48);
        c.surface.arc(b, q.start, q.end);
        // An arc must draw exactly the thin outline within its quadrant; upper right runs from
        // east (40, 20) to north (20, 0), anticlockwise on screen.
        const PixelSet expected = in_quadrant(thin_outline(b), q);
        EXPECT_EQ(c.changed(), expected) << "missing " << describe(minus(expected, c.changed())) << " extra "
                                         << describe(minus(c.changed(), expected));
    }
}

TEST(RasterEllipse, EqualRaysMeanTheWholeFigure) {
    const Rect b{0, 0, 40, 30};
    // The centre is (20, 15). The first pair is identical, the second lies on the same eastward
    // ray, and (0, 0) and (4, 3) give offsets (-20, -15) and (-16, -12), which point in the same
    // direction.
    const std::pair<Point, Point> rays[] = {{{40, 15}, {40, 15}}, {{40, 15}, {30, 15}}, {{0, 0}, {4, 3}}};
    for (const auto& [start, end] : rays) {
        SCOPED_TRACE(std::to_string(start.x) + "," + std::to_string(start.y));
        Canvas arc(48, 48);
        arc.surface.arc(b, start, end);
        EXPECT_EQ(arc.changed(), thin_outline(b));
        Canvas pie(48, 48);
        pie.surface.set_brush(Brush::solid(fill));
        pie.surface.pie(b, start, end);
        // Only requires the pie to cover every inside pixel; extra pixels are allowed.
        EXPECT_EQ(minus(inside_pixels(b), pie.changed()), PixelSet{});
    }
}

TEST(RasterEllipse, PieFillsItsSectorAndIsClosed) {
    const Rect b{0, 0, 40, 40};
    for (const Quadrant& q : quadrants) {
        SCOPED_TRACE(q.name);
        Canvas c(48, 48);
        c.surface.set_brush(Brush::solid(fill));
        c.surface.pie(b, q.start, q.end);
        const PixelSet brush = c.pixels_of(fill);
        EXPECT_FALSE(brush.empty());
        EXPECT_EQ(in_quadrant(brush, q), brush) << describe(minus(brush, in_quadrant(brush, q)));
        // The arc part of the outline is there.
        EXPECT_EQ(minus(in_quadrant(thin_outline(b), q), c.pixels_of(ink)), PixelSet{});
        // Outline and radii enclose the sector: a fill from inside stays in it.
        const Color flood = 0x777777;
        c.surface.set_brush(Brush::solid(flood));
        const Pixel seed = *brush.begin();
        // A flood fill with ink as border, started from a brush pixel, must repaint exactly the
        // brush pixels; a gap in the arc or radii would let it reach the paper corner (47, 47).
        c.surface.flood_fill(seed.first, seed.second, ink);
        EXPECT_EQ(c.bitmap.pixel(47, 47), paper);
        EXPECT_EQ(c.pixels_of(flood), brush);
    }
}

TEST(RasterEllipse, DashedOutlineRunsAlongTheCurve) {
    const Rect b{0, 0, 41, 41};
    const PixelSet outline = thin_outline(b);
    for (bool whole_ellipse : {true, false}) {
        SCOPED_TRACE(whole_ellipse ? "ellipse" : "arc");
        Canvas c(48, 48);
        // The page is pre-filled so that gaps can be told from dashes by colour.
        c.surface.fill_rect({0, 0, 48, 48}, Brush::solid(fill));
        c.set_user_pen({8, 8});
        c.surface.set_brush(Brush::none());
        if (whole_ellipse)
            c.surface.ellipse(b);
        else
            c.surface.arc(b, {41, 20}, {41, 20});
        const PixelSet dashes = c.pixels_of(ink);
        EXPECT_EQ(minus(dashes, outline), PixelSet{});
        // Gaps keep what was under them; about half the outline is dashes.
        EXPECT_EQ(c.pixels_not(fill), dashes);
        // Dash and gap runs are equal, so between 35 and 65 per cent of the outline pixels must be
        // dashes.
        EXPECT_GT(dashes.size() * 100, outline.size() * 35);
        EXPECT_LT(dashes.size() * 100, outline.size() * 65);
        // The first dash starts at the start ray (east) and runs anticlockwise (up).
        EXPECT_EQ(c.bitmap.pixel(40, 20), ink);
        // (40, 17) is three pixels up from (40, 20), still within the first 8-pixel dash.
        EXPECT_EQ(c.bitmap.pixel(40, 17), ink);
    }
}

TEST(RasterEllipse, ClipOriginAndHugeBoxes) {
    {
        SCOPED_TRACE("origin and clip");
        Canvas c(48, 48);
        Canvas plain(48, 48);
        c.surface.set_origin(4, 6);
        c.surface.set_clip(Rect{0, 0, 20, 48});
        // Logical box (0, 0, 30, 20) with origin (4, 6) is device (4, 6, 34, 26), the box drawn on
        // plain; the clip then keeps device columns below 20.
        c.surface.ellipse({0, 0, 30, 20});
        plain.surface.ellipse({4, 6, 34, 26});
        PixelSet expected;
        for (const Pixel& p : plain.changed())
            if (p.first < 20) expected.insert(p);
        EXPECT_EQ(c.changed(), expected);
    }
    {
        SCOPED_TRACE("huge box: the visible part is all interior");
        Canvas c(32, 32);
        c.surface.set_brush(Brush::solid(fill));
        // The box's edges lie about 2^30 pixels away, so the whole 32 x 32 canvas is interior and
        // no ink appears.
        c.surface.ellipse({-(1 << 30), -(1 << 30), 1 << 30, 1 << 30});
        EXPECT_EQ(c.pixels_of(fill), box_pixels(0, 0, 32, 32));
        // No expectation follows; these calls only have to complete with coordinates at the int
        // limits.
        c.surface.pie({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, 0}, {0, INT_MIN});
        c.surface.arc({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, 0}, {INT_MAX, 0});
    }
    {
        SCOPED_TRACE("huge box outside: nothing");
        Canvas c(32, 32);
        c.surface.set_brush(Brush::solid(fill));
        // The box lies entirely at negative coordinates, off the canvas.
        c.surface.ellipse({INT_MIN, INT_MIN, -1, -1});
        EXPECT_TRUE(c.changed().empty());
    }
}

}  // namespace
