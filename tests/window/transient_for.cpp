// For the display smoke test: writes the id of the window that the X window
// given (a decimal id, as xdotool writes it) is transient for, 0 for none.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: transient_for <window id>\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 3;
    }
    Window owner = 0;
    if (XGetTransientForHint(display, std::strtoul(argv[1], nullptr, 10), &owner) == 0) owner = 0;
    std::printf("%lu\n", static_cast<unsigned long>(owner));
    XCloseDisplay(display);
    return 0;
}
