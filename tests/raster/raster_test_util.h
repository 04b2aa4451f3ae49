// Helpers for the raster tests: surfaces over small bitmaps and the set of
// pixels a drawing changed.
#pragma once

#include "platform/raster/raster.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace raster_test {

using platform::Bitmap;
using platform::Color;
using platform::Surface;

using Pixel = std::pair<int, int>;  // (x, y)
using PixelSet = std::set<Pixel>;

constexpr Color paper = 0x101010;
constexpr Color ink = 0x0000FF;

// A bitmap of paper colour and a surface over it, pen `ink` one pixel wide.
struct Canvas {
    Bitmap bitmap;
    Surface surface;

    explicit Canvas(int width = 64, int height = 48) : bitmap(width, height, paper) {
        surface.select_bitmap(&bitmap);
        platform::Pen pen;
        pen.color = ink;
        surface.set_pen(pen);
    }
    // Pixels that no longer hold the paper colour.
    PixelSet changed() const { return pixels_not(paper); }
    // Pixels of exactly colour c.
    PixelSet pixels_of(Color c) const {
        PixelSet out;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (bitmap.pixel(x, y) == c) out.insert({x, y});
        return out;
    }
    PixelSet pixels_not(Color c) const {
        PixelSet out;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                if (bitmap.pixel(x, y) != c) out.insert({x, y});
        return out;
    }
    void set_pen(platform::PenStyle style, int width = 1, Color c = ink) {
        platform::Pen pen;
        pen.style = style;
        pen.width = width;
        pen.color = c;
        surface.set_pen(pen);
    }
    void set_user_pen(const std::vector<std::uint32_t>& runs, int width = 1) {
        platform::Pen pen;
        pen.style = platform::PenStyle::User;
        pen.width = width;
        pen.color = ink;
        for (std::size_t i = 0; i < runs.size(); ++i) pen.runs[i] = runs[i];
        pen.run_count = static_cast<int>(runs.size());
        surface.set_pen(pen);
    }
};

// Every pixel of the box [x0, x1) x [y0, y1).
inline PixelSet box_pixels(int x0, int y0, int x1, int y1) {
    PixelSet out;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.insert({x, y});
    return out;
}

// A readable list of pixels for failure messages.
inline std::string describe(const PixelSet& pixels) {
    std::string s;
    for (const auto& [x, y] : pixels) s += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return s.empty() ? "(none)" : s;
}

// Pixels in a but not in b.
inline PixelSet minus(const PixelSet& a, const PixelSet& b) {
    PixelSet out;
    for (const Pixel& p : a)
        if (!b.count(p)) out.insert(p);
    return out;
}

}  // namespace raster_test
