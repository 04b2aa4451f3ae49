// The cell rules of the window font and of the built-in one: one height, one
// advance, no ink outside the cell; and the size that keeps rows 20 pixels
// apart readable.
#include "platform/font/font.h"
#include "platform/font/font_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

struct FontCase {
    const char* name;
    std::function<const platform::GlyphSource&()> font;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

const platform::GlyphSource& builtin_font() {
    static const auto font = platform::make_builtin_font();
    return *font;
}

class FontCell : public testing::TestWithParam<FontCase> {};

TEST_P(FontCell, EveryGlyphKeepsToOneCell) {
    const platform::GlyphSource& font = GetParam().font();
    const int height = font.height();
    const int ascent = font.ascent();
    ASSERT_GT(ascent, 0);
    ASSERT_LT(ascent, height);
    const int advance = font.glyph(' ').advance;
    ASSERT_GT(advance, 0);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const platform::Glyph& g = font.glyph(static_cast<unsigned char>(b));
        EXPECT_EQ(g.advance, advance) << "monospace: every advance the same";
        ASSERT_EQ(g.ink.size(), static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        if (g.width == 0 || g.height == 0) {
            continue;
        }
        EXPECT_GE(g.left, 0);
        EXPECT_LE(g.left + g.width, advance);
        EXPECT_LE(g.top, ascent);
        EXPECT_LE(g.height - g.top, height - ascent);
        for (std::uint8_t ink : g.ink) {
            ASSERT_TRUE(ink == 0 || ink == 1) << "not monochrome";
        }
    }
}

TEST_P(FontCell, VisibleCharactersInkAndBlanksDoNot) {
    const platform::GlyphSource& font = GetParam().font();
    const auto inked = [&](int byte) {
        const auto& ink = font.glyph(static_cast<unsigned char>(byte)).ink;
        return std::find(ink.begin(), ink.end(), 1) != ink.end();
    };
    for (int byte : {int{'A'}, int{'g'}, int{'0'}, int{'~'}, 0x8A, 0xC9}) {
        EXPECT_TRUE(inked(byte)) << "byte " << byte;
    }
    for (int byte : {int{' '}, 0, int{'\n'}, 0xFF}) {
        EXPECT_FALSE(inked(byte)) << "byte " << byte;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontCell,
                         testing::Values(FontCase{"window", platform::window_font}, FontCase{"builtin", builtin_font}),
                         [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST(WindowFont, LoadsQuietlyOnceAndKeepsTheBuiltInCell) {
    testing::internal::CaptureStderr();
    const platform::GlyphSource& font = platform::window_font();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the installed font did not load";
    EXPECT_EQ(&platform::window_font(), &font);
    // The built-in font keeps the layout of the real one.
    EXPECT_EQ(builtin_font().height(), font.height());
    EXPECT_EQ(builtin_font().ascent(), font.ascent());
    EXPECT_EQ(builtin_font().glyph('A').advance, font.glyph('A').advance);
}

TEST(WindowFont, RowsTwentyPixelsApartStayReadable) {
    // Each row is written over the one above with a background box from 1.5
    // heights above its baseline to half a height below: the box must leave
    // every letter of the row above whole, that is, start at or below that
    // row's baseline, and the letters must still be of a readable size.
    const platform::GlyphSource& font = platform::window_font();
    const double next_box_top = 20 - 1.5 * font.height();
    EXPECT_GE(next_box_top, 0.0) << "height " << font.height();
    EXPECT_GE(font.glyph('A').height, 7) << "capitals too small to read";
    EXPECT_GE(font.glyph('A').advance, 6);
}

TEST(WindowFont, AFontThatCannotBeLoadedGivesTheBuiltInOneAndATaggedLine) {
    testing::internal::CaptureStderr();
    const auto font = platform::load_cell_font("/nonexistent/font.ttf");
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(err.rfind("[font] ", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_EQ(font->height(), builtin_font().height());
    EXPECT_EQ(font->glyph('A').ink, builtin_font().glyph('A').ink);
}

TEST(WindowFont, AMissingFamilyIsNotReplacedByAnother) {
    std::string why;
    EXPECT_EQ(platform::find_font_file("No Such Family Of Fonts", why), "");
    EXPECT_FALSE(why.empty());
    EXPECT_NE(platform::find_font_file("DejaVu Sans Mono", why), "");
}

}  // namespace
