// A program for the message box checks of the display smoke test.
//   box_probe boxes <n>  opens a window that a timer draws on every 10 ms and
//                        shows <n> boxes in a row, each answered by a key,
//                        writing "answered <i>" after box <i>; then writes
//                        "boxes <n>" and ends
//   box_probe focus      opens a window, shows one box, writes "box closed"
//                        once it is answered, then writes "char <byte>" for
//                        each character typed into the window and ends at 'k'
//   box_probe orphan     opens a window that is destroyed while its box is up
//                        (as when closed by hand), writes "box closed" once
//                        the box is answered, and ends
// Exit 3 when it runs headless, 2 on a wrong argument.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/msgbox/msgbox.h"
#include "platform/window/window.h"
#include "tests/window/probe_window.h"

namespace {

constexpr int draw_timer = 1;
constexpr int close_timer = 2;
bool key_k_seen = false;
bool echo_chars = false;

long probe_proc(platform::Window* window, const platform::Message& message) {
    switch (message.kind) {
        case platform::MessageKind::Timer: {
            if (message.key == close_timer) {
                platform::destroy_window(window);
                return 0;
            }
            static platform::Color colour = 0;
            colour = (colour + 0x030507) & 0xFFFFFF;
            const platform::Point size = platform::client_size(window);
            platform::window_surface(window).fill_rect({0, 0, size.x, size.y / 2}, platform::Brush::solid(colour));
            platform::window_drawn(window);
            return 0;
        }
        case platform::MessageKind::Char:
            if (echo_chars) std::cout << "char " << message.key << std::endl;
            key_k_seen = key_k_seen || message.key == 'k';
            return 0;
        default:
            return platform::default_window_proc(window, message);
    }
}

platform::Window* open_window(const char* title) {
    return window_test::open_probe_window(title, 320, 200, probe_proc, 0x0000C0);
}

int many_boxes(int count) {
    platform::Window* window = open_window("velta boxes");
    if (window == nullptr) return 4;
    platform::set_timer(window, draw_timer, 10);
    for (int i = 1; i <= count; ++i) {
        platform::message_box("velta box", ("Scatola " + std::to_string(i)).c_str());
        std::cout << "answered " << i << std::endl;
    }
    std::cout << "boxes " << count << std::endl;
    platform::destroy_window(window);
    return 0;
}

int focus_after_box() {
    platform::Window* window = open_window("velta focus");
    if (window == nullptr) return 4;
    platform::message_box("velta focus box", "Premere Invio");
    std::cout << "box closed" << std::endl;
    echo_chars = true;
    platform::Message message;
    while (!key_k_seen && platform::window_alive(window) && platform::get_message(message))
        platform::dispatch_message(message);
    return key_k_seen ? 0 : 5;
}

int orphan_box() {
    platform::Window* window = open_window("velta orphan");
    if (window == nullptr) return 4;
    platform::set_timer(window, close_timer, 300);  // fires inside the box's loop
    platform::message_box("velta orphan box", "Premere Invio");
    std::cout << "box closed" << std::endl;
    return platform::window_alive(window) ? 5 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    const bool boxes = std::strcmp(mode, "boxes") == 0 && argc == 3 && std::atoi(argv[2]) > 0;
    const bool orphan = std::strcmp(mode, "orphan") == 0;
    if (!boxes && !orphan && std::strcmp(mode, "focus") != 0) {
        std::cerr << "usage: box_probe boxes <n> | focus | orphan" << std::endl;
        return 2;
    }
    if (platform::headless()) {
        std::cout << "headless" << std::endl;
        return 3;
    }
    if (boxes) return many_boxes(std::atoi(argv[2]));
    return orphan ? orphan_box() : focus_after_box();
}
