// Single pixels: exact colours, the origin, the clip, points outside.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace raster_test;
using platform::Rect;

// Each colour is checked through both views, the surface's int read and the bitmap's own pixel,
// and the two must agree.
TEST(RasterPixels, ColourPutIsColourRead) {
    Canvas c(8, 8);
    for (Color colour : {0x000000u, 0x123456u, 0xFFFFFFu, 0x00FF00u}) {
        SCOPED_TRACE(colour);
        c.surface.set_pixel(3, 4, colour);
        EXPECT_EQ(c.surface.get_pixel(3, 4), static_cast<int>(colour));
        EXPECT_EQ(c.bitmap.pixel(3, 4), colour);
    }
}

TEST(RasterPixels, HighBitsAreDropped) {
    Canvas c(8, 8);
    // Only the low 24 bits survive: 0xFF123456 reads back as 0x123456, a non-negative value that
    // cannot be confused with the -1 of an outside point.
    c.surface.set_pixel(1, 1, 0xFF123456u);
    EXPECT_EQ(c.surface.get_pixel(1, 1), 0x123456);
}

TEST(RasterPixels, OutsideTheBitmapReadsMinusOneAndIsNotWritten) {
    Canvas c(8, 8);
    // These are the points just past each edge of the 8 x 8 bitmap, plus the int extremes.
    // {INT_MIN, 3} has a valid y, so x alone must reject it.
    const Pixel outside[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 8}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MIN, 3}};
    for (const auto& [x, y] : outside) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        c.surface.set_pixel(x, y, ink);
        EXPECT_EQ(c.surface.get_pixel(x, y), -1);
    }
    // No outside write may land anywhere in the bitmap, not even by wrapping.
    EXPECT_TRUE(c.changed().empty()) << describe(c.changed());
}

TEST(RasterPixels, ClipLimitsWritesAndReads) {
    Canvas c(8, 8);
    // The clip is half-open like fill boxes: Rect{2, 2, 5, 5} admits columns and rows 2 to 4, so
    // (5, 4) reads -1 below.
    c.surface.set_clip(Rect{2, 2, 5, 5});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) c.surface.set_pixel(x, y, ink);
    EXPECT_EQ(c.changed(), box_pixels(2, 2, 5, 5));
    EXPECT_EQ(c.surface.get_pixel(1, 2), -1);
    EXPECT_EQ(c.surface.get_pixel(2, 2), static_cast<int>(ink));
    EXPECT_EQ(c.surface.get_pixel(5, 4), -1);
    // With the clip gone, (1, 2) reads paper again, so the earlier -1 came from the clip alone.
    c.surface.set_clip(std::nullopt);
    EXPECT_EQ(c.surface.get_pixel(1, 2), static_cast<int>(paper));
}

TEST(RasterPixels, OriginShiftsLogicalToDevice) {
    Canvas c(16, 16);
    c.surface.set_origin(5, 7);
    c.surface.set_pixel(1, 2, ink);
    // Device equals logical plus origin: (1, 2) + (5, 7) = (6, 9).
    EXPECT_EQ(c.changed(), PixelSet({{6, 9}}));
    EXPECT_EQ(c.surface.get_pixel(1, 2), static_cast<int>(ink));
    // Logical (-6, 0) lands at device (-1, 7), which is off the bitmap.
    EXPECT_EQ(c.surface.get_pixel(-6, 0), -1);
    // Origin plus coordinate beyond int range must not wrap into the bitmap.
    c.surface.set_origin(INT_MAX, INT_MAX);
    c.surface.set_pixel(INT_MIN + 1, INT_MIN + 1, 0x777777);  // device (0, 0)
    EXPECT_EQ(c.bitmap.pixel(0, 0), 0x777777u);
    // This sum exceeds int range, so only the ink at (6, 9) from the first write may remain.
    c.surface.set_pixel(INT_MAX, INT_MAX, ink);
    EXPECT_EQ(c.pixels_of(ink).size(), 1u);
}

// A surface without a bitmap ignores writes and reads -1, as it does for an outside point.
TEST(RasterPixels, NoBitmapDoesNothing) {
    Surface s;
    s.set_pixel(0, 0, ink);
    EXPECT_EQ(s.get_pixel(0, 0), -1);
}

}  // namespace
