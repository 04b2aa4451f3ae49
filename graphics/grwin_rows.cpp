// grwin pixel rows and blocks: a row or a block of pixels read or written in
// one call, answering and painting exactly what getpixel and putpixel would,
// pixel by pixel. The clip and the origin are worked out once per call and
// the window is told once that it was drawn on.
//
// Layer: graphics. Relies on the module state (the drawing rule, the reading
// surface) and on the raster surfaces' bitmap, origin and clip.
// Guarantees: nothing outside a surface's bitmap or clip is written; entries
// outside them read -1, as getpixel answers.
#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/grwin_module.h"

namespace {

using i64 = std::int64_t;

constexpr platform::Color colour_bits = 0x00FFFFFF;

// The part of a block of w x h entries at logical (x, y) that a surface may
// touch: the entries [first, last) of rows [row_first, row_last), entry (0, 0)
// lying at device (device_x0, device_y0).
struct BlockPart {
    int first = 0;
    int last = 0;  // exclusive; first >= last when nothing can be touched
    int row_first = 0;
    int row_last = 0;
    i64 device_x0 = 0;
    i64 device_y0 = 0;

    bool empty() const { return first >= last || row_first >= row_last; }
};

BlockPart part_of(const platform::Surface& s, int x, int y, int w, int h) {
    BlockPart part;
    const platform::Bitmap* bm = s.bitmap();
    if (!bm || w <= 0 || h <= 0) return part;
    i64 left = 0, top = 0, right = bm->width(), bottom = bm->height();
    if (const auto& clip = s.clip()) {
        left = std::max<i64>(left, clip->left);
        top = std::max<i64>(top, clip->top);
        right = std::min<i64>(right, clip->right);
        bottom = std::min<i64>(bottom, clip->bottom);
    }
    if (left >= right || top >= bottom) return part;
    part.device_x0 = static_cast<i64>(x) + s.origin().x;
    part.device_y0 = static_cast<i64>(y) + s.origin().y;
    part.first = static_cast<int>(std::clamp<i64>(left - part.device_x0, 0, w));
    part.last = static_cast<int>(std::clamp<i64>(right - part.device_x0, 0, w));
    part.row_first = static_cast<int>(std::clamp<i64>(top - part.device_y0, 0, h));
    part.row_last = static_cast<int>(std::clamp<i64>(bottom - part.device_y0, 0, h));
    return part;
}

// The bitmap pixel under entry (first, r) of the block.
platform::Color* pixel_at(const platform::Surface& s, const BlockPart& part, int r) {
    return s.bitmap()->row(static_cast<int>(part.device_y0 + r)) + (part.device_x0 + part.first);
}

// Reads n pixels as getpixel answers them.
void read_run(const platform::Color* from, int n, int* out) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i bits = _mm_set1_epi32(static_cast<int>(colour_bits));
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_and_si128(v, bits));
    }
#endif
    for (; i < n; ++i) out[i] = static_cast<int>(from[i] & colour_bits);
}

// Puts n entries as putpixel would, leaving the pixels of GR_keep_pixel entries.
void write_run(platform::Color* to, int n, const int* in) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i bits = _mm_set1_epi32(static_cast<int>(colour_bits));
    const __m128i keep = _mm_set1_epi32(GR_keep_pixel);
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
        const __m128i kept = _mm_cmpeq_epi32(v, keep);
        const __m128i put = _mm_or_si128(_mm_and_si128(kept, old), _mm_andnot_si128(kept, _mm_and_si128(v, bits)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), put);
    }
#endif
    for (; i < n; ++i)
        if (in[i] != GR_keep_pixel) to[i] = grwin::rgb(in[i]);
}

}  // namespace

using namespace grwin;

void GR_getblock(int x, int y, int w, int h, int* out) {
    if (w <= 0 || h <= 0) return;
    std::fill(out, out + static_cast<std::size_t>(w) * static_cast<std::size_t>(h), -1);
    const platform::Surface* s = reading_surface();
    if (!s) return;
    const BlockPart part = part_of(*s, x, y, w, h);
    if (part.empty()) return;
    for (int r = part.row_first; r < part.row_last; ++r)
        read_run(pixel_at(*s, part, r), part.last - part.first, out + static_cast<std::size_t>(r) * w + part.first);
}

void GR_putblock(int x, int y, int w, int h, const int* in) {
    if (w <= 0 || h <= 0) return;
    draw_on_surfaces([=](platform::Surface& s) {
        const BlockPart part = part_of(s, x, y, w, h);
        for (int r = part.row_first; r < part.row_last && part.first < part.last; ++r)
            write_run(pixel_at(s, part, r), part.last - part.first, in + static_cast<std::size_t>(r) * w + part.first);
    });
}

void GR_getpixels(int x, int y, int n, int* out) { GR_getblock(x, y, n, 1, out); }

void GR_putpixels(int x, int y, int n, const int* in) { GR_putblock(x, y, n, 1, in); }
