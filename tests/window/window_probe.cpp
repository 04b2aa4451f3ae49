// A small program for the window tests that run a child process: it opens a
// headless window and reports on standard output, one line each, what
// reaches the window's procedure.
//   window_probe get     reads with get_message until the run ends
//   window_probe rounds  polls until empty, then writes "round", again and again
//   window_probe mixed   polls until empty, then reads one console key, again and again
//   window_probe which   writes which backend runs
//   window_probe end-of-run  an end-of-run handler, then an exit handler that
//                        stands for a library's teardown, then a window shown
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/console/console.h"
#include "platform/window/end_of_run.h"
#include "platform/window/window.h"
#include "tests/window/probe_window.h"

namespace {

long probe_proc(platform::Window* window, const platform::Message& message) {
    switch (message.kind) {
        case platform::MessageKind::Char:
            std::cout << "char " << message.key << '\n';
            return 0;
        case platform::MessageKind::KeyDown:
            std::cout << "key " << message.key << '\n';
            return 0;
        default:
            return platform::default_window_proc(window, message);
    }
}

void open_probe_window() { window_test::open_probe_window("probe", 64, 48, probe_proc); }

void drain_messages() {
    platform::Message message;
    while (platform::peek_message(message)) platform::dispatch_message(message);
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    std::atexit([] { std::cout << "exit handler ran" << std::endl; });
    if (std::strcmp(mode, "which") == 0) {
        std::cout << (platform::headless() ? "headless" : "display") << std::endl;
        return 0;
    }
    if (std::strcmp(mode, "end-of-run") == 0) {
        platform::at_end_of_run([] { std::cout << "end of run" << std::endl; });
        std::atexit([] { std::cout << "library torn down" << std::endl; });
        open_probe_window();
        return 0;
    }
    open_probe_window();
    platform::Message message;
    if (std::strcmp(mode, "get") == 0) {
        while (platform::get_message(message)) platform::dispatch_message(message);
    } else if (std::strcmp(mode, "rounds") == 0) {
        for (;;) {
            drain_messages();
            std::cout << "round\n";
        }
    } else if (std::strcmp(mode, "mixed") == 0) {
        for (;;) {
            drain_messages();
            std::cout << "console " << platform::console_getch() << '\n';
        }
    }
    return 2;
}
