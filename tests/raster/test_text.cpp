// Text: glyph placement, alignment flags, transparent and opaque background,
// the current position, the clip, and text without a font.
#include "platform/raster/raster.h"
#include "tests/raster/raster_test_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using namespace raster_test;
using platform::BackgroundMode;
using platform::Glyph;
using platform::GlyphSource;
using platform::Point;
using platform::Rect;
namespace align = platform::text_align;

// A small font: 'A' a 3 x 5 block standing on the baseline, 'B' a 3 x 2 bar
// one pixel right of the pen and one row under the baseline, space blank.
// Ascent 6, height 8; every glyph inks inside its advance cell.
class FakeFont : public GlyphSource {
public:
    FakeFont() {
        a_ = {4, 0, 5, 3, 5, std::vector<std::uint8_t>(15, 1)};
        // The bitmap of 'B' is three wide and two high with a gap at the top middle, which
        // ink_of_ab leaves out as (left + 6, baseline - 1).
        b_ = {5, 1, 1, 3, 2, {1, 0, 1, 1, 1, 1}};
        blank_ = {3, 0, 0, 0, 0, {}};
    }
    // Every byte other than 'A' and 'B' gets the blank glyph, whose bitmap is empty.
    const Glyph& glyph(unsigned char byte) const override {
        if (byte == 'A') return a_;
        if (byte == 'B') return b_;
        return blank_;
    }
    int ascent() const override { return 6; }
    int height() const override { return 8; }

private:
    Glyph a_, b_, blank_;
};

constexpr Color text = 0x0000EE;
constexpr Color back = 0x00DD00;

// Ink of "AB" drawn with the text box's top-left corner at (left, top).
PixelSet ink_of_ab(int left, int top) {
    // The baseline is top plus the ascent of 6. 'A' fills rows baseline - 5 to baseline - 1 at
    // columns left to left + 2; for (20, 20) the baseline is 26 and 'A' covers rows 21 to 25.
    const int baseline = top + 6;
    PixelSet out = box_pixels(left, baseline - 5, left + 3, baseline);
    out.insert({left + 5, baseline - 1});
    out.insert({left + 7, baseline - 1});
    out.insert({left + 5, baseline});
    out.insert({left + 6, baseline});
    out.insert({left + 7, baseline});
    return out;
}

struct TextCanvas : Canvas {
    FakeFont font;
    TextCanvas() : Canvas(48, 40) {
        surface.set_font(&font);
        surface.set_text_color(text);
        surface.set_background_color(back);
    }
};

TEST(RasterText, ExtentIsSumOfAdvancesAndFontHeight) {
    TextCanvas c;
    // "AB " is 12 wide. The height is the font's 8 for any string, even an empty one of width 0,
    // and without a font both are 0.
    EXPECT_EQ(c.surface.text_extent("AB ", 3).x, 12);
    EXPECT_EQ(c.surface.text_extent("AB ", 3).y, 8);
    EXPECT_EQ(c.surface.text_extent("", 0).x, 0);
    EXPECT_EQ(c.surface.text_extent("", 0).y, 8);
    Surface no_font;
    EXPECT_EQ(no_font.text_extent("AB", 2).x, 0);
    EXPECT_EQ(no_font.text_extent("AB", 2).y, 0);
}

TEST(RasterText, AlignmentPlacesTheTextBox) {
    struct Case {
        const char* name;
        unsigned flags;
        Point box;  // top-left corner of the 9 x 8 box of "AB" written at (20, 20)
    };
    // Right alignment puts the box's right edge at x = 20, so its left is 11, and center subtracts
    // 9 / 2 rounded down, which is 4. Baseline puts the top 6 above y, giving 14, and bottom puts
    // it 8 above, giving 12.
    const Case cases[] = {
        {"left top", align::left | align::top, {20, 20}},
        {"right top", align::right | align::top, {11, 20}},
        {"center top", align::center | align::top, {16, 20}},
        {"left baseline", align::left | align::baseline, {20, 14}},
        {"left bottom", align::left | align::bottom, {20, 12}},
        {"right bottom", align::right | align::bottom, {11, 12}},
        {"center baseline", align::center | align::baseline, {16, 14}},
    };
    for (const Case& k : cases) {
        for (BackgroundMode mode : {BackgroundMode::Transparent, BackgroundMode::Opaque}) {
            SCOPED_TRACE(std::string(k.name) + (mode == BackgroundMode::Opaque ? " opaque" : " transparent"));
            TextCanvas c;
            c.surface.set_text_align(k.flags);
            c.surface.set_background_mode(mode);
            c.surface.text_out(20, 20, "AB", 2);
            const PixelSet ink = ink_of_ab(k.box.x, k.box.y);
            EXPECT_EQ(c.pixels_of(text), ink) << describe(c.pixels_of(text));
            const PixelSet box = box_pixels(k.box.x, k.box.y, k.box.x + 9, k.box.y + 8);
            // Opaque paints every box pixel that is not ink with the background colour;
            // transparent paints none of them.
            if (mode == BackgroundMode::Opaque)
                EXPECT_EQ(c.pixels_of(back), minus(box, ink));
            else
                EXPECT_TRUE(c.pixels_of(back).empty());
            // In both modes nothing outside the 9 x 8 box changes.
            EXPECT_EQ(minus(c.changed(), box), PixelSet{}) << "outside the box";
        }
    }
}

TEST(RasterText, UpdateCurrentPosition) {
    struct Case {
        unsigned flags;
        int box_left;  // for the current position (20, 5)
        int moved_to;
    };
    // The box is anchored at the current position (20, 5) rather than at text_out's point. Left
    // moves the position to the box's right end, 20 + 9 = 29; right leaves it at the box's left,
    // 11; center leaves it at 20.
    const Case cases[] = {
        {align::update_cp | align::left, 20, 29},
        {align::update_cp | align::right, 11, 11},
        {align::update_cp | align::center, 16, 20},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.flags);
        TextCanvas c;
        c.surface.set_background_mode(BackgroundMode::Transparent);
        c.surface.set_text_align(k.flags);
        c.surface.move_to(20, 5);
        c.surface.text_out(1, 1, "AB", 2);  // the point is ignored
        EXPECT_EQ(c.pixels_of(text), ink_of_ab(k.box_left, 5));
        EXPECT_EQ(c.surface.position().x, k.moved_to);
        EXPECT_EQ(c.surface.position().y, 5);
    }
}

TEST(RasterText, InkIsExactlyTheTextColour) {
    TextCanvas c;
    // The top byte of 0xFF0000EE is dropped, so the ink matches text 0x0000EE, and four 'A's of 15
    // pixels give 60.
    c.surface.set_text_color(0xFF0000EEu);
    c.surface.set_background_mode(BackgroundMode::Transparent);
    c.surface.text_out(2, 2, "AAAA", 4);
    EXPECT_EQ(c.pixels_of(text).size(), 60u);
    EXPECT_EQ(c.changed(), c.pixels_of(text));
}

TEST(RasterText, ClipOriginAndEdges) {
    TextCanvas c;
    c.surface.set_origin(3, 4);
    c.surface.set_clip(Rect{0, 0, 25, 40});
    // The clip, in device coordinates, cuts columns 25 to 28 off the box spanning 20 to 28 by 14
    // to 21. The background mode is never set here, yet the whole box changes, ink and background
    // alike.
    c.surface.text_out(17, 10, "AB", 2);  // box at device (20, 14)
    PixelSet expected;
    for (const Pixel& p : box_pixels(20, 14, 29, 22))
        if (p.first < 25) expected.insert(p);
    EXPECT_EQ(c.changed(), expected);
    TextCanvas edge;
    // These strings hang off the top-left and bottom-right corners, and one sits where the box's
    // right edge would pass INT_MAX; all must stay inside the bitmap, and the corner pixels show
    // that the visible parts were drawn.
    edge.surface.text_out(-5, -3, "ABAB", 4);
    edge.surface.text_out(44, 36, "ABAB", 4);
    edge.surface.text_out(INT_MAX - 2, INT_MIN, "ABAB", 4);
    EXPECT_EQ(minus(edge.changed(), box_pixels(0, 0, 48, 40)), PixelSet{});
    EXPECT_TRUE(edge.changed().count({0, 0}));
    EXPECT_TRUE(edge.changed().count({47, 39}));
}

// Without a font, text_out draws nothing, not even the opaque background.
TEST(RasterText, WithoutFontNothingIsDrawn) {
    Canvas c(16, 16);
    c.surface.text_out(0, 0, "AB", 2);
    EXPECT_TRUE(c.changed().empty());
}

}  // namespace
