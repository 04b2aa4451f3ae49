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
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Eight entries at a time, as one vector: two 16-byte halves on any x86-64,
// one 32-byte register on processors with AVX2 (the clone chosen at load
// time). A turtle figure is saved once and put twice at every step. Vectors
// move through memcpy, which sets no alignment and breaks no aliasing rule.
using eight = std::uint32_t __attribute__((vector_size(32)));
constexpr int per_vector = 8;
constexpr eight colour_mask = {colour_bits, colour_bits, colour_bits, colour_bits,
                               colour_bits, colour_bits, colour_bits, colour_bits};
constexpr auto keep_bits = static_cast<std::uint32_t>(GR_keep_pixel);
constexpr eight keep_mark = {keep_bits, keep_bits, keep_bits, keep_bits, keep_bits, keep_bits, keep_bits, keep_bits};

// Reads `rows` runs of n pixels, `stride` apart, as getpixel answers them,
// into rows of entries `w` apart.
__attribute__((target_clones("avx2", "default"))) void read_runs(const platform::Color* from, int rows, int n,
                                                                 std::ptrdiff_t stride, int* out, std::ptrdiff_t w) {
    for (int r = 0; r < rows; ++r, from += stride, out += w) {
        int i = 0;
        for (; i + per_vector <= n; i += per_vector) {
            eight v;
            std::memcpy(&v, from + i, sizeof v);
            v &= colour_mask;
            std::memcpy(out + i, &v, sizeof v);
        }
        for (; i < n; ++i) out[i] = static_cast<int>(from[i] & colour_bits);
    }
}

// Puts `rows` runs of n entries, `w` apart, as putpixel would on pixels
// `stride` apart, leaving the pixels of GR_keep_pixel entries.
__attribute__((target_clones("avx2", "default"))) void write_runs(platform::Color* to, int rows, int n,
                                                                  std::ptrdiff_t stride, const int* in,
                                                                  std::ptrdiff_t w) {
    for (int r = 0; r < rows; ++r, to += stride, in += w) {
        int i = 0;
        for (; i + per_vector <= n; i += per_vector) {
            eight v, old;
            std::memcpy(&v, in + i, sizeof v);
            std::memcpy(&old, to + i, sizeof old);
            const eight kept = reinterpret_cast<eight>(v == keep_mark);
            const eight put = (old & kept) | (v & colour_mask & ~kept);
            std::memcpy(to + i, &put, sizeof put);
        }
        for (; i < n; ++i)
            if (in[i] != GR_keep_pixel) to[i] = grwin::rgb(in[i]);
    }
}

// The first entry of a block part.
std::size_t first_entry(const BlockPart& part, int w) {
    return static_cast<std::size_t>(part.row_first) * static_cast<std::size_t>(w) +
           static_cast<std::size_t>(part.first);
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
    read_runs(pixel_at(*s, part, part.row_first), part.row_last - part.row_first, part.last - part.first,
              s->bitmap()->width(), out + first_entry(part, w), w);
}

void GR_putblock(int x, int y, int w, int h, const int* in) {
    if (w <= 0 || h <= 0) return;
    draw_on_surfaces([=](platform::Surface& s) {
        const BlockPart part = part_of(s, x, y, w, h);
        if (part.empty()) return;
        write_runs(pixel_at(s, part, part.row_first), part.row_last - part.row_first, part.last - part.first,
                   s.bitmap()->width(), in + first_entry(part, w), w);
    });
}

void GR_getpixels(int x, int y, int n, int* out) { GR_getblock(x, y, n, 1, out); }

void GR_putpixels(int x, int y, int n, const int* in) { GR_putblock(x, y, n, 1, in); }
