// For the tests of the programs in a window: tells whether lines of text
// show on the X server's screen, drawn in the window font.
//   screen_text [--in WINDOW] [--ink RRGGBB] [--save FILE] LINE...
// Looks for each line in black, or in the colour --ink gives, on the whole
// screen or, with --in, on the part of it that the X window WINDOW covers
// (a decimal id, as xdotool writes it). Writes where each line stands as
// "x y", the top-left corner of its inked pixels from the top-left corner of
// the part searched, one line each. --save writes what the screen showed to
// FILE as a PNG, for a look after a failure. A line is code page 437 bytes;
// leading and trailing blanks do not count.
// Exit 0 when every line shows, 1 when one does not (named on standard
// error) or the window is not on the screen, 2 on a wrong argument, 3
// without a display.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tests/display/screen_grab.h"
#include "tests/display/text_finder.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: screen_text [--in WINDOW] [--ink RRGGBB] [--save FILE] LINE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    platform::Color ink = 0x000000;
    unsigned long window = 0;
    std::string save;
    std::vector<std::string> lines;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ink") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long rgb = std::strtoul(argv[++i], &end, 16);
            if (*end != '\0' || std::strlen(argv[i]) != 6) return usage();
            ink = static_cast<platform::Color>((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
        } else if (std::strcmp(argv[i], "--in") == 0 && i + 1 < argc) {
            char* end = nullptr;
            window = std::strtoul(argv[++i], &end, 10);
            if (*end != '\0' || window == 0) return usage();
        } else if (std::strcmp(argv[i], "--save") == 0 && i + 1 < argc) {
            save = argv[++i];
        } else {
            lines.emplace_back(argv[i]);
        }
    }
    if (lines.empty() && save.empty()) return usage();
    const platform::Bitmap screen = display_test::grab_screen(window);
    if (screen.width() == 0) {
        std::fprintf(stderr, window != 0 ? "the window is not on the screen\n"
                                         : "no display, or its screen could not be read\n");
        return window != 0 ? 1 : 3;
    }
    if (!save.empty() && !display_test::save_png(screen, save))
        std::fprintf(stderr, "could not write %s\n", save.c_str());
    for (const std::string& line : lines) {
        const std::optional<platform::Point> at = display_test::find_text(screen, line, ink);
        if (!at) {
            std::fprintf(stderr, "not on the screen: \"%s\"\n", line.c_str());
            return 1;
        }
        std::printf("%d %d\n", at->x, at->y);
    }
    return 0;
}
