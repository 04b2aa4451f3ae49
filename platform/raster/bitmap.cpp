// Bitmap storage: one vector of 32-bit pixels, row after row.
//
// Layer: platform (raster). Relies on the standard library alone.
#include "platform/raster/raster.h"

#include <utility>

namespace platform {

namespace {
constexpr Color colour_bits = 0x00FFFFFF;
}

Bitmap::Bitmap(int width, int height, Color fill)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * height_, fill & colour_bits) {}

void Bitmap::set_pixel(int x, int y, Color c) {
    if (contains(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = c & colour_bits;
}

void Bitmap::resize(int width, int height, Color fill) {
    Bitmap resized(width, height, fill);
    const int w = width_ < resized.width_ ? width_ : resized.width_;
    const int h = height_ < resized.height_ ? height_ : resized.height_;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) resized.pixels_[static_cast<std::size_t>(y) * resized.width_ + x] = pixel(x, y);
    *this = std::move(resized);
}

void Bitmap::fill(Color c) {
    for (Color& p : pixels_) p = c & colour_bits;
}

}  // namespace platform
