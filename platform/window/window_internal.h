// Window internals: the window record and the state the window code shares.
//
// Layer: platform, internal to platform/window and its backends.
// The state lives in one place, made on first use and never destroyed, so
// that exit handlers and static destructors (a message box shown at the end
// of the run) still find the windows and the queue intact.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/raster/raster.h"
#include "platform/window/backend.h"
#include "platform/window/window.h"

namespace platform {

// Largest client width or height a window may have.
constexpr int max_client_side = 16384;

class Window {
public:
    std::string title;
    Point position;  // client area's top-left corner on the screen
    WindowProc proc = nullptr;
    Bitmap client;    // the client area, exactly its size
    Surface surface;  // selected on `client`
    bool invalid = true;
    bool shown = false;
    bool destroying = false;
    Window* owner = nullptr;  // forgotten when the owner is destroyed
    std::string class_name;   // empty: the backend's own
    std::unique_ptr<NativeWindow> native;
};

// The program's icon (set_program_icon).
struct ProgramIcon {
    Bitmap image;
    Color transparent = 0;
};

struct Timer {
    Window* window = nullptr;
    int id = 0;
    std::uint64_t period = 1;
    std::uint64_t due = 0;
};

// Input that a test has given for a later time (later_input.cpp).
struct LaterInput {
    std::uint64_t due = 0;
    Message message;
};

struct WindowSystem {
    std::unique_ptr<Backend> backend;  // chosen at the first use
    bool headless = false;
    std::vector<Window*> windows;  // live windows, oldest first
    std::deque<Message> queue;
    std::vector<Timer> timers;            // in the order they were set
    std::vector<LaterInput> later_input;  // by due time
    std::optional<ProgramIcon> icon;      // for the windows opened next
};

// The shared state; the backend is not chosen yet.
WindowSystem& window_system();
// The backend, chosen on the first call (backend_choice.cpp).
Backend& backend();

// Puts a message at the end of the queue.
void enqueue(const Message& message);
// Drops the queued messages and timers of a window that is going away.
void forget_window_messages(const Window* window);
// The timer due first at or before `now`, taken and rescheduled; false when none.
bool take_due_timer(std::uint64_t now, Message& message);
// The earliest due time of any timer.
std::optional<std::uint64_t> next_timer_due();
// The first input given for a time at or before `now`, taken; false when none.
bool take_due_later_input(std::uint64_t now, Message& message);
// The due time of the first input given for later.
std::optional<std::uint64_t> next_later_input_due();
// True while input given for later has not been read.
bool later_input_pending();
// Registers the end-of-run handlers again, once, when the first window has
// been shown (end_of_run.h tells why).
void end_of_run_after_first_window();

}  // namespace platform
