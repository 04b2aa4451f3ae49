// The window font as 256 ready glyphs in one fixed cell.
//
// Layer: platform (font internals). Relies on the raster's Glyph and GlyphSource.
// Guarantees: every glyph has the same advance and its ink lies inside its
// cell: columns 0 to advance - 1 right of the pen, rows from ascent above
// the baseline down to height - ascent below it.
#pragma once

#include "platform/raster/raster.h"

#include <algorithm>
#include <array>

namespace platform {

// ---- The cell -----------------------------------------------------------------

// Rows of text are written 20 pixels apart, each over the one above, and
// every character gets a background box from 1.5 text heights above the
// baseline to half a text height below it. The next row's box therefore
// starts 20 - 1.5 h below this row's baseline: with h = 13 that is half a
// pixel, so every letter of the row above stays whole (only its descenders
// go under the box), while h = 14 would already cut the bottom row of every
// letter. DejaVu Sans Mono at 11 pixels fits that 13-row line (10 rows above
// the baseline, 3 below) with a 7-pixel advance; É, Ñ and the upper half block,
// which reach one row higher, lose that row.
constexpr int font_pixel_size = 11;
constexpr int cell_height = 13;
constexpr int cell_descent = 3;
constexpr int cell_ascent = cell_height - cell_descent;
constexpr int cell_advance = 7;  // the built-in font's; the real one takes the font's own

// ---- The font -----------------------------------------------------------------

class CellFont final : public GlyphSource {
public:
    CellFont(int advance, int ascent, int height) : advance_(advance), ascent_(ascent), height_(height) {}

    const Glyph& glyph(unsigned char byte) const override { return glyphs_[byte]; }
    int ascent() const override { return ascent_; }
    int height() const override { return height_; }
    int advance() const { return advance_; }

    // Makes the glyph of `byte` blank: an advance and no ink.
    void set_blank(unsigned char byte) { glyphs_[byte] = Glyph{advance_, 0, 0, 0, 0, {}}; }
    // Stores the glyph of `byte`: the ink given as `rows` rows of `columns`
    // pixels (`ink_at(x, y)` non-zero for ink) whose top-left pixel is at
    // `left` right of the pen and `top` rows above the baseline; what falls
    // outside the cell is cut off.
    template <typename InkAt>
    void set_glyph(unsigned char byte, int left, int top, int columns, int rows, InkAt ink_at);

private:
    int advance_;
    int ascent_;
    int height_;
    std::array<Glyph, 256> glyphs_{};
};

template <typename InkAt>
void CellFont::set_glyph(unsigned char byte, int left, int top, int columns, int rows, InkAt ink_at) {
    // The part of the ink box inside the cell.
    const int c0 = std::max(0, -left);
    const int c1 = std::min(columns, advance_ - left);
    const int r0 = std::max(0, top - ascent_);
    const int r1 = std::min(rows, top + (height_ - ascent_));
    set_blank(byte);
    if (c0 >= c1 || r0 >= r1) {
        return;
    }
    Glyph& g = glyphs_[byte];
    g.left = left + c0;
    g.top = top - r0;
    g.width = c1 - c0;
    g.height = r1 - r0;
    g.ink.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            g.ink[static_cast<std::size_t>(y) * g.width + x] = ink_at(c0 + x, r0 + y) ? 1 : 0;
        }
    }
}

}  // namespace platform
