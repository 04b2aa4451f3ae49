// Timers and the window clock: repeating timers by window and id.
//
// Layer: platform/window, common to both backends; due times are on the
// backend's clock (virtual in the headless backend). A timer repeats until
// killed; a late timer fires once, not once per missed period.
#include <algorithm>

#include "platform/window/window_internal.h"

namespace platform {

namespace {

std::vector<Timer>::iterator find_timer(Window* window, int id) {
    auto& timers = window_system().timers;
    return std::find_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.window == window && t.id == id; });
}

}  // namespace

void set_timer(Window* window, int id, unsigned ms) {
    if (!window_alive(window)) return;
    const std::uint64_t period = std::max(ms, 1u);
    const std::uint64_t due = backend().clock_ms() + period;
    auto found = find_timer(window, id);
    if (found != window_system().timers.end()) {
        found->period = period;
        found->due = due;
    } else {
        window_system().timers.push_back(Timer{window, id, period, due});
    }
}

void kill_timer(Window* window, int id) {
    auto found = find_timer(window, id);
    if (found != window_system().timers.end()) window_system().timers.erase(found);
}

bool take_due_timer(std::uint64_t now, Message& message) {
    auto& timers = window_system().timers;
    auto first =
        std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (first == timers.end() || first->due > now) return false;
    message = Message{};
    message.window = first->window;
    message.kind = MessageKind::Timer;
    message.key = first->id;
    first->due = now + first->period;
    return true;
}

std::optional<std::uint64_t> next_timer_due() {
    const auto& timers = window_system().timers;
    if (timers.empty()) return std::nullopt;
    return std::min_element(timers.begin(), timers.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

std::uint64_t window_clock_ms() { return backend().clock_ms(); }

void window_sleep_ms(unsigned ms) { backend().sleep_ms(ms); }

}  // namespace platform
