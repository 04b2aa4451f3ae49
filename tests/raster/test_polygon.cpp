// Polygons: even-odd interior at pixel centres, outline with the pen.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using namespace raster_test;
using platform::Brush;
using platform::PenStyle;
using platform::Point;

// This colour differs from ink and paper, so fill pixels can be told from the pen's.
constexpr Color fill = 0x00CC00;

// Even-odd test of the pixel centre (x + 1/2, y + 1/2), by counting edge
// crossings of the ray to the right.
bool inside_even_odd(const std::vector<Point>& pts, int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    bool in = false;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        // An edge is skipped when both of its ends lie on the same side of the centre's row. That
        // drops every horizontal edge, so the division below never has b.y == a.y, and integer
        // vertices never sit on the row y + 0.5.
        if ((a.y > py) == (b.y > py)) continue;
        // cx is where the edge meets that row: for the edge (2, 2) to (10, 8) at py = 4.5, cx = 2
        // + 2.5 * 8 / 6, about 5.33.
        const double cx = a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y);
        // Only crossings strictly right of the centre toggle the result, and an odd count means
        // inside.
        if (cx > px) in = !in;
    }
    return in;
}

TEST(RasterPolygon, InteriorIsEvenOddAtPixelCentres) {
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"rectangle", {{2, 2}, {10, 2}, {10, 8}, {2, 8}}},
        {"triangle", {{3, 1}, {30, 12}, {8, 28}}},
        {"concave", {{2, 2}, {30, 2}, {30, 30}, {16, 10}, {2, 30}}},
        {"star", {{16, 1}, {25, 30}, {1, 11}, {31, 11}, {7, 30}}},
        {"bow tie", {{2, 2}, {30, 20}, {30, 2}, {2, 20}}},
        {"partly outside", {{-20, -5}, {50, 10}, {5, 60}}},
    };
    // Every pixel of the 32 x 32 canvas is compared with the reference. The null pen keeps the
    // outline out, and the star and the bow tie cross themselves, so even-odd must leave their
    // overlaps empty.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(32, 32);
        c.set_pen(PenStyle::Null);
        c.surface.set_brush(Brush::solid(fill));
        c.surface.polygon(k.points.data(), static_cast<int>(k.points.size()));
        PixelSet expected;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (inside_even_odd(k.points, x, y)) expected.insert({x, y});
        EXPECT_EQ(c.pixels_of(fill), expected) << "missing " << describe(minus(expected, c.pixels_of(fill)))
                                               << " extra " << describe(minus(c.pixels_of(fill), expected));
        // Nothing but fill may change: no stray pen pixels, and nothing wrapped in from the partly
        // outside case.
        EXPECT_EQ(c.changed(), c.pixels_of(fill));
    }
}

TEST(RasterPolygon, StarLeavesItsCentreEmpty) {
    Canvas c(32, 32);
    c.set_pen(PenStyle::Null);
    c.surface.set_brush(Brush::solid(fill));
    const Point star[] = {{16, 1}, {25, 30}, {1, 11}, {31, 11}, {7, 30}};
    // Even-odd leaves the star's overlapping centre unfilled while its points fill.
    c.surface.polygon(star, 5);
    EXPECT_EQ(c.bitmap.pixel(16, 16), paper);  // the centre pentagon
    EXPECT_EQ(c.bitmap.pixel(16, 5), fill);    // the top point
    EXPECT_EQ(c.bitmap.pixel(4, 12), fill);    // the left point
}

TEST(RasterPolygon, RectangleMatchesFillRect) {
    Canvas poly(16, 16);
    Canvas rect(16, 16);
    poly.set_pen(PenStyle::Null);
    poly.surface.set_brush(Brush::solid(fill));
    // The pixel centres inside (3, 2)-(12, 9) are columns 3 to 11 and rows 2 to 8, which is
    // exactly fill_rect's half-open box, so both canvases must change the same pixels.
    const Point pts[] = {{3, 2}, {12, 2}, {12, 9}, {3, 9}};
    poly.surface.polygon(pts, 4);
    rect.surface.fill_rect({3, 2, 12, 9}, Brush::solid(fill));
    EXPECT_EQ(poly.changed(), rect.changed());
}

TEST(RasterPolygon, OutlineIsTheClosedPolylineOverTheInterior) {
    Canvas c(16, 16);
    c.surface.set_brush(Brush::solid(fill));
    const Point pts[] = {{2, 2}, {10, 2}, {10, 8}, {2, 8}};
    c.surface.polygon(pts, 4);
    // The pen covers both ends of every edge, so the outline spans columns 2 to 10 and rows 2 to
    // 8, one pixel wider than the fill. Only columns 3 to 9 and rows 3 to 7 keep the fill colour.
    PixelSet border = minus(box_pixels(2, 2, 11, 9), box_pixels(3, 3, 10, 8));
    EXPECT_EQ(c.pixels_of(ink), border) << describe(c.pixels_of(ink));
    EXPECT_EQ(c.pixels_of(fill), box_pixels(3, 3, 10, 8));
}

TEST(RasterPolygon, TwoPointsDrawOnlyTheOutline) {
    Canvas c(16, 16);
    c.surface.set_brush(Brush::solid(fill));
    const Point pts[] = {{1, 1}, {5, 1}};
    // Two points close into a path out to (5, 1) and back: row 1, columns 1 to 5, enclosing no
    // area and so getting no fill.
    c.surface.polygon(pts, 2);
    EXPECT_EQ(c.changed(), box_pixels(1, 1, 6, 2));
    EXPECT_TRUE(c.pixels_of(fill).empty());
}

TEST(RasterPolygon, NoBrushLeavesTheInterior) {
    Canvas c(16, 16);
    c.surface.set_brush(Brush::none());
    const Point pts[] = {{2, 2}, {10, 2}, {10, 8}, {2, 8}};
    c.surface.polygon(pts, 4);
    EXPECT_EQ(c.bitmap.pixel(5, 5), paper);
}

TEST(RasterPolygon, HugeCoordinatesAndOrigin) {
    Canvas c(32, 32);
    c.set_pen(PenStyle::Null);
    c.surface.set_brush(Brush::solid(fill));
    const Point triangle[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}};
    // With vertices at the int extremes, the spans and slopes of the edges exceed int range; on
    // the canvas the triangle is the half on and right of the diagonal x = y.
    c.surface.polygon(triangle, 3);
    PixelSet expected;  // right of the diagonal, the centre on it counting as inside
    for (int y = 0; y < 32; ++y)
        for (int x = y; x < 32; ++x) expected.insert({x, y});
    EXPECT_EQ(c.changed(), expected) << describe(minus(c.changed(), expected));

    Canvas shifted(32, 32);
    shifted.set_pen(PenStyle::Null);
    shifted.surface.set_brush(Brush::solid(fill));
    shifted.surface.set_origin(5, 6);
    // The clip is in device coordinates: the square shifted by (5, 6) covers device columns 5 to
    // 14 and rows 6 to 15, and the clip keeps columns 5 to 8.
    shifted.surface.set_clip(platform::Rect{0, 0, 9, 32});
    const Point square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    shifted.surface.polygon(square, 4);
    EXPECT_EQ(shifted.changed(), box_pixels(5, 6, 9, 16));
}

}  // namespace
