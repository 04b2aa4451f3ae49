// Keys typed later: a test's stand-in for a person who types a key at a
// given time on the window clock.
//
// Layer: platform/window, common to both backends. A key due at or before
// the clock is read like any other message; a blocking read waits for the
// first one as it waits for a timer. While one is pending the headless
// backend reads nothing from the key script, so polls before its time find
// no key (the person has not typed yet).
#include <algorithm>

#include "platform/window/window_internal.h"

namespace platform {

namespace {

void type_at(const Message& message, std::uint64_t at_ms) {
    if (!window_alive(message.window)) return;
    auto& keys = window_system().typed_later;
    // Kept by time; keys of the same time in the order they were given.
    const auto place = std::upper_bound(keys.begin(), keys.end(), at_ms,
                                        [](std::uint64_t at, const TypedKey& k) { return at < k.due; });
    keys.insert(place, TypedKey{at_ms, message});
}

}  // namespace

void post_key_down_at(Window* window, Key key, std::uint64_t at_ms) {
    Message message;
    message.window = window;
    message.kind = MessageKind::KeyDown;
    message.key = static_cast<int>(key);
    type_at(message, at_ms);
}

void post_char_at(Window* window, unsigned char byte, std::uint64_t at_ms) {
    Message message;
    message.window = window;
    message.kind = MessageKind::Char;
    message.key = byte;
    type_at(message, at_ms);
}

bool take_due_typed_key(std::uint64_t now, Message& message) {
    auto& keys = window_system().typed_later;
    if (keys.empty() || keys.front().due > now) return false;
    message = keys.front().message;
    keys.erase(keys.begin());
    return true;
}

std::optional<std::uint64_t> next_typed_key_due() {
    const auto& keys = window_system().typed_later;
    if (keys.empty()) return std::nullopt;
    return keys.front().due;
}

bool typed_keys_pending() { return !window_system().typed_later.empty(); }

}  // namespace platform
