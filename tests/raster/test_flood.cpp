// Border flood fill: 4-connected regions, no leaks through diagonal outlines,
// brushes that contain the border colour, bounds, a full page.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

namespace {

using namespace raster_test;
using platform::Brush;
using platform::PenStyle;
using platform::Point;
using platform::Rect;

constexpr Color border = 0xFF0000;
constexpr Color fill = 0x00CC00;

void outline(Canvas& c, const std::vector<Point>& pts) {
    c.set_pen(PenStyle::Solid, 1, border);
    std::vector<Point> closed = pts;
    // Because a polyline leaves out only its last point, appending pts[1] makes that omitted point
    // pts[1], which the first edge already drew; every edge, including the one closing back to
    // pts.front(), is drawn through its end. Four corners become six points and five segments.
    closed.push_back(pts.front());
    closed.push_back(pts[1]);  // the last point of a polyline is left out
    c.surface.polyline(closed.data(), static_cast<int>(closed.size()));
}

TEST(RasterFlood, FillsInsideABoxOnly) {
    Canvas c(32, 32);
    outline(c, {{4, 4}, {20, 4}, {20, 15}, {4, 15}});
    c.surface.set_brush(Brush::solid(fill));
    c.surface.flood_fill(10, 10, border);
    // An outline at columns 4 and 20 and rows 4 and 15 leaves interior columns 5..19 and rows
    // 5..14.
    EXPECT_EQ(c.pixels_of(fill), box_pixels(5, 5, 20, 15));
}

TEST(RasterFlood, DoesNotLeakThroughADiagonalOutline) {
    Canvas c(32, 32);
    outline(c, {{16, 2}, {28, 14}, {16, 26}, {4, 14}});  // a diamond of one-pixel diagonal steps
    c.surface.set_brush(Brush::solid(fill));
    c.surface.flood_fill(16, 14, border);
    const PixelSet filled = c.pixels_of(fill);
    EXPECT_TRUE(filled.count({16, 14}));
    // The diamond's corners are 12 steps from (16, 14), so a filled pixel at distance 12 or more
    // would have crossed a diagonal step; a 4-connected search cannot pass between diagonal
    // neighbours.
    for (const auto& [x, y] : filled) ASSERT_LT(std::abs(x - 16) + std::abs(y - 14), 12) << x << "," << y;
    EXPECT_EQ(c.bitmap.pixel(0, 0), paper);
    EXPECT_EQ(c.bitmap.pixel(31, 31), paper);
}

TEST(RasterFlood, BrushHoldingTheBorderColourDoesNotStopTheSearch) {
    Canvas c(32, 32);
    outline(c, {{2, 2}, {29, 2}, {29, 29}, {2, 29}});
    c.surface.set_text_color(border);  // 0-bits of the pattern paint the border colour
    c.surface.set_background_color(fill);
    c.surface.set_brush(Brush::pattern({0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0}));
    // The expected pattern covers the whole interior, so border-coloured pixels painted by the
    // brush must not cut off the rest of the region.
    c.surface.flood_fill(15, 15, border);
    for (const auto& [x, y] : box_pixels(3, 3, 29, 29)) {
        // Even rows use 0x0F and odd rows 0xF0, reading bit 7 - (x & 7). Pixel (3, 3) reads bit 4
        // of 0xF0, a 1, so it gets fill; pixel (4, 3) reads bit 3, a 0, so it gets border.
        const bool one = (((y & 1) ? 0xF0 : 0x0F) >> (7 - (x & 7))) & 1;
        ASSERT_EQ(c.bitmap.pixel(x, y), one ? fill : border) << x << "," << y;
    }
    EXPECT_EQ(c.bitmap.pixel(1, 1), paper);
}

TEST(RasterFlood, NothingIsPaintedFromABorderPixelOrOutside) {
    struct Case {
        const char* name;
        Point start;
        std::optional<Rect> clip;
        Point origin;
    };
    // The last case maps logical (10, 10) to device (40, 10), past the 32-pixel width.
    const Case cases[] = {
        {"on the border", {4, 4}, std::nullopt, {0, 0}},
        {"left of the bitmap", {-1, 10}, std::nullopt, {0, 0}},
        {"below the bitmap", {10, 32}, std::nullopt, {0, 0}},
        {"outside the clip", {10, 10}, Rect{12, 0, 32, 32}, {0, 0}},
        {"pushed out by the origin", {10, 10}, std::nullopt, {30, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(32, 32);
        outline(c, {{4, 4}, {20, 4}, {20, 15}, {4, 15}});
        c.surface.set_clip(k.clip);
        c.surface.set_origin(k.origin.x, k.origin.y);
        c.surface.set_brush(Brush::solid(fill));
        c.surface.flood_fill(k.start.x, k.start.y, border);
        EXPECT_TRUE(c.pixels_of(fill).empty());
    }
}

TEST(RasterFlood, BoundedByClipAndBitmapWhenNothingEncloses) {
    Canvas c(32, 24);
    c.surface.set_brush(Brush::solid(fill));
    c.surface.set_clip(Rect{3, 5, 20, 40});
    c.surface.set_origin(2, 2);
    c.surface.flood_fill(5, 5, border);  // device (7, 7)
    // With no border anywhere, the region is the clip (3, 5, 20, 40) cut to the 32 x 24 bitmap,
    // giving (3, 5, 20, 24).
    EXPECT_EQ(c.changed(), box_pixels(3, 5, 20, 24));
}

TEST(RasterFlood, BorderColourHighBitsIgnored) {
    Canvas c(32, 32);
    outline(c, {{4, 4}, {20, 4}, {20, 15}, {4, 15}});
    c.surface.set_brush(Brush::solid(fill));
    // The same red outline is found with the top byte set, so only the low 24 bits take part in
    // the match.
    c.surface.flood_fill(10, 10, border | 0xFF000000u);
    EXPECT_EQ(c.pixels_of(fill), box_pixels(5, 5, 20, 15));
}

TEST(RasterFlood, FullPageRegions) {
    const int w = 1920, h = 1080;
    Canvas open(w, h);
    open.surface.set_brush(Brush::solid(fill));
    open.surface.flood_fill(w / 2, h / 2, border);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ASSERT_EQ(open.bitmap.pixel(x, y), fill) << x << "," << y;

    // A serpentine: walls on every other column, open alternately at the top
    // and at the bottom, so the region is one long winding path.
    Canvas maze(w, h);
    for (int x = 1; x < w; x += 2) {
        // Walls stand on odd columns. Columns x = 1, 5, 9 ... leave row 0 open, and x = 3, 7, 11
        // ... leave the bottom row open, so the region winds through every even column, about a
        // million pixels long.
        const int gap = (x / 2) % 2 == 0 ? 0 : h - 1;
        for (int y = 0; y < h; ++y)
            if (y != gap) maze.bitmap.set_pixel(x, y, border);
    }
    maze.surface.set_brush(Brush::solid(fill));
    maze.surface.flood_fill(0, 0, border);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color want = maze.bitmap.pixel(x, y) == border ? border : fill;
            ASSERT_EQ(maze.bitmap.pixel(x, y), want) << x << "," << y;
        }
}

}  // namespace
