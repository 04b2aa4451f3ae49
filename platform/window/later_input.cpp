// Input given for later: a test's stand-in for a person who types a key or
// moves the mouse at a given time on the window clock.
//
// Layer: platform/window, common to both backends. A message due at or
// before the clock is read like any other; a blocking read waits for the
// first one as it waits for a timer. While one is pending the headless
// backend reads nothing from the key script, so polls before its time find
// no key (the person has not typed yet).
#include <algorithm>

#include "platform/window/window_internal.h"

namespace platform {

namespace {

void post_at(const Message& message, std::uint64_t at_ms) {
    if (!window_alive(message.window)) return;
    auto& later = window_system().later_input;
    // Kept by time; messages of the same time in the order they were given.
    const auto place = std::upper_bound(later.begin(), later.end(), at_ms,
                                        [](std::uint64_t at, const LaterInput& l) { return at < l.due; });
    later.insert(place, LaterInput{at_ms, message});
}

}  // namespace

void post_key_down_at(Window* window, Key key, std::uint64_t at_ms) {
    Message message;
    message.window = window;
    message.kind = MessageKind::KeyDown;
    message.key = static_cast<int>(key);
    post_at(message, at_ms);
}

void post_char_at(Window* window, unsigned char byte, std::uint64_t at_ms) {
    Message message;
    message.window = window;
    message.kind = MessageKind::Char;
    message.key = byte;
    post_at(message, at_ms);
}

void post_mouse_at(Window* window, MouseKind kind, int x, int y, std::uint64_t at_ms) {
    Message message;
    message.window = window;
    message.kind = MessageKind::Mouse;
    message.mouse = kind;
    message.x = x;
    message.y = y;
    post_at(message, at_ms);
}

bool take_due_later_input(std::uint64_t now, Message& message) {
    auto& later = window_system().later_input;
    if (later.empty() || later.front().due > now) return false;
    message = later.front().message;
    later.erase(later.begin());
    return true;
}

std::optional<std::uint64_t> next_later_input_due() {
    const auto& later = window_system().later_input;
    if (later.empty()) return std::nullopt;
    return later.front().due;
}

bool later_input_pending() { return !window_system().later_input.empty(); }

}  // namespace platform
