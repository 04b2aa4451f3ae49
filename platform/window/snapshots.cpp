// Snapshots: the client area of every live window saved as a numbered PNG.
//
// Layer: platform/window, common to both backends. Relies on libpng.
// Active only when VELTA_SNAPSHOTS names a folder (made when missing); the
// numbers 001, 002, ... run on through the whole process. A window with an
// empty client area has nothing to save and is skipped. The first file (or
// the folder) that cannot be written is reported once, with its name and the
// reason, on a tagged line of standard error; no snapshot is tried after it,
// and the run ends with exit status 1 (its figures were not all saved).
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/console/exit_status.h"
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

// The bitmap as PNG file contents; empty with `error` set when it cannot be encoded.
std::vector<unsigned char> encode_png(const Bitmap& bitmap, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    const std::vector<unsigned char> rgb = rgb_rows(bitmap);
    png_alloc_size_t size = 0;
    std::vector<unsigned char> png;
    if (png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr) != 0) {
        png.resize(size);
        if (png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr) != 0)
            png.resize(size);
        else
            png.clear();
    }
    if (png.empty()) error = image.message;
    png_image_free(&image);
    return png;
}

// Writes `bytes` as the file at `path`; on failure the reason, and no part
// of the file is left behind.
bool write_file(const std::filesystem::path& path, const std::vector<unsigned char>& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = std::generic_category().message(errno);
        return false;
    }
    const unsigned char* data = bytes.data();
    std::size_t left = bytes.size();
    int failure = 0;
    while (left > 0 && failure == 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno != EINTR) failure = errno;
            continue;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0 && failure == 0 && errno != EINTR) failure = errno;
    if (failure == 0) return true;
    ::unlink(path.c_str());
    error = std::generic_category().message(failure);
    return false;
}

int snapshot_number = 0;
// Set once a snapshot could not be saved: none is tried after it.
bool snapshots_failed = false;

// The one report of snapshots that cannot be saved.
void snapshots_not_saved(const std::string& what, const std::filesystem::path& path, const std::string& reason) {
    snapshots_failed = true;
    std::cerr << "[window] " << what << " " << path.string() << ": " << reason << " (no further snapshots are saved)"
              << std::endl;
    fail_run_at_exit();
}

}  // namespace

void save_snapshots() {
    const char* folder_setting = std::getenv("VELTA_SNAPSHOTS");
    if (folder_setting == nullptr || *folder_setting == '\0' || snapshots_failed) return;
    const std::filesystem::path folder(folder_setting);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        snapshots_not_saved("cannot make snapshot folder", folder, error.message());
        return;
    }
    for (const Window* window : window_system().windows) {
        if (window->client.width() == 0 || window->client.height() == 0) continue;
        char name[32];
        std::snprintf(name, sizeof name, "%03d.png", ++snapshot_number);
        const std::filesystem::path path = folder / name;
        std::string reason;
        const std::vector<unsigned char> png = encode_png(window->client, reason);
        if (png.empty() || !write_file(path, png, reason)) {
            snapshots_not_saved("cannot write snapshot", path, reason);
            return;
        }
    }
}

}  // namespace platform
