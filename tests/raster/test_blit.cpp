// Block copy: bounds of both bitmaps, the target clip, origins, overlap.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace raster_test;
using platform::copy_block;
using platform::Rect;

// Gives each pixel a colour that encodes its position, e.g. (3, 2) gives 1000 + 3 + 200 = 1203;
// the values are distinct for x below 100, so a copied pixel shows which source pixel it came
// from.
Color numbered(int x, int y) { return static_cast<Color>(1000 + x + 100 * y); }

void number(Bitmap& bm) {
    for (int y = 0; y < bm.height(); ++y)
        for (int x = 0; x < bm.width(); ++x) bm.set_pixel(x, y, numbered(x, y));
}

// One copy_block call: destination box x, y, w, h in target logical units, source corner sx, sy,
// an optional clip in target device pixels, and the origin of each surface.
struct BlitCase {
    const char* name;
    int x, y, w, h, sx, sy;
    std::optional<Rect> clip;
    platform::Point target_origin, source_origin;
};

TEST(RasterBlit, CopiesOnlyWhatBothBitmapsAndTheClipAllow) {
    // The huge cases put INT_MIN and INT_MAX in boxes, corners and origins so that sums such as x
    // + w overflow int, which is why the expected values below are worked in long long.
    const BlitCase cases[] = {
        {"inside", 2, 3, 5, 4, 1, 1, std::nullopt, {0, 0}, {0, 0}},
        {"target edge", 12, 9, 10, 10, 0, 0, std::nullopt, {0, 0}, {0, 0}},
        {"negative target", -3, -2, 6, 6, 0, 0, std::nullopt, {0, 0}, {0, 0}},
        {"source edge", 0, 0, 8, 8, 6, 5, std::nullopt, {0, 0}, {0, 0}},
        {"negative source", 0, 0, 8, 8, -3, -4, std::nullopt, {0, 0}, {0, 0}},
        {"clip", 0, 0, 16, 12, 0, 0, Rect{3, 2, 9, 7}, {0, 0}, {0, 0}},
        {"origins", 0, 0, 4, 4, 0, 0, std::nullopt, {5, 6}, {2, 1}},
        {"empty", 0, 0, 0, 5, 0, 0, std::nullopt, {0, 0}, {0, 0}},
        {"negative size", 5, 5, -3, 4, 0, 0, std::nullopt, {0, 0}, {0, 0}},
        {"huge", INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, INT_MIN, std::nullopt, {0, 0}, {0, 0}},
        {"huge size", 0, 0, INT_MAX, INT_MAX, 0, 0, std::nullopt, {0, 0}, {0, 0}},
        {"huge offsets",
         INT_MAX,
         INT_MAX,
         10,
         10,
         INT_MIN,
         INT_MIN,
         std::nullopt,
         {INT_MIN, INT_MIN},
         {INT_MAX, INT_MAX}},
    };
    for (const BlitCase& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a fresh numbered 10 x 8 source and a fresh 16 x 12 target, so no case
        // sees another's pixels.
        Bitmap source_bm(10, 8);
        number(source_bm);
        Surface source;
        source.select_bitmap(&source_bm);
        source.set_origin(k.source_origin.x, k.source_origin.y);
        Canvas target(16, 12);
        target.surface.set_origin(k.target_origin.x, k.target_origin.y);
        target.surface.set_clip(k.clip);
        copy_block(target.surface, k.x, k.y, k.w, k.h, source, k.sx, k.sy);
        for (int ty = 0; ty < 12; ++ty)
            for (int tx = 0; tx < 16; ++tx) {
                // Target pixel (tx, ty) in logical units, and where it comes from.
                const long long lx = static_cast<long long>(tx) - k.target_origin.x;
                const long long ly = static_cast<long long>(ty) - k.target_origin.y;
                // Source bitmap pixel that feeds this target pixel. In the origins case, device
                // (5, 6) is logical (0, 0) and reads source (0 + 2, 0 + 1), so it must hold
                // numbered(2, 1) = 1102.
                const long long fx = lx - k.x + k.sx + k.source_origin.x;
                const long long fy = ly - k.y + k.sy + k.source_origin.y;
                const bool in_box = lx >= k.x && ly >= k.y && lx < static_cast<long long>(k.x) + k.w &&
                                    ly < static_cast<long long>(k.y) + k.h;
                // The clip is compared with device coordinates tx, ty, so it is not shifted by the
                // target origin.
                const bool in_clip =
                    !k.clip || (tx >= k.clip->left && tx < k.clip->right && ty >= k.clip->top && ty < k.clip->bottom);
                const bool in_source = fx >= 0 && fy >= 0 && fx < 10 && fy < 8;
                // The int casts only run when in_source holds, which bounds fx to 0..9 and fy to
                // 0..7.
                const Color want =
                    in_box && in_clip && in_source ? numbered(static_cast<int>(fx), static_cast<int>(fy)) : paper;
                ASSERT_EQ(target.bitmap.pixel(tx, ty), want) << tx << "," << ty;
            }
    }
}

TEST(RasterBlit, OverlappingCopyWithinOneBitmap) {
    const std::pair<int, int> shifts[] = {{3, 2}, {-3, -2}, {4, 0}, {-4, 0}, {0, 3}, {0, -3}, {2, -1}, {-2, 1}};
    for (const auto& [dx, dy] : shifts) {
        SCOPED_TRACE(std::to_string(dx) + "," + std::to_string(dy));
        Bitmap bm(20, 16);
        number(bm);
        const Bitmap before = bm;
        Surface s;
        s.select_bitmap(&bm);
        // Source block (4, 4, 10, 8) and its destination overlap for every shift, including
        // mixed-sign ones such as (2, -1); the result must match reading all source pixels before
        // any write.
        copy_block(s, 4 + dx, 4 + dy, 10, 8, s, 4, 4);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                const bool moved = x >= 4 + dx && x < 14 + dx && y >= 4 + dy && y < 12 + dy;
                // Expected values come from before, taken ahead of the copy, so pixels outside the
                // moved box, including uncovered source pixels, keep their old value.
                const Color want = moved ? before.pixel(x - dx, y - dy) : before.pixel(x, y);
                ASSERT_EQ(bm.pixel(x, y), want) << x << "," << y;
            }
    }
}

TEST(RasterBlit, WithoutBitmapsNothingHappens) {
    // A surface with no selected bitmap, used once as source and once as target; neither call may
    // touch the canvas.
    Surface empty;
    Canvas c(8, 8);
    copy_block(c.surface, 0, 0, 8, 8, empty, 0, 0);
    copy_block(empty, 0, 0, 8, 8, c.surface, 0, 0);
    EXPECT_TRUE(c.changed().empty());
}

}  // namespace
