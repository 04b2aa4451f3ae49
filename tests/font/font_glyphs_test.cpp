// The window font shows each code page byte as its character: the same ink
// as FreeType's own monochrome rendering of that code point, and box
// characters that reach the cell edges they join at.
#include "platform/font/cell_font.h"
#include "platform/font/font.h"
#include "platform/font/font_loader.h"

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

// Ink of a glyph at cell pixel (x, y): x right of the pen, y rows below the cell top.
bool glyph_ink(const platform::Glyph& g, int ascent, int x, int y) {
    // gx counts from the glyph's left offset after the pen; ascent - g.top is the row where the
    // glyph's top lies, e.g. ascent 12 and top 9 put it at row 3, so cell row 5 is glyph row 2.
    const int gx = x - g.left;
    const int gy = y - (ascent - g.top);
    // Pixels outside the glyph's bitmap have no ink.
    if (gx < 0 || gy < 0 || gx >= g.width || gy >= g.height) {
        return false;
    }
    // Ink is stored row by row, width bytes per row.
    return g.ink[static_cast<std::size_t>(gy) * g.width + gx] != 0;
}

TEST(WindowFontGlyphs, MatchFreeTypesRenderingOfTheCodePoint) {
    std::string why;
    const std::string file = platform::find_font_file("DejaVu Sans Mono", why);
    ASSERT_FALSE(file.empty()) << why;
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, file.c_str(), 0, &face), 0);
    // Same pixel size as the window font, so the two renderings can agree pixel for pixel.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, platform::font_pixel_size), 0);

    const platform::GlyphSource& font = platform::window_font();
    // Each code page byte is paired with the code point it must show, e.g. 0x8A with è and 0xC9
    // with ╔.
    const std::pair<unsigned char, char32_t> cases[] = {
        {'A', U'A'},       {'g', U'g'},       {0x8A, U'\u00E8'}, {0x97, U'\u00F9'},
        {0x85, U'\u00E0'}, {0x80, U'\u00C7'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
        {0xBB, U'\u2557'}, {0xB0, U'\u2591'}, {0xE3, U'\u03C0'}, {0xF8, U'\u00B0'},
    };
    for (const auto& [byte, cp] : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << int{byte});
        // FT_LOAD_TARGET_MONO renders one bit per pixel, eight pixels to a byte, most significant
        // bit first.
        ASSERT_EQ(FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        const platform::Glyph& g = font.glyph(byte);
        int ink_pixels = 0;
        for (int y = 0; y < font.height(); ++y) {
            for (int x = 0; x < g.advance; ++x) {
                const int bx = x - slot->bitmap_left;
                // bitmap_top is measured upward from the baseline like g.top, so the mapping
                // matches glyph_ink.
                const int by = y - (font.ascent() - slot->bitmap_top);
                const bool expected = bx >= 0 && by >= 0 && bx < static_cast<int>(bm.width) &&
                                      by < static_cast<int>(bm.rows) &&
                                      (bm.buffer[by * bm.pitch + (bx >> 3)] & (0x80 >> (bx & 7))) != 0;
                ASSERT_EQ(glyph_ink(g, font.ascent(), x, y), expected) << "at (" << x << ", " << y << ")";
                ink_pixels += expected;
            }
        }
        // Requiring some ink keeps a blank glyph from matching a blank rendering.
        EXPECT_GT(ink_pixels, 0);
    }
    // Releasing the library also releases the face opened from it.
    FT_Done_FreeType(library);
}

struct EdgeCase {
    unsigned char byte;
    // Only the outermost column or row of the cell on that side is checked.
    bool left, right, top, bottom;  // whether its ink reaches that edge of the cell
};

TEST(WindowFontGlyphs, BoxCharactersReachTheEdgesTheyJoinAt) {
    const platform::GlyphSource& font = platform::window_font();
    const EdgeCase cases[] = {
        {0xC9, false, true, false, true},  // ╔
        {0xBB, true, false, false, true},  // ╗
        {0xC8, false, true, true, false},  // ╚
        {0xBC, true, false, true, false},  // ╝
        {0xCD, true, true, false, false},  // ═
        {0xBA, false, false, true, true},  // ║
        {0xC4, true, true, false, false},  // ─
        {0xB3, false, false, true, true},  // │
        {0xCE, true, true, true, true},    // ╬
        {0xDB, true, true, true, true},    // █
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte " << int{c.byte});
        const platform::Glyph& g = font.glyph(c.byte);
        const int w = g.advance;
        const int h = font.height();
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 0; y < h; ++y) {
            left |= glyph_ink(g, font.ascent(), 0, y);
            // Ink in column w - 1 is what lets the glyph join the next cell's.
            right |= glyph_ink(g, font.ascent(), w - 1, y);
        }
        for (int x = 0; x < w; ++x) {
            top |= glyph_ink(g, font.ascent(), x, 0);
            bottom |= glyph_ink(g, font.ascent(), x, h - 1);
        }
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
    }
}

}  // namespace
