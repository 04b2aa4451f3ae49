// Raster internals shared by the primitive files: device coordinates, the
// drawable area, brush painting, pen strokes.
//
// Layer: platform (private to platform/raster). Pure code.
// Guarantees: every helper that writes pixels writes only inside the Area it
// was given, and the Area never reaches outside the bitmap or the clip.
#pragma once

#include "platform/raster/raster.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::raster_detail {

using i64 = std::int64_t;
using i128 = __int128;

constexpr Color colour_bits = 0x00FFFFFF;

inline bool fits_64(i128 v) { return v == static_cast<i64>(v); }

// Quotient and remainder of a / b, in 64 bits when both fit (the usual case,
// and much faster than a 128-bit division).
inline void divide(i128 a, i128 b, i128& q, i128& r) {
    if (fits_64(a) && fits_64(b)) {
        const i64 a64 = static_cast<i64>(a);
        const i64 b64 = static_cast<i64>(b);
        q = a64 / b64;
        r = a64 % b64;
    } else {
        q = a / b;
        r = a % b;
    }
}

// Floor and ceiling of a / b for b > 0.
inline i128 floor_div(i128 a, i128 b) {
    i128 q, r;
    divide(a, b, q, r);
    return (r != 0 && a < 0) ? q - 1 : q;
}
inline i128 ceil_div(i128 a, i128 b) {
    i128 q, r;
    divide(a, b, q, r);
    return (r != 0 && a > 0) ? q + 1 : q;
}

// A point in device pixels, wide enough for logical + origin without overflow.
struct DevicePoint {
    i64 x = 0;
    i64 y = 0;
};

inline DevicePoint to_device(const Surface& s, int x, int y) {
    return {static_cast<i64>(x) + s.origin().x, static_cast<i64>(y) + s.origin().y};
}

// The device pixels a surface may change: its bitmap cut by its clip.
// Right and bottom are exclusive.
struct Area {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return left >= right || top >= bottom; }
    bool contains(i64 x, i64 y) const { return x >= left && x < right && y >= top && y < bottom; }
};

inline Area drawable_area(const Surface& s) {
    const Bitmap* bm = s.bitmap();
    if (!bm) return {};
    Area a{0, 0, bm->width(), bm->height()};
    if (const auto& clip = s.clip()) {
        a.left = std::max(a.left, clip->left);
        a.top = std::max(a.top, clip->top);
        a.right = std::min(a.right, clip->right);
        a.bottom = std::min(a.bottom, clip->bottom);
    }
    return a;
}

// Clamps a device coordinate into [lo, hi].
inline int clamp_to(i64 v, int lo, int hi) { return static_cast<int>(std::clamp<i64>(v, lo, hi)); }

// ---- Solid runs ---------------------------------------------------------------

// Sets n pixels from p on to c, for runs longer than 16 (raster_fill.cpp).
void fill_long(Color* p, std::size_t n, Color c);

// Sets n pixels from p on to c. Runs of 4 to 16 pixels take two or four
// overlapping 16-byte stores; every span fill of the raster comes here.
inline void fill_pixels(Color* p, std::size_t n, Color c) {
#if defined(__SSE2__)
    if (n >= 4 && n <= 16) {
        const __m128i v = _mm_set1_epi32(static_cast<int>(c));
        auto store = [p, v](std::size_t i) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), v); };
        store(0);
        store(n - 4);
        if (n > 8) {
            store(4);
            store(n - 8);
        }
        return;
    }
#endif
    if (n > 16) {
        fill_long(p, n, c);
        return;
    }
    for (std::size_t i = 0; i < n; ++i) p[i] = c;
}

// Asks for the cache lines of n pixels from p ahead of writing them. Rows of
// a bitmap lie a row's width apart, too far for the processor to guess the
// next one, so a primitive painting row after row names the one coming up.
inline void prefetch_for_write(const Color* p, std::size_t n) {
    constexpr std::uintptr_t line = 64;
    const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(p + n);
    for (std::uintptr_t at = reinterpret_cast<std::uintptr_t>(p) & ~(line - 1); at < end; at += line)
        __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
}

// ---- Brushes ----------------------------------------------------------------

// Paints with a brush: solid, or the 8 x 8 pattern anchored at the bitmap
// origin (0-bit text colour, 1-bit background colour). Callers pass spans
// already cut to the area.
class BrushPainter {
public:
    BrushPainter(const Brush& brush, Color text, Color background);
    bool paints() const { return kind_ != Brush::Kind::None; }
    // True, with the colour in c, when every pixel gets the same colour.
    bool uniform(Color& c) const;
    // Pixels x0 .. x1-1 of row y.
    void span(Bitmap& bm, int y, int x0, int x1) const;
    void pixel(Bitmap& bm, int x, int y) const;

private:
    Color colour_at(int x, int y) const;

    Brush::Kind kind_;
    Color solid_;
    std::array<std::uint8_t, 8> rows_;
    Color text_;
    Color background_;
};

// ---- Pens -------------------------------------------------------------------

// A pen's dash pattern as alternating on and off runs, position counted in pixels.
class DashPattern {
public:
    struct Cursor {
        int index = 0;
        std::uint64_t left = 0;  // pixels left in the current run
    };

    explicit DashPattern(const Pen& pen);
    // True when every pixel is painted (solid pen, or no usable runs).
    bool solid() const { return total_ == 0; }
    Cursor at(std::uint64_t position) const;
    static bool on(const Cursor& c) { return (c.index & 1) == 0; }
    void advance(Cursor& c) const;

private:
    std::array<std::uint64_t, 2 * Pen::max_runs> runs_;  // the first count_ are set
    int count_ = 0;
    std::uint64_t total_ = 0;
};

// Draws the segments of one polyline with a surface's pen; the dash pattern
// continues from one segment to the next. Segments are in device pixels.
class Stroke {
public:
    explicit Stroke(Surface& surface);
    bool draws() const { return draws_; }
    // Thin pens leave out the end pixel; wide pens cover every pixel whose
    // centre lies within half the width of the segment.
    void segment(DevicePoint a, DevicePoint b);

private:
    void thin(DevicePoint a, DevicePoint b, i64 length);
    void wide(DevicePoint a, DevicePoint b, i64 length);
    bool dash_on(i64 offset) const;

    Bitmap* bitmap_ = nullptr;
    Area area_{};
    Color colour_ = 0;
    int width_ = 1;
    bool draws_ = false;
    DashPattern dash_;
    std::uint64_t phase_ = 0;  // pixels of the polyline drawn so far
};

}  // namespace platform::raster_detail
