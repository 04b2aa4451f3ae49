// Window life cycle and painting: create, show, update, destroy, the default
// procedure, validity, the client surface and sizes.
//
// Layer: platform/window, common to both backends. A window's client bitmap
// is always exactly its client size; its surface stays selected on it for
// the window's whole life.
#include <algorithm>

#include "platform/clock/errors.h"
#include "platform/window/window_internal.h"

namespace platform {

// The WindowSystem is made by the first call and the pointer is never deleted; a function-local
// static is initialised only once, even with several threads.
WindowSystem& window_system() {
    static WindowSystem* const system = new WindowSystem;  // never destroyed, see the header
    return *system;
}

Window* newest_window() {
    const auto& windows = window_system().windows;
    // create_window appends and destroy_window erases in place, so the vector stays oldest first
    // and its last entry is the newest live window.
    return windows.empty() ? nullptr : windows.back();
}

namespace {

// Calls the procedure directly, bypassing the queue; key and mouse keep their defaults. The caller
// must pass a live window, whose proc create_window never leaves null.
long send(Window* window, MessageKind kind, int x = 0, int y = 0) {
    Message message;
    message.window = window;
    message.kind = kind;
    message.x = x;
    message.y = y;
    return window->proc(window, message);
}

// Zero is accepted, so a window may have an empty client area; anything above max_client_side is
// refused.
bool valid_side(int side) { return side >= 0 && side <= max_client_side; }

}  // namespace

// ---- Life cycle ------------------------------------------------------------

Window* create_window(const WindowDesc& desc) {
    // The backend is chosen before the size check, so even a rejected create_window settles which
    // backend runs.
    Backend& chosen = backend();
    if (!valid_side(desc.width) || !valid_side(desc.height)) {
        set_last_error(error_invalid_window_size);
        return nullptr;
    }
    auto window = std::make_unique<Window>();
    window->title = desc.title;
    window->position = {desc.x, desc.y};
    // A null proc is replaced so that send never calls through a null pointer.
    window->proc = desc.proc != nullptr ? desc.proc : default_window_proc;
    // A null or already destroyed owner leaves owner as nullptr.
    if (window_alive(desc.owner)) window->owner = desc.owner;
    window->class_name = desc.class_name;
    window->client = Bitmap(desc.width, desc.height, 0);
    // The client bitmap lives inside the heap-allocated Window, so the address given to the
    // surface stays valid until the window is deleted.
    window->surface.select_bitmap(&window->client);
    // On failure the unique_ptr frees the window, which was never registered, so window_alive is
    // false for it and during open_window.
    if (!chosen.open_window(*window)) return nullptr;
    window_system().windows.push_back(window.get());
    return window.release();
}

void show_window(Window* window) {
    if (!window_alive(window)) return;
    backend().show_window(*window);
    window->shown = true;
    end_of_run_after_first_window();
    send(window, MessageKind::Size, window->client.width(), window->client.height());
}

void update_window(Window* window) {
    if (window_alive(window) && window->invalid) send(window, MessageKind::Paint);
}

void destroy_window(Window* window) {
    // The destroying flag makes a nested call, from the Destroy handler for example, return at
    // once instead of destroying twice.
    if (!window_alive(window) || window->destroying) return;
    window->destroying = true;
    backend().close_window(*window);
    // Destroy is sent while the window is still registered, so its procedure can still pass
    // window_alive checks and use its surface.
    send(window, MessageKind::Destroy);
    // Queued messages and timers are dropped before the delete, so none is left holding the freed
    // pointer.
    forget_window_messages(window);
    auto& windows = window_system().windows;
    windows.erase(std::find(windows.begin(), windows.end(), window));
    // Owned windows forget this owner rather than keep a dangling pointer.
    for (Window* owned : windows)
        if (owned->owner == window) owned->owner = nullptr;
    delete window;
}

bool window_alive(const Window* window) {
    if (window == nullptr) return false;
    const auto& windows = window_system().windows;
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

long default_window_proc(Window* window, const Message& message) {
    switch (message.kind) {
        case MessageKind::Close:
            destroy_window(window);
            break;
        case MessageKind::Paint:
            validate_window(window);  // a procedure that does not paint must not get Paint forever
            break;
        default:
            break;
    }
    return 0;
}

// ---- Painting --------------------------------------------------------------

void invalidate_window(Window* window) {
    if (window_alive(window)) window->invalid = true;
}

void validate_window(Window* window) {
    if (window_alive(window)) window->invalid = false;
}

void window_drawn(Window* window) {
    if (window_alive(window)) backend().window_drawn(*window);
}

// Unlike the painting calls above, these accessors do not check window_alive; the window must be
// live.
Surface& window_surface(Window* window) { return window->surface; }

const Bitmap& window_pixels(const Window* window) { return window->client; }

Point client_size(const Window* window) { return {window->client.width(), window->client.height()}; }

Point window_position(const Window* window) { return backend().window_position(*window); }

Point screen_size() { return backend().screen_size(); }

void set_program_icon(const Bitmap& image, Color transparent) {
    // Replaces any earlier icon with a copy of image.
    window_system().icon = ProgramIcon{image, transparent};
}

}  // namespace platform
