// The message queue: typed senders, blocking and non-blocking reads, dispatch.
//
// Layer: platform/window, common to both backends, which post only through
// the senders below. A read takes, in this order: the oldest queued message;
// Paint for an invalid window; a timer that is due; input given for a time
// now reached; then the backend's input (get_message waits for it, until the
// next timer or later input if one is pending).
#include <algorithm>

#include "platform/window/window_internal.h"

namespace platform {

void enqueue(const Message& message) { window_system().queue.push_back(message); }

void forget_window_messages(const Window* window) {
    WindowSystem& system = window_system();
    auto& queue = system.queue;
    queue.erase(std::remove_if(queue.begin(), queue.end(), [window](const Message& m) { return m.window == window; }),
                queue.end());
    auto& timers = system.timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [window](const Timer& t) { return t.window == window; }),
                 timers.end());
    auto& later = system.later_input;
    later.erase(std::remove_if(later.begin(), later.end(),
                               [window](const LaterInput& l) { return l.message.window == window; }),
                later.end());
}

namespace {

Message message_for(Window* window, MessageKind kind, int key = 0) {
    Message message;
    message.window = window;
    message.kind = kind;
    message.key = key;
    return message;
}

// Queued, then Paint, then a due timer; false when none of them is there.
bool take_ready(Message& message) {
    WindowSystem& system = window_system();
    if (!system.queue.empty()) {
        message = system.queue.front();
        system.queue.pop_front();
        return true;
    }
    for (Window* window : system.windows) {
        if (window->invalid) {
            message = message_for(window, MessageKind::Paint);
            return true;
        }
    }
    const std::uint64_t now = backend().clock_ms();
    return take_due_timer(now, message) || take_due_later_input(now, message);
}

// The next time a timer or later input is due.
std::optional<std::uint64_t> next_due() {
    const std::optional<std::uint64_t> timer = next_timer_due();
    const std::optional<std::uint64_t> input = next_later_input_due();
    if (timer && input) return std::min(*timer, *input);
    return timer ? timer : input;
}

}  // namespace

// ---- Reading and dispatching -----------------------------------------------

bool get_message(Message& message) {
    for (;;) {
        if (take_ready(message)) return message.kind != MessageKind::Quit;
        if (!backend().wait_input(next_due())) {
            message = message_for(nullptr, MessageKind::Quit);  // nothing can ever arrive
            return false;
        }
    }
}

bool peek_message(Message& message) {
    if (take_ready(message)) return true;
    backend().poll_input();
    return take_ready(message);
}

long dispatch_message(const Message& message) {
    if (!window_alive(message.window)) return 0;
    return message.window->proc(message.window, message);
}

void post_quit_message(int code) { enqueue(message_for(nullptr, MessageKind::Quit, code)); }

// ---- Typed senders ---------------------------------------------------------

void post_key_down(Window* window, Key key) {
    if (window_alive(window)) enqueue(message_for(window, MessageKind::KeyDown, static_cast<int>(key)));
}

void post_char(Window* window, unsigned char byte) {
    if (window_alive(window)) enqueue(message_for(window, MessageKind::Char, byte));
}

void post_mouse(Window* window, MouseKind kind, int x, int y) {
    if (!window_alive(window)) return;
    Message message = message_for(window, MessageKind::Mouse);
    message.mouse = kind;
    message.x = x;
    message.y = y;
    enqueue(message);
}

void post_close(Window* window) {
    if (window_alive(window)) enqueue(message_for(window, MessageKind::Close));
}

void post_size(Window* window, int width, int height) {
    if (!window_alive(window)) return;
    width = std::clamp(width, 0, max_client_side);
    height = std::clamp(height, 0, max_client_side);
    Bitmap& client = window->client;
    if (width > client.width() || height > client.height()) window->invalid = true;  // new area shows
    client.resize(width, height, 0);
    Message message = message_for(window, MessageKind::Size);
    message.x = width;
    message.y = height;
    enqueue(message);
}

}  // namespace platform
