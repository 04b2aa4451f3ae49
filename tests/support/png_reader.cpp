// PNG to 0x00BBGGRR pixels with libpng's simplified reader.
#include "tests/support/png_reader.h"

#include <png.h>

#include <cstring>

namespace test_support {

Image read_png(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    // RGBA makes libpng convert whatever the file holds to four bytes per pixel, the layout the
    // loop below indexes; it must be set before PNG_IMAGE_SIZE reads it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means the rows are packed with no gap between them.
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = rgba[4 * i] | (rgba[4 * i + 1] << 8) | (static_cast<std::uint32_t>(rgba[4 * i + 2]) << 16);
    return image;
}

}  // namespace test_support
