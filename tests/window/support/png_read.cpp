// PNG reading for tests, with libpng's simplified interface.
#include "tests/window/support/png_read.h"

#include <png.h>

#include <vector>

namespace window_test {

std::optional<platform::Bitmap> read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
    // Asking for PNG_FORMAT_RGB makes libpng convert RGBA or other source formats to three bytes
    // per pixel, so the loop below steps by 3.
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    platform::Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const unsigned char* p = rgb.data();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x, p += 3) bitmap.set_pixel(x, y, p[0] | (p[1] << 8) | (p[2] << 16));
    return bitmap;
}

}  // namespace window_test
