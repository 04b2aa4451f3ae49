// Rectangle fills and the brush painter every filling primitive shares.
//
// Layer: platform (raster). Relies on raster_internal.h.
// Guarantees: fill_rect fills row spans cut to the bitmap and the clip; an
// empty or inverted box paints nothing; no allocation. Runs of one colour go
// through fill_pixels.
#include "platform/raster/raster.h"
#include "platform/raster/raster_internal.h"

namespace platform {

using namespace raster_detail;

namespace raster_detail {

BrushPainter::BrushPainter(const Brush& brush, Color text, Color background)
    : kind_(brush.kind),
      solid_(brush.color & colour_bits),
      rows_(brush.rows),
      text_(text & colour_bits),
      background_(background & colour_bits) {}

Color BrushPainter::colour_at(int x, int y) const {
    if (kind_ == Brush::Kind::Solid) return solid_;
    return ((rows_[y & 7] >> (7 - (x & 7))) & 1) ? background_ : text_;
}

bool BrushPainter::uniform(Color& c) const {
    if (kind_ == Brush::Kind::Solid) {
        c = solid_;
        return true;
    }
    if (kind_ != Brush::Kind::Pattern) return false;
    const std::uint8_t first = rows_[0];
    if (first != 0x00 && first != 0xFF) return false;
    for (std::uint8_t r : rows_)
        if (r != first) return false;
    c = first ? background_ : text_;
    return true;
}

void BrushPainter::span(Bitmap& bm, int y, int x0, int x1) const {
    if (x0 >= x1 || kind_ == Brush::Kind::None) return;
    Color* row = bm.row(y);
    const auto n = static_cast<std::size_t>(x1 - x0);
    if (kind_ == Brush::Kind::Solid) {
        fill_pixels(row + x0, n, solid_);
        return;
    }
    // A pattern row of one colour (the solid fill style is one) is a solid run.
    const std::uint8_t bits = rows_[y & 7];
    if (bits == 0x00 || bits == 0xFF) {
        fill_pixels(row + x0, n, bits ? background_ : text_);
        return;
    }
    Color phase[8];
    for (int k = 0; k < 8; ++k) phase[k] = colour_at(k, y);
    for (int x = x0; x < x1; ++x) row[x] = phase[x & 7];
}

void BrushPainter::pixel(Bitmap& bm, int x, int y) const {
    if (kind_ != Brush::Kind::None) bm.row(y)[x] = colour_at(x, y);
}

}  // namespace raster_detail

void Surface::fill_rect(const Rect& box, const Brush& brush) {
    const Area area = drawable_area(*this);
    if (area.empty() || brush.kind == Brush::Kind::None) return;
    const DevicePoint a = to_device(*this, box.left, box.top);
    const DevicePoint b = to_device(*this, box.right, box.bottom);
    if (a.x >= b.x || a.y >= b.y) return;
    const int x0 = clamp_to(a.x, area.left, area.right);
    const int x1 = clamp_to(b.x, area.left, area.right);
    const int y0 = clamp_to(a.y, area.top, area.bottom);
    const int y1 = clamp_to(b.y, area.top, area.bottom);
    if (x0 >= x1) return;
    if (y0 >= y1) return;
    const BrushPainter painter(brush, text_color_, background_color_);
    Color c = 0;
    const bool one_colour = painter.uniform(c);
    const auto n = static_cast<std::size_t>(x1 - x0);
    // Whole rows of one colour lie end to end: one run for all of them.
    if (one_colour && x0 == 0 && x1 == bitmap_->width()) {
        fill_pixels(bitmap_->row(y0), static_cast<std::size_t>(y1 - y0) * n, c);
        return;
    }
    // A box larger than the first-level cache asks for each next row ahead;
    // a small one is likely in the cache already.
    constexpr std::size_t prefetch_from = 4096;  // pixels
    const bool ahead = static_cast<std::size_t>(y1 - y0) * n >= prefetch_from;
    for (int y = y0; y < y1; ++y) {
        if (ahead && y + 1 < y1) prefetch_for_write(bitmap_->row(y + 1) + x0, n);
        if (one_colour)
            fill_pixels(bitmap_->row(y) + x0, n, c);
        else
            painter.span(*bitmap_, y, x0, x1);
    }
}

}  // namespace platform
