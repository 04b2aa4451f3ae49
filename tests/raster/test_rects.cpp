// Rectangle fills: edges excluded, inverted boxes, brushes and their anchoring,
// clip, origin, huge boxes.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace raster_test;
using platform::Brush;
using platform::Rect;

// A box given as left, top, right, bottom, and the pixels a solid fill of it must change.
struct RectCase {
    const char* name;
    Rect box;
    PixelSet expected;
};

TEST(RasterRects, FillCoversBoxWithoutRightColumnAndBottomRow) {
    // Right and bottom are excluded. A box whose right is not past its left, or whose bottom is
    // not past its top, paints nothing rather than being swapped. Huge boxes, whose width
    // overflows int, clamp to the 16 x 12 bitmap.
    const RectCase cases[] = {
        {"plain", {2, 3, 6, 5}, box_pixels(2, 3, 6, 5)},
        {"one pixel", {4, 4, 5, 5}, {{4, 4}}},
        {"empty width", {4, 4, 4, 9}, {}},
        {"empty height", {4, 4, 9, 4}, {}},
        {"inverted", {6, 5, 2, 3}, {}},
        {"inverted x only", {6, 3, 2, 5}, {}},
        {"past the edges", {-5, -5, 100, 3}, box_pixels(0, 0, 16, 3)},
        {"outside", {20, 0, 30, 5}, {}},
        {"huge", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, box_pixels(0, 0, 16, 12)},
        {"huge outside", {INT_MIN, INT_MIN, -1, INT_MAX}, {}},
    };
    for (const RectCase& rc : cases) {
        SCOPED_TRACE(rc.name);
        Canvas c(16, 12);
        c.surface.fill_rect(rc.box, Brush::solid(ink));
        EXPECT_EQ(c.changed(), rc.expected) << describe(c.changed());
    }
}

TEST(RasterRects, NoneBrushPaintsNothing) {
    Canvas c(16, 12);
    c.surface.fill_rect({0, 0, 16, 12}, Brush::none());
    EXPECT_TRUE(c.changed().empty());
}

TEST(RasterRects, ClipAndOrigin) {
    Canvas c(16, 12);
    c.surface.set_origin(3, 2);
    // The clip is not shifted by the origin, so the shifted box (3, 2)-(8, 7) is cut to (4, 4)-(8,
    // 7).
    c.surface.set_clip(Rect{4, 4, 10, 8});
    c.surface.fill_rect({0, 0, 5, 5}, Brush::solid(ink));  // device (3,2)-(8,7)
    EXPECT_EQ(c.changed(), box_pixels(4, 4, 8, 7)) << describe(c.changed());
}

TEST(RasterRects, InvertedClipPaintsNothing) {
    Canvas c(16, 12);
    // A clip with left past right and top past bottom is empty, not swapped.
    c.surface.set_clip(Rect{10, 10, 2, 2});
    c.surface.fill_rect({0, 0, 16, 12}, Brush::solid(ink));
    EXPECT_TRUE(c.changed().empty());
}

// Pattern bits: 0 paints the text colour, 1 the background colour; pixel
// (x, y) of the bitmap takes row y & 7, bit 7 - (x & 7), whatever the origin.
TEST(RasterRects, PatternBitsAnchoredAtBitmapOrigin) {
    const std::array<std::uint8_t, 8> rows = {0x80, 0x01, 0xF0, 0x0F, 0xAA, 0x55, 0x00, 0xFF};
    const Color text = 0x0000AA;
    const Color back = 0x00BB00;
    const platform::Point origins[] = {{0, 0}, {3, 5}, {-7, 2}, {8, 8}};
    for (const auto& origin : origins) {
        SCOPED_TRACE(std::to_string(origin.x) + "," + std::to_string(origin.y));
        Canvas c(24, 20);
        c.surface.set_text_color(text);
        c.surface.set_background_color(back);
        c.surface.set_origin(origin.x, origin.y);
        // The box undoes the origin so that it covers the whole bitmap: for origin (3, 5) it runs
        // from (-3, -5) to (21, 15), which is device (0, 0) to (24, 20).
        c.surface.fill_rect({-origin.x, -origin.y, 24 - origin.x, 20 - origin.y}, Brush::pattern(rows));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                // For row 0, which is 0x80, x = 0 reads bit 7, a 1, so background; x = 8 reads
                // that same bit again, whatever the origin.
                const bool one = (rows[y & 7] >> (7 - (x & 7))) & 1;
                ASSERT_EQ(c.bitmap.pixel(x, y), one ? back : text) << "at " << x << "," << y;
            }
    }
}

TEST(RasterRects, PatternIgnoresBackgroundMode) {
    Canvas c(8, 8);
    c.surface.set_background_mode(platform::BackgroundMode::Transparent);
    c.surface.set_text_color(0x111111);
    c.surface.set_background_color(0x222222);
    // Row 0 is all 1-bits and row 1 all 0-bits, so the transparent mode must still leave
    // background colour across row 0.
    c.surface.fill_rect({0, 0, 8, 8}, Brush::pattern({0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}));
    EXPECT_EQ(c.bitmap.pixel(0, 0), 0x222222u);
    EXPECT_EQ(c.bitmap.pixel(0, 1), 0x111111u);
}

// The brushes that paint one colour everywhere: solid, and patterns whose
// rows are all 0-bits or all 1-bits.
struct UniformBrush {
    const char* name;
    Brush brush;
    Color colour;  // with text colour 0x0000AA and background 0x00BB00
};
// Each colour listed here assumes the text and background colours that the tests below set.
const UniformBrush uniform_brushes[] = {
    {"solid", Brush::solid(ink), ink},
    {"pattern of 0-bits", Brush::pattern({0, 0, 0, 0, 0, 0, 0, 0}), 0x0000AA},
    {"pattern of 1-bits", Brush::pattern({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), 0x00BB00},
};

TEST(RasterRects, RunsOfEveryLengthCoverExactlyTheirPixels) {
    for (const UniformBrush& b : uniform_brushes)
        for (int start = 0; start < 5; ++start)
            for (int length = 0; length <= 40; ++length) {
                SCOPED_TRACE(std::string(b.name) + " from " + std::to_string(start) + " length " +
                             std::to_string(length));
                Canvas c(48, 3);
                c.surface.set_text_color(0x0000AA);
                c.surface.set_background_color(0x00BB00);
                // The run sits on row 1 of a three-row canvas, so any spill into the rows above or
                // below shows up.
                c.surface.fill_rect({start, 1, start + length, 2}, b.brush);
                ASSERT_EQ(c.changed(), box_pixels(start, 1, start + length, 2)) << describe(c.changed());
                ASSERT_EQ(c.pixels_of(b.colour), c.changed());
            }
}

// Whole rows lie end to end in the bitmap; many of them (here more than
// 65536 pixels, an odd count) must still stop at the box's last row.
TEST(RasterRects, WholeRowsStopAtTheBox) {
    for (const UniformBrush& b : uniform_brushes) {
        SCOPED_TRACE(b.name);
        Canvas c(301, 300);
        c.surface.set_text_color(0x0000AA);
        c.surface.set_background_color(0x00BB00);
        // The x range -4 to 400 clamps to full rows, so rows 5 to 295 run on as 301 x 291 = 87591
        // pixels; rows 296 to 299 must stay paper.
        c.surface.fill_rect({-4, 5, 400, 296}, b.brush);
        EXPECT_EQ(c.changed(), box_pixels(0, 5, 301, 296));
        EXPECT_EQ(c.pixels_of(b.colour), c.changed());
    }
}

}  // namespace
