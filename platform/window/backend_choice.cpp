// Backend choice: the table of window backends and the one place that picks.
//
// Layer: platform/window. Headless when VELTA_HEADLESS is 1; otherwise the
// first display backend of the table that starts; otherwise headless, with a
// one-line notice on standard error naming what was tried.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/window/headless/headless_backend.h"
#include "platform/window/sdl2/sdl2_backend.h"
#include "platform/window/window_internal.h"

namespace platform {

namespace {

struct BackendEntry {
    const char* name;
    std::unique_ptr<Backend> (*start)();  // nullptr when it cannot start here
    bool display;
};

const BackendEntry backend_table[] = {
    {"sdl2", sdl2_backend::start, true},
    {"headless", headless_backend::start, false},
};

const BackendEntry& headless_entry() {
    for (const BackendEntry& entry : backend_table)
        if (!entry.display) return entry;
    std::abort();  // the table always holds the headless backend
}

bool headless_requested() {
    const char* setting = std::getenv("VELTA_HEADLESS");
    return setting != nullptr && std::strcmp(setting, "1") == 0;
}

void choose_backend(WindowSystem& system) {
    if (!headless_requested()) {
        std::string tried;
        for (const BackendEntry& entry : backend_table) {
            if (!entry.display) continue;
            if (auto started = entry.start()) {
                system.backend = std::move(started);
                return;
            }
            tried += tried.empty() ? entry.name : std::string(", ") + entry.name;
        }
        std::cerr << "[window] no display could be opened" << (tried.empty() ? std::string() : " (tried " + tried + ")")
                  << "; running headless" << std::endl;
    }
    system.backend = headless_entry().start();
    system.headless = true;
}

}  // namespace

Backend& backend() {
    WindowSystem& system = window_system();
    if (!system.backend) choose_backend(system);
    return *system.backend;
}

bool headless() {
    backend();
    return window_system().headless;
}

}  // namespace platform
