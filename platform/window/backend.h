// Backend: what a window backend does for the common window code.
//
// Layer: platform, internal to platform/window (nothing outside it includes
// this). A backend owns the screen, the clock the timers run on, the native
// side of each window and the sources of input. It never touches the message
// queue: input enters only through the typed senders of window.h.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/window/window.h"

namespace platform {

class Backend {
public:
    virtual ~Backend() = default;

    // The screen size in pixels.
    virtual Point screen_size() const = 0;
    // The clock the timers run on, in ms.
    virtual std::uint64_t clock_ms() const = 0;
    // Waits `ms` on that clock, outside any window.
    virtual void sleep_ms(unsigned ms) = 0;

    // Makes the native side of a new window; false (last error set) when it cannot.
    virtual bool open_window(Window& window) = 0;
    // Shows a window that open_window made.
    virtual void show_window(Window& window) = 0;
    // The window is about to be destroyed (Destroy not yet sent): drops its native side.
    virtual void close_window(Window& window) = 0;
    // Where the display has the window's client area now.
    virtual Point window_position(const Window& window) const = 0;
    // The client bitmap of a window was drawn on outside a wait.
    virtual void window_drawn(Window& window) = 0;

    // Takes whatever input is available, without waiting.
    virtual void poll_input() = 0;
    // Waits for input until `deadline` on clock_ms() (without one: until some
    // arrives). False when nothing can ever arrive.
    virtual bool wait_input(std::optional<std::uint64_t> deadline) = 0;
};

// What a window backend leaves in a window for itself.
class NativeWindow {
public:
    virtual ~NativeWindow() = default;
};

}  // namespace platform
