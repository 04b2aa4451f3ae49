// For the display tests: writes what the desktop reads of a window (a
// decimal id, as xdotool writes it): its WM_CLASS, then the size of its first
// _NET_WM_ICON image and how many of its pixels are opaque, or "no icon".
//   class: <name>,<class>
//   icon: <width>x<height> <opaque pixels>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_props <window id>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 3;
    }
    const ::Window window = std::strtoul(argv[1], nullptr, 10);
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) != 0) {
        std::printf("class: %s,%s\n", hint.res_name ? hint.res_name : "", hint.res_class ? hint.res_class : "");
        XFree(hint.res_name);
        XFree(hint.res_class);
    } else {
        std::printf("class: none\n");
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    if (XGetWindowProperty(display, window, icon, 0, 1L << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count >= 2) {
        // 32-bit properties come as longs: width, height, then ARGB pixels.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        const unsigned long width = values[0];
        const unsigned long height = values[1];
        unsigned long opaque = 0;
        for (unsigned long i = 0; i < width * height && 2 + i < count; ++i)
            if (((values[2 + i] & 0xFFFFFFFFul) >> 24) == 0xFF) ++opaque;  // Xlib may sign-extend
        std::printf("icon: %lux%lu %lu\n", width, height, opaque);
    } else {
        std::printf("no icon\n");
    }
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return 0;
}
