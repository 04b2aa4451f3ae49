// Text: single bytes drawn through the surface's glyph source, aligned by the
// text alignment flags, with an optional background box.
//
// Layer: platform (raster). Relies on raster_internal.h and a GlyphSource.
// Guarantees: ink pixels are exactly the text colour; in opaque mode the text
// box (width x font height) is first painted in the background colour; only
// pixels inside the bitmap and the clip change; no allocation.
//
// With update_cp the text is drawn at the current position, which then moves
// to the other end of the text: right by its width for left alignment, left
// by its width for right alignment, and stays put for centred text.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

#include <climits>

namespace platform {

using namespace raster_detail;

namespace {

constexpr unsigned horizontal_bits = text_align::center;  // left 0, right 2, center 6
constexpr unsigned vertical_bits = text_align::baseline;  // top 0, bottom 8, baseline 24

i64 text_width(const GlyphSource& font, const char* text, int length) {
    i64 width = 0;
    for (int i = 0; i < length; ++i) width += font.glyph(static_cast<unsigned char>(text[i])).advance;
    return width;
}

int clamp_int(i64 v) { return static_cast<int>(std::clamp<i64>(v, INT_MIN, INT_MAX)); }

}  // namespace

Point Surface::text_extent(const char* text, int length) const {
    if (!font_) return {0, 0};
    if (!text || length < 0) length = 0;
    return {clamp_int(text_width(*font_, text, length)), font_->height()};
}

void Surface::text_out(int x, int y, const char* text, int length) {
    if (!font_) return;
    if (!text || length < 0) length = 0;
    const GlyphSource& font = *font_;
    const bool update = (text_align_ & text_align::update_cp) != 0;
    if (update) {
        x = position_.x;
        y = position_.y;
    }
    const i64 width = text_width(font, text, length);
    const unsigned horizontal = text_align_ & horizontal_bits;
    i64 left = x;
    if (horizontal == text_align::center)
        left -= width / 2;
    else if (horizontal == text_align::right)
        left -= width;
    i64 top = y;
    const unsigned vertical = text_align_ & vertical_bits;
    if (vertical == text_align::baseline)
        top -= font.ascent();
    else if (vertical == text_align::bottom)
        top -= font.height();
    if (update) {
        if (horizontal == text_align::right)
            position_.x = clamp_int(static_cast<i64>(x) - width);
        else if (horizontal != text_align::center)
            position_.x = clamp_int(static_cast<i64>(x) + width);
    }

    const Area area = drawable_area(*this);
    if (area.empty()) return;
    const i64 dev_left = left + origin_.x;
    const i64 dev_top = top + origin_.y;
    if (background_mode_ == BackgroundMode::Opaque && width > 0) {
        const int x0 = clamp_to(dev_left, area.left, area.right);
        const int x1 = clamp_to(dev_left + width, area.left, area.right);
        const int y0 = clamp_to(dev_top, area.top, area.bottom);
        const int y1 = clamp_to(dev_top + font.height(), area.top, area.bottom);
        const Color back = background_color_ & colour_bits;
        for (int row = y0; row < y1 && x0 < x1; ++row)
            fill_pixels(bitmap_->row(row) + x0, static_cast<std::size_t>(x1 - x0), back);
    }

    const Color colour = text_color_ & colour_bits;
    const i64 baseline = dev_top + font.ascent();
    i64 pen = dev_left;
    for (int i = 0; i < length; ++i) {
        const Glyph& g = font.glyph(static_cast<unsigned char>(text[i]));
        const i64 gx = pen + g.left;
        const i64 gy = baseline - g.top;
        pen += g.advance;
        if (g.width <= 0 || g.height <= 0 || g.ink.size() < static_cast<std::size_t>(g.width) * g.height) continue;
        const int x0 = clamp_to(gx, area.left, area.right);
        const int x1 = clamp_to(gx + g.width, area.left, area.right);
        const int y0 = clamp_to(gy, area.top, area.bottom);
        const int y1 = clamp_to(gy + g.height, area.top, area.bottom);
        for (int row = y0; row < y1; ++row) {
            const std::uint8_t* ink = g.ink.data() + static_cast<std::size_t>(row - gy) * g.width;
            Color* out = bitmap_->row(row);
            // Without a branch: ink patterns are too irregular to guess.
            for (int col = x0; col < x1; ++col) {
                const Color mask = 0u - static_cast<Color>(ink[col - gx] != 0);
                out[col] = (colour & mask) | (out[col] & ~mask);
            }
        }
    }
}

}  // namespace platform
