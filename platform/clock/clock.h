// Clock: monotonic milliseconds and local time.
//
// Layer: platform. Relies on the standard library only.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

// Milliseconds from a monotonic clock (the tick count); starts at an arbitrary point.
std::uint64_t monotonic_ms();
// The 32-bit tick count: monotonic_ms() modulo 2^32, so it wraps to 0 every
// 2^32 ms (about 49.7 days).
std::uint32_t tick_count();
// The local broken-down time of now.
std::tm local_time();
// Seconds since the epoch, for seeding.
std::time_t wall_seconds();

}  // namespace platform
