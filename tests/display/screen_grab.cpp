// Reads the root window back with XGetImage and writes it with libpng's
// simplified interface.
#include "tests/display/screen_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <vector>

namespace display_test {

namespace {

// The position of the lowest set bit of a colour mask, and its width.
void mask_shift(unsigned long mask, int& shift, int& bits) {
    shift = 0;
    bits = 0;
    if (mask == 0) return;
    while ((mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    while ((mask & 1) != 0) {
        mask >>= 1;
        ++bits;
    }
}

// One channel of a pixel scaled to 8 bits.
unsigned channel(unsigned long pixel, int shift, int bits) {
    const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1);
    return bits >= 8 ? static_cast<unsigned>(value >> (bits - 8))
                     : static_cast<unsigned>(value * 255 / ((1ul << bits) - 1));
}

// The pixels of `image`; an empty bitmap when it is not true colour.
platform::Bitmap pixels_of(XImage* image) {
    int red_shift = 0, red_bits = 0, green_shift = 0, green_bits = 0, blue_shift = 0, blue_bits = 0;
    mask_shift(image->red_mask, red_shift, red_bits);
    mask_shift(image->green_mask, green_shift, green_bits);
    mask_shift(image->blue_mask, blue_shift, blue_bits);
    if (red_bits == 0 || green_bits == 0 || blue_bits == 0) return {};
    platform::Bitmap screen(image->width, image->height);
    for (int y = 0; y < screen.height(); ++y) {
        platform::Color* row = screen.row(y);
        for (int x = 0; x < screen.width(); ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            row[x] = channel(pixel, red_shift, red_bits) | channel(pixel, green_shift, green_bits) << 8 |
                     channel(pixel, blue_shift, blue_bits) << 16;
        }
    }
    return screen;
}

// The rectangle of the root window that `window` covers, cut to the screen;
// false when there is no such window or none of it is on the screen.
bool area_of(Display* display, Window window, const XWindowAttributes& screen, platform::Rect& area) {
    XWindowAttributes attributes;
    Window child = 0;
    int x = 0, y = 0;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        XTranslateCoordinates(display, window, screen.root, 0, 0, &x, &y, &child) == 0)
        return false;
    area = {std::max(x, 0), std::max(y, 0), std::min(x + attributes.width, screen.width),
            std::min(y + attributes.height, screen.height)};
    return area.left < area.right && area.top < area.bottom;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

}  // namespace

platform::Bitmap grab_screen(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return {};
    XSetErrorHandler(ignore_errors);  // a window that is gone is answered as no window
    const Window root = DefaultRootWindow(display);
    XWindowAttributes screen;
    platform::Rect area;
    platform::Bitmap pixels;
    if (XGetWindowAttributes(display, root, &screen) != 0) {
        area = {0, 0, screen.width, screen.height};
        if (window == 0 || area_of(display, window, screen, area)) {
            XImage* image = XGetImage(display, root, area.left, area.top, static_cast<unsigned>(area.right - area.left),
                                      static_cast<unsigned>(area.bottom - area.top), AllPlanes, ZPixmap);
            if (image != nullptr) {
                pixels = pixels_of(image);
                XDestroyImage(image);
            }
        }
    }
    XCloseDisplay(display);
    return pixels;
}

bool save_png(const platform::Bitmap& screen, const std::string& path) {
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(screen.width()) * screen.height() * 3);
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const platform::Color c = screen.pixel(x, y);
            rgb.push_back(static_cast<unsigned char>(c));
            rgb.push_back(static_cast<unsigned char>(c >> 8));
            rgb.push_back(static_cast<unsigned char>(c >> 16));
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(screen.width());
    image.height = static_cast<png_uint_32>(screen.height());
    image.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace display_test
