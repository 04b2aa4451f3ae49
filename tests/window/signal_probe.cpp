// A program for the signal checks of the display smoke test. It opens a real
// window, puts the terminal in raw mode as a key read does, then writes
// "ready" and keeps doing one thing until a signal ends it:
//   signal_probe wait     waits for window messages
//   signal_probe box      shows a message box; "ready" comes from inside its loop
//   signal_probe drawing  draws on the window without ever waiting
// Exit 3 when it runs headless, 2 on a wrong argument; otherwise it never
// ends by itself.
#include <cstring>
#include <iostream>

#include "platform/console/console.h"
#include "platform/msgbox/msgbox.h"
#include "platform/window/window.h"
#include "tests/window/probe_window.h"

namespace {

constexpr int ready_timer = 1;

void say_ready() { std::cout << "ready" << std::endl; }

long probe_proc(platform::Window* window, const platform::Message& message) {
    if (message.kind == platform::MessageKind::Timer && message.key == ready_timer) {
        platform::kill_timer(window, ready_timer);
        say_ready();  // dispatched by the box's own loop: the box is up
        return 0;
    }
    return platform::default_window_proc(window, message);
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "wait") != 0 && std::strcmp(mode, "box") != 0 && std::strcmp(mode, "drawing") != 0) {
        std::cerr << "usage: signal_probe wait|box|drawing" << std::endl;
        return 2;
    }
    if (platform::headless()) {
        std::cout << "headless" << std::endl;
        return 3;
    }
    constexpr int width = 200, height = 120;
    platform::Window* window = window_test::open_probe_window("velta signal", width, height, probe_proc);
    if (window == nullptr) {
        std::cout << "no window" << std::endl;
        return 4;
    }
    platform::console_kbhit();  // raw mode, as while a program reads keys

    if (std::strcmp(mode, "box") == 0) {
        platform::set_timer(window, ready_timer, 50);
        for (;;) platform::message_box("velta signal box", "Nessuno risponde");
    }
    if (std::strcmp(mode, "drawing") == 0) {
        say_ready();
        platform::Surface& surface = platform::window_surface(window);
        for (platform::Color colour = 0;; colour = (colour + 0x010203) & 0xFFFFFF) {
            surface.fill_rect({0, 0, width, height}, platform::Brush::solid(colour));
            platform::window_drawn(window);
        }
    }
    say_ready();
    platform::Message message;
    for (;;) {
        if (platform::get_message(message)) platform::dispatch_message(message);
    }
}
