// Text in the window font as the raster draws it: one height for every
// string, widths that add up, ink only inside the text's box, and rows 20
// pixels apart that stay readable under the next row's background box.
#include "platform/font/font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::Bitmap;
using platform::Surface;

constexpr platform::Color paper = 0x000000;
constexpr platform::Color text_colour = 0xFFFFFF;
constexpr platform::Color box_colour = 0x204060;

// Every byte of the code page once.
std::string all_bytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) {
        s += static_cast<char>(b);
    }
    return s;
}

struct Page {
    Bitmap bitmap{2400, 120, paper};
    Surface surface;

    Page() {
        surface.select_bitmap(&bitmap);
        surface.set_font(&platform::window_font());
        surface.set_text_color(text_colour);
        surface.set_background_mode(platform::BackgroundMode::Transparent);
    }
    platform::Point extent(const std::string& s) const {
        return surface.text_extent(s.data(), static_cast<int>(s.size()));
    }
    void write(int x, int y, const std::string& s) { surface.text_out(x, y, s.data(), static_cast<int>(s.size())); }
};

TEST(WindowFontText, OneHeightForEveryStringAndWidthsThatAddUp) {
    Page page;
    const int height = platform::window_font().height();
    const int advance = platform::window_font().glyph('0').advance;
    const std::string strings[] = {"", "a", "g", "\x8A\x97", "\xC9\xCD\xBB", "\x90\xA5", "Agg|_", all_bytes()};
    for (const std::string& s : strings) {
        SCOPED_TRACE(testing::PrintToString(s));
        const platform::Point e = page.extent(s);
        EXPECT_EQ(e.y, height);
        EXPECT_EQ(e.x, advance * static_cast<int>(s.size()));
        for (const std::string& t : strings) {
            EXPECT_EQ(page.extent(s + t).x, e.x + page.extent(t).x);
        }
    }
}

TEST(WindowFontText, InkStaysInsideTheTextBox) {
    Page page;
    const std::string text = all_bytes();
    const int x = 5;
    const int y = 20;
    page.write(x, y, text);
    const platform::Point e = page.extent(text);
    int ink = 0;
    for (int py = 0; py < page.bitmap.height(); ++py) {
        for (int px = 0; px < page.bitmap.width(); ++px) {
            if (page.bitmap.pixel(px, py) == paper) {
                continue;
            }
            ++ink;
            ASSERT_TRUE(px >= x && px < x + e.x && py >= y && py < y + e.y) << "ink at (" << px << ", " << py << ")";
        }
    }
    EXPECT_GT(ink, 0);
}

TEST(WindowFontText, RowsTwentyPixelsApartKeepTheLettersOfTheRowAbove) {
    // Each row: a background box from 1.5 heights above the baseline to half a
    // height below it (rounded outwards, the widest it can be), then the text.
    Page page;
    const platform::GlyphSource& font = platform::window_font();
    const double h = font.height();
    const std::string row_text = "Aggiornare \x8A \x97 \xC9\xCD\xBB MWQ bdfhkl";
    const auto write_row = [&](int baseline) {
        const int width = page.extent(row_text).x;
        const platform::Rect box{10, baseline - static_cast<int>(std::ceil(1.5 * h)), 10 + width,
                                 baseline + static_cast<int>(std::ceil(0.5 * h))};
        page.surface.fill_rect(box, platform::Brush::solid(box_colour));
        page.surface.set_text_align(platform::text_align::left | platform::text_align::baseline);
        page.write(10, baseline, row_text);
    };
    const int first_baseline = 40;
    write_row(first_baseline);
    const Bitmap before = page.bitmap;
    write_row(first_baseline + 20);
    // Everything the first row drew above its baseline is untouched.
    for (int y = first_baseline - font.ascent(); y < first_baseline; ++y) {
        for (int x = 0; x < page.bitmap.width(); ++x) {
            ASSERT_EQ(page.bitmap.pixel(x, y), before.pixel(x, y)) << "at (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
