// Lines and polylines: end pixel excluded in every octant, clipping that
// matches the unclipped line, huge coordinates, wide pens, dash patterns.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>

namespace {

using namespace raster_test;
using platform::PenStyle;
using platform::Point;
using platform::Rect;

// Label for SCOPED_TRACE, such as (0,0)-(5,0).
std::string trace(int x0, int y0, int x1, int y1) {
    return "(" + std::to_string(x0) + "," + std::to_string(y0) + ")-(" + std::to_string(x1) + "," + std::to_string(y1) +
           ")";
}

TEST(RasterLines, SimpleLinesLeaveOutTheirEndPixel) {
    struct Case {
        Point from, to;
        PixelSet expected;
    };
    // Covers both directions horizontally, vertically and diagonally; a zero-length line draws
    // nothing, and a one-step line draws only its start.
    const Case cases[] = {
        {{0, 0}, {5, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {{5, 0}, {0, 0}, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}}},
        {{2, 1}, {2, 4}, {{2, 1}, {2, 2}, {2, 3}}},
        {{2, 4}, {2, 1}, {{2, 4}, {2, 3}, {2, 2}}},
        {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
        {{4, 4}, {4, 4}, {}},
        {{0, 0}, {1, 0}, {{0, 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(trace(k.from.x, k.from.y, k.to.x, k.to.y));
        Canvas c(16, 16);
        c.surface.move_to(k.from.x, k.from.y);
        c.surface.line_to(k.to.x, k.to.y);
        EXPECT_EQ(c.changed(), k.expected) << describe(c.changed());
        // Whether or not pixels are drawn, the current position ends at the target point.
        EXPECT_EQ(c.surface.position().x, k.to.x);
        EXPECT_EQ(c.surface.position().y, k.to.y);
    }
}

// Every octant, shallow and steep: one pixel per step of the major axis, an
// 8-connected chain from the start pixel, never the end pixel, never farther
// than half a pixel from the true line along the minor axis.
TEST(RasterLines, EveryOctantStepsAlongTheMajorAxis) {
    // Axis-aligned and 45-degree deltas in all eight directions, slopes between them, and
    // irregular ones such as (1, 7) and (3, -11).
    const Point deltas[] = {{12, 0},   {12, 5},  {12, 12},  {5, 12},    {0, 12},   {-5, 12}, {-12, 12},
                            {-12, 5},  {-12, 0}, {-12, -5}, {-12, -12}, {-5, -12}, {0, -12}, {5, -12},
                            {12, -12}, {12, -5}, {1, 7},    {-7, 1},    {3, -11},  {11, 2}};
    const Point start{20, 20};
    for (const Point& d : deltas) {
        SCOPED_TRACE(trace(start.x, start.y, start.x + d.x, start.y + d.y));
        Canvas c(40, 40);
        c.surface.move_to(start.x, start.y);
        c.surface.line_to(start.x + d.x, start.y + d.y);
        const PixelSet got = c.changed();
        const int major = std::max(std::abs(d.x), std::abs(d.y));
        // One pixel per major step, with the end pixel not drawn: (12, 5) gives 12 pixels.
        EXPECT_EQ(static_cast<int>(got.size()), major) << describe(got);
        EXPECT_TRUE(got.count({start.x, start.y}));
        EXPECT_FALSE(got.count({start.x + d.x, start.y + d.y}));
        const bool x_major = std::abs(d.x) >= std::abs(d.y);
        for (int i = 0; i < major; ++i) {
            // The pixel at step i along the major axis.
            int found = 0;
            for (const auto& [x, y] : got) {
                // Distance from the start along the major axis, counted in the direction of travel
                // so that it runs 0..major-1.
                const int along = x_major ? (x - start.x) * (d.x < 0 ? -1 : 1) : (y - start.y) * (d.y < 0 ? -1 : 1);
                if (along != i) continue;
                ++found;
                // Distance along the minor axis from the ideal line, times 2 * major.
                const double ideal = (x_major ? static_cast<double>(d.y) : static_cast<double>(d.x)) * i / major;
                const double actual = x_major ? y - start.y : x - start.x;
                EXPECT_LE(std::abs(actual - ideal), 0.5) << "step " << i;
            }
            EXPECT_EQ(found, 1) << "step " << i;
        }
    }
}

TEST(RasterLines, PolylineLeavesOutLastPointAndKeepsPosition) {
    Canvas c(16, 16);
    c.surface.move_to(9, 9);
    const Point pts[] = {{1, 1}, {4, 1}, {4, 3}};
    // Draws segments (1,1)-(4,1) and (4,1)-(4,3) with only the final point (4, 3) left out; the
    // current position (9, 9) is neither used nor changed.
    c.surface.polyline(pts, 3);
    EXPECT_EQ(c.changed(), PixelSet({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}})) << describe(c.changed());
    EXPECT_EQ(c.surface.position().x, 9);
    EXPECT_EQ(c.surface.position().y, 9);
    // A single point, and a null array with a nonzero count, both draw nothing: the set stays at 5
    // pixels.
    c.surface.polyline(pts, 1);
    c.surface.polyline(nullptr, 3);
    EXPECT_EQ(c.changed().size(), 5u);
}

TEST(RasterLines, NullPenDrawsNothingButMoves) {
    Canvas c(16, 16);
    c.set_pen(PenStyle::Null);
    c.surface.line_to(10, 10);
    EXPECT_TRUE(c.changed().empty());
    // The position moves to the target even though nothing is painted.
    EXPECT_EQ(c.surface.position().x, 10);
}

TEST(RasterLines, WidthZeroIsOnePixel) {
    Canvas a(16, 16);
    Canvas b(16, 16);
    a.set_pen(PenStyle::Solid, 0);
    b.set_pen(PenStyle::Solid, 1);
    for (Canvas* c : {&a, &b}) {
        c->surface.move_to(1, 2);
        c->surface.line_to(13, 7);
    }
    EXPECT_EQ(a.changed(), b.changed());
}

// A clipped line paints exactly the unclipped line's pixels inside the clip.
// The reference is drawn on a canvas large enough to hold every line whole.
TEST(RasterLines, ClippingKeepsTheSamePixels) {
    const Rect clip{10, 8, 50, 40};
    // The reference canvas is 464 x 448 with origin 200, so logical -200..263 by -200..247 fits
    // every end point below, from -150 to 170.
    const int shift = 200;
    // End points sit just before, on and just after each clip edge (9, 10, 11; 49, 50, 51), and
    // far outside it on both sides.
    const int ends[] = {-150, -37, 0, 9, 10, 11, 29, 49, 50, 51, 63, 64, 170};
    Canvas clipped(64, 48);
    clipped.surface.set_clip(clip);
    Canvas whole(64 + 2 * shift, 48 + 2 * shift);
    whole.surface.set_origin(shift, shift);
    auto draw = [](Canvas& c, Color colour, int x0, int y0, int x1, int y1) {
        c.set_pen(PenStyle::Solid, 1, colour);
        c.surface.move_to(x0, y0);
        c.surface.line_to(x1, y1);
    };
    for (int x0 : {-150, 9, 30, 50, 170})
        for (int y0 : {-120, 7, 8, 25, 40, 160})
            for (int x1 : ends)
                for (int y1 : {-130, 8, 24, 39, 41, 150}) {
                    SCOPED_TRACE(trace(x0, y0, x1, y1));
                    draw(clipped, ink, x0, y0, x1, y1);
                    draw(whole, ink, x0, y0, x1, y1);
                    PixelSet expected;
                    for (int y = clip.top; y < clip.bottom; ++y)
                        for (int x = clip.left; x < clip.right; ++x)
                            if (whole.bitmap.pixel(x + shift, y + shift) != paper) expected.insert({x, y});
                    ASSERT_EQ(clipped.changed(), expected) << "missing " << describe(minus(expected, clipped.changed()))
                                                           << " extra " << describe(minus(clipped.changed(), expected));
                    // Drawing the same line in the paper colour clears it again.
                    draw(clipped, paper, x0, y0, x1, y1);
                    draw(whole, paper, x0, y0, x1, y1);
                }
}

TEST(RasterLines, HugeCoordinatesDrawTheVisiblePart) {
    struct Case {
        const char* name;
        Point from, to, origin;
        int width;
        PixelSet expected;
    };
    // Expected sets for the 32 x 32 canvas: the main diagonal, row 5 and column 3.
    PixelSet diagonal, row5, column3;
    for (int k = 0; k < 32; ++k) {
        diagonal.insert({k, k});
        row5.insert({k, 5});
        column3.insert({3, k});
    }
    // In the column case, device x = INT_MAX + INT_MIN + 4 = 3. The wide row covers rows 4..6, and
    // the wide outside line at y = -3 reaches rows -4..-2, all off the page.
    const Case cases[] = {
        {"diagonal", {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {0, 0}, 1, diagonal},
        {"row", {INT_MIN, 5}, {INT_MAX, 5}, {0, 0}, 1, row5},
        {"row backwards", {INT_MAX, 5}, {INT_MIN, 5}, {0, 0}, 1, row5},
        {"column through origin", {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN + 4, 0}, 1, column3},
        {"outside", {INT_MIN, -1}, {INT_MAX, -1}, {0, 0}, 1, {}},
        {"outside far", {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MAX, INT_MAX}, 1, {}},
        {"wide row",
         {INT_MIN, 5},
         {INT_MAX, 5},
         {0, 0},
         3,
         [] {
             PixelSet s;
             for (int k = 0; k < 32; ++k)
                 for (int y = 4; y <= 6; ++y) s.insert({k, y});
             return s;
         }()},
        {"wide outside", {INT_MIN, -3}, {INT_MAX, -3}, {0, 0}, 3, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(32, 32);
        c.set_pen(PenStyle::Solid, k.width);
        c.surface.set_origin(k.origin.x, k.origin.y);
        c.surface.move_to(k.from.x, k.from.y);
        c.surface.line_to(k.to.x, k.to.y);
        EXPECT_EQ(c.changed(), k.expected) << describe(c.changed());
    }
}

// Wide pens cover exactly the pixels whose centre lies within width / 2 of
// the segment, ends included (round ends), and no farther past an end, along
// the segment, than width / 2 whole pixels.
bool near_segment(int px, int py, Point a, Point b, int width) {
    const long long vx = px - a.x, vy = py - a.y;
    const long long dx = b.x - a.x, dy = b.y - a.y;
    // t is the pixel's projection onto the segment, scaled by len2: at or below 0 the pixel lies
    // before a, and at or above len2 it lies past b.
    const long long t = vx * dx + vy * dy;
    // When a equals b, len2 and t are both 0, so only the first branch applies and gives a disc of
    // diameter width.
    const long long len2 = dx * dx + dy * dy;
    const long long w2 = static_cast<long long>(width) * width;
    // reach is width / 2 rounded down, the whole pixels allowed past an end; t * t <= reach² len2
    // says the projection past the end is at most reach.
    const long long reach = width / 2;
    // Worked with a = (10, 10), b = (20, 10) and width 3: pixel (9, 9) gives 4 * 2 = 8 <= 9 and t
    // = -10, with 100 <= 100, so it is covered; pixel (8, 10) gives 16 > 9 and is not.
    if (t <= 0) return 4 * (vx * vx + vy * vy) <= w2 && t * t <= reach * reach * len2;
    if (t >= len2) {
        const long long ex = px - b.x, ey = py - b.y;
        return 4 * (ex * ex + ey * ey) <= w2 && (t - len2) * (t - len2) <= reach * reach * len2;
    }
    // Between the ends, the perpendicular distance is |cross| / sqrt(len2), so 4 cross² <= w² len2
    // means within width / 2. For width 2, pixel (15, 11) against (10, 10)-(30, 10) gives cross =
    // -20 and 1600 <= 1600, so the rows directly above and below are kept.
    const long long cross = vx * dy - vy * dx;
    return 4 * cross * cross <= w2 * len2;
}

TEST(RasterLines, WidePenCoversPixelsWithinHalfItsWidth) {
    struct Case {
        Point a, b;
        int width;
    };
    // Odd and even widths, short and long segments, and several slopes, including a length-1
    // segment of width 6.
    const Case cases[] = {
        {{10, 10}, {30, 10}, 3}, {{10, 10}, {30, 10}, 2}, {{12, 5}, {12, 30}, 5}, {{5, 5}, {30, 25}, 4},
        {{30, 5}, {8, 33}, 7},   {{20, 20}, {21, 20}, 6}, {{3, 30}, {37, 2}, 9},  {{15, 15}, {25, 18}, 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(trace(k.a.x, k.a.y, k.b.x, k.b.y) + " width " + std::to_string(k.width));
        Canvas c(40, 40);
        c.set_pen(PenStyle::Solid, k.width);
        c.surface.move_to(k.a.x, k.a.y);
        c.surface.line_to(k.b.x, k.b.y);
        PixelSet expected;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (near_segment(x, y, k.a, k.b, k.width)) expected.insert({x, y});
        EXPECT_EQ(c.changed(), expected) << "missing " << describe(minus(expected, c.changed())) << " extra "
                                         << describe(minus(c.changed(), expected));
    }
}

// Vertical wide lines of every short length, both ways, and long ones that
// are cut to the page before drawing: the same band, row by row.
TEST(RasterLines, VerticalWidePensCoverTheBand) {
    struct Case {
        const char* name;
        int y0, y1;
    };
    // The far end points lie about a million pixels out; the reference squares them in long long,
    // around 10^12.
    const Case cases[] = {
        {"1 down", 20, 21},
        {"2 up", 20, 18},
        {"3 down", 17, 20},
        {"5 up", 22, 17},
        {"12 down", 10, 22},
        {"30 up", 35, 5},
        {"from far above", -1000000, 25},
        {"to far below", 12, 1000000},
        {"across the page", 1000000, -1000000},
    };
    for (const Case& k : cases)
        for (int width = 2; width <= 9; ++width) {
            SCOPED_TRACE(std::string(k.name) + " width " + std::to_string(width));
            Canvas c(40, 40);
            c.set_pen(PenStyle::Solid, width);
            c.surface.move_to(19, k.y0);
            c.surface.line_to(19, k.y1);
            PixelSet expected;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    if (near_segment(x, y, {19, k.y0}, {19, k.y1}, width)) expected.insert({x, y});
            ASSERT_EQ(c.changed(), expected) << "missing " << describe(minus(expected, c.changed())) << " extra "
                                             << describe(minus(c.changed(), expected));
        }
}

// The trail of the 3-pixel pen drawn one pixel at a time: a stroke covers
// the 3 x 3 squares around its two ends, but a diagonal one leaves out the
// corners straight ahead of its end and straight behind its start, which
// lie farther than one pixel past them (1.41) along the stroke.
TEST(RasterLines, OnePixelStrokesOfTheThreePixelPen) {
    const Point steps[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const Point a{20, 20};
    for (const Point& d : steps) {
        const Point b{a.x + d.x, a.y + d.y};
        SCOPED_TRACE(trace(a.x, a.y, b.x, b.y));
        Canvas c(40, 40);
        c.set_pen(PenStyle::Solid, 3);
        c.surface.move_to(a.x, a.y);
        c.surface.line_to(b.x, b.y);
        PixelSet expected = box_pixels(a.x - 1, a.y - 1, a.x + 2, a.y + 2);
        for (const Pixel& p : box_pixels(b.x - 1, b.y - 1, b.x + 2, b.y + 2)) expected.insert(p);
        // For a diagonal step, the corner straight ahead of b, e.g. (22, 22) for (20, 20)-(21,
        // 21), gives t = 4 and len2 = 2, and (4 - 2)² = 4 > 2, so near_segment drops it too.
        if (d.x != 0 && d.y != 0) {
            expected.erase({b.x + d.x, b.y + d.y});
            expected.erase({a.x - d.x, a.y - d.y});
        }
        EXPECT_EQ(c.changed(), expected) << "missing " << describe(minus(expected, c.changed())) << " extra "
                                         << describe(minus(c.changed(), expected));
    }
}

TEST(RasterLines, WidePenReachesHalfItsWidthPastTheEnds) {
    Canvas c(40, 20);
    c.set_pen(PenStyle::Solid, 3);
    c.surface.move_to(10, 10);
    c.surface.line_to(20, 10);
    // Width 3 on (10, 10)-(20, 10) reaches one pixel past each end and one row either side:
    // columns 9..21, rows 9..11.
    EXPECT_EQ(c.changed(), box_pixels(9, 9, 22, 12)) << describe(c.changed());
}

// Dashes: runs counted in pixels along the major axis from the first point
// of the polyline; gaps keep what was there.
PixelSet dashes_along(int length, const std::vector<std::uint32_t>& runs, int first_phase,
                      const std::function<Pixel(int)>& pixel_at) {
    // period is the length of one full cycle of dashes and gaps.
    std::uint32_t period = 0;
    for (auto r : runs) period += r;
    PixelSet out;
    for (int i = 0; i < length; ++i) {
        // Phase of step i within the cycle, counted from first_phase.
        std::uint32_t p = static_cast<std::uint32_t>(first_phase + i) % period;
        std::size_t run = 0;
        while (p >= runs[run]) p -= runs[run++];
        if (run % 2 == 0) out.insert(pixel_at(i));
    }
    return out;
}

TEST(RasterLines, DashPatterns) {
    struct Case {
        const char* name;
        PenStyle style;
        std::vector<std::uint32_t> runs;  // the runs the style stands for
        Point from, to;
    };
    // Built-in styles are checked against the runs listed here, in pixels: dot 3/3, dash 18/6 and
    // so on.
    const Case cases[] = {
        {"user 8/8 horizontal", PenStyle::User, {8, 8}, {0, 3}, {60, 3}},
        {"user 4/4 horizontal", PenStyle::User, {4, 4}, {0, 3}, {60, 3}},
        {"user 4/4 backwards", PenStyle::User, {4, 4}, {60, 3}, {1, 3}},
        {"user 8/8 vertical", PenStyle::User, {8, 8}, {5, 0}, {5, 60}},
        {"user 4/4 diagonal", PenStyle::User, {4, 4}, {0, 0}, {40, 40}},
        {"user 4/4 shallow", PenStyle::User, {4, 4}, {0, 0}, {60, 17}},
        {"user 2/1/5/3", PenStyle::User, {2, 1, 5, 3}, {0, 3}, {60, 3}},
        {"user dash 0 gap 16", PenStyle::User, {0, 16}, {0, 3}, {60, 3}},
        {"dot", PenStyle::Dot, {3, 3}, {0, 3}, {60, 3}},
        {"dash", PenStyle::Dash, {18, 6}, {0, 3}, {60, 3}},
        {"dash dot", PenStyle::DashDot, {9, 6, 3, 6}, {0, 3}, {60, 3}},
        {"dash dot dot", PenStyle::DashDotDot, {9, 3, 3, 3, 3, 3}, {0, 3}, {60, 3}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(64, 64);
        if (k.style == PenStyle::User)
            c.set_user_pen(k.runs);
        else
            c.set_pen(k.style);
        c.surface.move_to(k.from.x, k.from.y);
        c.surface.line_to(k.to.x, k.to.y);
        // The same line drawn solid gives the pixel of each step.
        Canvas solid(64, 64);
        solid.surface.move_to(k.from.x, k.from.y);
        solid.surface.line_to(k.to.x, k.to.y);
        const int dx = k.to.x - k.from.x, dy = k.to.y - k.from.y;
        const bool x_major = std::abs(dx) >= std::abs(dy);
        const int length = std::max(std::abs(dx), std::abs(dy));
        auto pixel_at = [&](int i) {
            for (const auto& [x, y] : solid.changed()) {
                // Steps count from the first point in either direction, which also covers lines
                // drawn backwards.
                const int along = x_major ? std::abs(x - k.from.x) : std::abs(y - k.from.y);
                if (along == i) return Pixel{x, y};
            }
            return Pixel{-1, -1};
        };
        const PixelSet expected = dashes_along(length, k.runs, 0, pixel_at);
        EXPECT_EQ(c.changed(), expected) << "missing " << describe(minus(expected, c.changed())) << " extra "
                                         << describe(minus(c.changed(), expected));
    }
}

TEST(RasterLines, DashPatternContinuesAcrossPolylineSegments) {
    Canvas c(32, 32);
    c.set_user_pen({4, 4});
    const Point pts[] = {{0, 0}, {5, 0}, {5, 20}};
    c.surface.polyline(pts, 3);
    // The first segment has steps 0..4: dashes at 0..3 and a gap at step 4. The vertical segment
    // continues at phase 5, so pixel (5, k) is a dash when (5 + k) / 4 is even: k = 0..2 fall in a
    // gap and k = 3..6 in a dash.
    PixelSet expected = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    for (int k = 0; k < 20; ++k)
        if (((5 + k) / 4) % 2 == 0) expected.insert({5, k});
    EXPECT_EQ(c.changed(), expected) << describe(c.changed());
}

TEST(RasterLines, GapsLeaveThePixelsUnderThem) {
    Canvas c(64, 8);
    c.surface.fill_rect({0, 0, 64, 8}, platform::Brush::solid(0x00AA00));
    // Width 3 centred on row 3 covers rows 2..4; dashes and gaps alternate every 8 columns.
    c.set_user_pen({8, 8}, 3);
    c.surface.move_to(0, 3);
    c.surface.line_to(40, 3);
    for (int x = 0; x < 40; ++x)
        for (int y = 2; y <= 4; ++y) {
            const bool dash = (x / 8) % 2 == 0;
            ASSERT_EQ(c.bitmap.pixel(x, y), dash ? ink : 0x00AA00u) << x << "," << y;
        }
}

TEST(RasterLines, DrawingOutsideChangesNothing) {
    // Each Rect holds a line's two end points, (left, top) to (right, bottom), and every line lies
    // off the 64 x 48 page. The last line, x + y = -10, passes about 7 pixels from (0, 0), beyond
    // the reach of width 4.
    const Rect lines[] = {{-10, -10, -5, 30}, {70, 0, 90, 40}, {-5, 53, 80, 60}, {0, -5, 63, -5}, {-40, 30, 30, -40}};
    for (int width : {1, 4}) {
        for (const Rect& l : lines) {
            SCOPED_TRACE(trace(l.left, l.top, l.right, l.bottom) + " width " + std::to_string(width));
            Canvas c(64, 48);
            c.set_pen(PenStyle::Solid, width);
            c.surface.move_to(l.left, l.top);
            c.surface.line_to(l.right, l.bottom);
            EXPECT_TRUE(c.changed().empty()) << describe(c.changed());
        }
    }
}

TEST(RasterLines, ClipAndOriginApplyToWidePens) {
    Canvas c(40, 40);
    c.set_pen(PenStyle::Solid, 5);
    c.surface.set_origin(10, 10);
    c.surface.set_clip(Rect{12, 12, 30, 30});
    c.surface.move_to(0, 0);
    c.surface.line_to(20, 0);  // device row 10, rows 8..12 covered before the clip
    PixelSet expected;
    // The clip keeps only row 12, and only columns 12..29 of a band that runs from device x 8 to
    // 32.
    for (const auto& p : box_pixels(12, 12, 30, 13)) expected.insert(p);
    EXPECT_EQ(c.changed(), expected) << describe(c.changed());
}

}  // namespace
