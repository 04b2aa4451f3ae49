// Writes the programs' icon, the turtle's figure, as a PNG with transparency
// for the desktop entries. Usage: icon_png <file.png>
//
// Layer: desktop (a build-time tool). Relies on the turtle module's icon
// picture and on libpng.
#include <png.h>

#include <cstdio>
#include <vector>

#include "library/Tarta/icona.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_png <file.png>\n");
        return 2;
    }
    const platform::Bitmap icon = icona_tartaruga();
    std::vector<unsigned char> rgba;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const platform::Color colour = icon.pixel(x, y);
            const bool shown = colour != icona_trasparente;
            rgba.push_back(shown ? colour & 0xFF : 0);
            rgba.push_back(shown ? (colour >> 8) & 0xFF : 0);
            rgba.push_back(shown ? (colour >> 16) & 0xFF : 0);
            rgba.push_back(shown ? 0xFF : 0);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(icon.width());
    image.height = static_cast<png_uint_32>(icon.height());
    image.format = PNG_FORMAT_RGBA;
    if (png_image_write_to_file(&image, argv[1], 0, rgba.data(), 0, nullptr) == 0) {
        std::fprintf(stderr, "%s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
