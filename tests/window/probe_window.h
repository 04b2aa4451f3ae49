// The window of the window tests' probes: created at the top-left
// corner, optionally filled with one colour, shown and painted once.
#pragma once

#include <optional>

#include "platform/raster/raster.h"
#include "platform/window/window.h"

namespace window_test {

// Null when the window cannot be made.
inline platform::Window* open_probe_window(const char* title, int width, int height, platform::WindowProc proc,
                                           std::optional<platform::Color> fondo = std::nullopt) {
    platform::WindowDesc desc;
    desc.title = title;
    desc.width = width;
    desc.height = height;
    desc.proc = proc;
    platform::Window* window = platform::create_window(desc);
    if (window == nullptr) return nullptr;
    if (fondo) platform::window_surface(window).bitmap()->fill(*fondo);
    platform::show_window(window);
    platform::update_window(window);
    return window;
}

}  // namespace window_test
