// Clock: monotonic milliseconds and local time.
//
// Layer: platform. Relies on std::chrono and the C library's localtime_r.
// Guarantees: monotonic_ms() never goes backwards.
#include "platform/clock/clock.h"

#include <chrono>

namespace platform {

std::uint64_t monotonic_ms() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint32_t tick_count() { return static_cast<std::uint32_t>(monotonic_ms()); }

std::tm local_time() {
    const std::time_t now = wall_seconds();
    std::tm broken{};
    localtime_r(&now, &broken);
    return broken;
}

std::time_t wall_seconds() { return std::time(nullptr); }

}  // namespace platform
