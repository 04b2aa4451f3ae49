// grwin pixel rows: a row of pixels read or written in one call, answering
// and painting exactly what getpixel and putpixel would, pixel by pixel.
//
// Layer: graphics. Relies on the module state (the drawing rule, the reading
// surface) and on the raster surfaces' bitmap, origin and clip.
// Guarantees: nothing outside a surface's bitmap or clip is written; entries
// outside them read -1, as getpixel answers.
#include <algorithm>
#include <cstdint>

#include "graphics/grwin_module.h"

namespace {

using i64 = std::int64_t;

constexpr platform::Color colour_bits = 0x00FFFFFF;

// The part of a surface's row that may be touched: device row `row` and the
// entries [first, last) of a logical row of n pixels starting at (x, y).
struct Span {
    int row = 0;
    int first = 0;
    int last = 0;  // exclusive; first >= last when nothing can be touched
    i64 device_x0 = 0;  // device column of entry 0
};

Span span_of(const platform::Surface& s, int x, int y, int n) {
    Span sp;
    const platform::Bitmap* bm = s.bitmap();
    if (!bm || n <= 0) return sp;
    i64 left = 0, top = 0, right = bm->width(), bottom = bm->height();
    if (const auto& clip = s.clip()) {
        left = std::max<i64>(left, clip->left);
        top = std::max<i64>(top, clip->top);
        right = std::min<i64>(right, clip->right);
        bottom = std::min<i64>(bottom, clip->bottom);
    }
    const i64 dy = static_cast<i64>(y) + s.origin().y;
    if (dy < top || dy >= bottom || left >= right) return sp;
    sp.row = static_cast<int>(dy);
    sp.device_x0 = static_cast<i64>(x) + s.origin().x;
    sp.first = static_cast<int>(std::clamp<i64>(left - sp.device_x0, 0, n));
    sp.last = static_cast<int>(std::clamp<i64>(right - sp.device_x0, 0, n));
    return sp;
}

}  // namespace

using namespace grwin;

void GR_getpixels(int x, int y, int n, int* out) {
    if (n <= 0) return;
    const platform::Surface* s = reading_surface();
    const Span sp = s ? span_of(*s, x, y, n) : Span{};
    std::fill(out, out + n, -1);
    if (sp.first >= sp.last) return;
    const platform::Color* row = s->bitmap()->row(sp.row) + (sp.device_x0 + sp.first);
    for (int i = sp.first; i < sp.last; ++i, ++row) out[i] = static_cast<int>(*row & colour_bits);
}

void GR_putpixels(int x, int y, int n, const int* in) {
    draw_on_surfaces([=](platform::Surface& s) {
        const Span sp = span_of(s, x, y, n);
        if (sp.first >= sp.last) return;
        platform::Color* row = s.bitmap()->row(sp.row) + (sp.device_x0 + sp.first);
        for (int i = sp.first; i < sp.last; ++i, ++row)
            if (in[i] != GR_keep_pixel) *row = rgb(in[i]);
    });
}
