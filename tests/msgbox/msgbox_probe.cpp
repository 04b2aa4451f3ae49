// A small program for the message box tests: writes a line on standard
// output without flushing it, shows one box (over a window with one lit
// pixel when asked), then writes a second line.
//   msgbox_probe window        with a 4 x 3 window open
//   msgbox_probe none          with no window
//   msgbox_probe exit-handler  the drawn box, from an exit handler, answered
//                              by the key script on standard input
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/msgbox/box_window.h"
#include "platform/msgbox/msgbox.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "exit-handler") == 0) {
        std::atexit([] {
            platform::run_box(platform::open_box("Fine", "Riepilogo", platform::BoxIcon::Exclamation));
            std::cout << "box answered" << std::endl;
        });
        return 0;
    }
    const bool with_window = argc > 1 && std::strcmp(argv[1], "window") == 0;
    std::cout << "before\n";
    if (with_window) {
        platform::WindowDesc desc;
        desc.width = 4;
        desc.height = 3;
        platform::Window* window = platform::create_window(desc);
        platform::window_surface(window).bitmap()->set_pixel(3, 2, 0x00FF80);
    }
    platform::message_box("Titolo \x8A", "riga uno\nriga due", platform::BoxIcon::Exclamation);
    std::cout << "after\n";
    return 0;
}
