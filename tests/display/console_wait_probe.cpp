// For the console repaint check: opens a window "velta console" with one line
// of black text on white, or, given a title, a blank white window so titled
// (the cover); then reads one console key and writes "key <byte>" (or ends
// at the end of input).
#include <cstring>
#include <iostream>

#include "platform/console/console.h"
#include "platform/font/font.h"
#include "platform/window/window.h"
#include "tests/window/probe_window.h"

int main(int argc, char** argv) {
    const char* const title = argc > 1 ? argv[1] : "velta console";
    platform::Window* window = window_test::open_probe_window(title, 320, 200, nullptr, 0xFFFFFF);
    if (window == nullptr) return 1;
    platform::Surface& surface = platform::window_surface(window);
    surface.set_font(&platform::window_font());
    surface.set_text_color(0x000000);
    surface.set_background_mode(platform::BackgroundMode::Transparent);
    const char* const text = "in attesa della console";
    if (argc == 1) surface.text_out(20, 80, text, static_cast<int>(std::strlen(text)));
    platform::window_drawn(window);
    std::cout << "key " << platform::console_getch() << std::endl;
    return 0;
}
