// For the display tests: saves what the X server shows as a PNG, the whole
// screen or one window (a decimal id, as xdotool writes it).
// Usage: screen_grab <file.png> [window id]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The 8-bit value of the channel `mask` selects in `pixel`.
unsigned char channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long top = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: screen_grab <file.png> [window id]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 3;
    }
    const ::Window window = argc == 3 ? std::strtoul(argv[2], nullptr, 10) : DefaultRootWindow(display);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "no such window\n");
        return 3;
    }
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "the window cannot be read\n");
        return 3;
    }
    std::vector<unsigned char> rgb(static_cast<std::size_t>(image->width) * image->height * 3);
    unsigned char* p = rgb.data();
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x, p += 3) {
            const unsigned long pixel = XGetPixel(image, x, y);
            p[0] = channel(pixel, image->red_mask);
            p[1] = channel(pixel, image->green_mask);
            p[2] = channel(pixel, image->blue_mask);
        }
    png_image out{};
    out.version = PNG_IMAGE_VERSION;
    out.width = static_cast<png_uint_32>(image->width);
    out.height = static_cast<png_uint_32>(image->height);
    out.format = PNG_FORMAT_RGB;
    const bool written = png_image_write_to_file(&out, argv[1], 0, rgb.data(), 0, nullptr) != 0;
    XDestroyImage(image);
    XCloseDisplay(display);
    if (!written) {
        std::fprintf(stderr, "%s cannot be written\n", argv[1]);
        return 3;
    }
    return 0;
}
