// Snapshots: the client area of every live window saved as a numbered PNG.
//
// Layer: platform/window, common to both backends. Relies on libpng.
// Active only when VELTA_SNAPSHOTS names a folder (made when missing); the
// numbers 001, 002, ... run on through the whole process. A window with an
// empty client area has nothing to save and is skipped. A file that cannot
// be written is reported with a tagged line on standard error.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "platform/window/window_internal.h"

namespace platform {

namespace {

// Pixels 0x00BBGGRR as 8-bit R, G, B.
std::vector<unsigned char> rgb_rows(const Bitmap& bitmap) {
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(bitmap.width()) * bitmap.height() * 3);
    for (int y = 0; y < bitmap.height(); ++y) {
        const Color* row = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            rgb.push_back(static_cast<unsigned char>(row[x] & 0xFF));
            rgb.push_back(static_cast<unsigned char>((row[x] >> 8) & 0xFF));
            rgb.push_back(static_cast<unsigned char>((row[x] >> 16) & 0xFF));
        }
    }
    return rgb;
}

bool write_png(const std::filesystem::path& path, const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    const std::vector<unsigned char> rgb = rgb_rows(bitmap);
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    if (!written) std::cerr << "[window] cannot write snapshot " << path.string() << ": " << image.message << std::endl;
    png_image_free(&image);
    return written;
}

int snapshot_number = 0;

}  // namespace

void save_snapshots() {
    const char* folder_setting = std::getenv("VELTA_SNAPSHOTS");
    if (folder_setting == nullptr || *folder_setting == '\0') return;
    const std::filesystem::path folder(folder_setting);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "[window] cannot make snapshot folder " << folder.string() << ": " << error.message() << std::endl;
        return;
    }
    for (const Window* window : window_system().windows) {
        if (window->client.width() == 0 || window->client.height() == 0) continue;
        char name[32];
        std::snprintf(name, sizeof name, "%03d.png", ++snapshot_number);
        write_png(folder / name, window->client);
    }
}

}  // namespace platform
