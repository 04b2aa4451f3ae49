// A small program for the display smoke test: opens a real window, draws,
// writes on standard output, one line each, the keys typed into it until
// the Right arrow, then shows a message box (the window keeps getting its
// keys while the box is up) and ends.
#include <iostream>

#include "platform/msgbox/msgbox.h"
#include "platform/window/window.h"
#include "tests/window/probe_window.h"

namespace {

bool right_seen = false;

long probe_proc(platform::Window* window, const platform::Message& message) {
    switch (message.kind) {
        case platform::MessageKind::Char:
            std::cout << "char " << message.key << std::endl;
            return 0;
        case platform::MessageKind::KeyDown:
            std::cout << "key " << message.key << std::endl;
            right_seen = right_seen || message.key == static_cast<int>(platform::Key::Right);
            return 0;
        default:
            return platform::default_window_proc(window, message);
    }
}

}  // namespace

int main() {
    if (platform::headless()) {
        std::cout << "headless" << std::endl;
        return 3;
    }
    platform::Window* window = window_test::open_probe_window("velta smoke", 320, 200, probe_proc, 0x0000C0);
    if (window == nullptr) {
        std::cout << "no window" << std::endl;
        return 4;
    }
    std::cout << "client " << platform::client_size(window).x << "x" << platform::client_size(window).y << std::endl;

    platform::Message message;
    while (!right_seen && platform::get_message(message)) platform::dispatch_message(message);
    platform::message_box("velta smoke box", "Premere Invio");
    std::cout << "box closed" << std::endl;
    platform::destroy_window(window);
    return 0;
}
