// Tests of the monotonic clock and local time.
#include "platform/clock/clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Clock, MonotonicNeverGoesBack) {
    std::uint64_t previous = platform::monotonic_ms();
    for (int i = 0; i < 10000; ++i) {
        const std::uint64_t now = platform::monotonic_ms();
        ASSERT_GE(now, previous) << "step " << i;
        previous = now;
    }
}

TEST(Clock, MonotonicAdvancesAcrossASleep) {
    const std::uint64_t before = platform::monotonic_ms();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(platform::monotonic_ms() - before, 20u);
}

TEST(Clock, TickCountIsTheLow32BitsOfTheMonotonicClock) {
    // Two reads of the same millisecond (or the next one) agree on the low bits.
    const std::uint64_t ms = platform::monotonic_ms();
    const std::uint32_t ticks = platform::tick_count();
    EXPECT_LE(static_cast<std::uint32_t>(ticks - static_cast<std::uint32_t>(ms)), 1000u);
}

TEST(Clock, LocalTimeMatchesTheWallClock) {
    const std::time_t before = platform::wall_seconds();
    std::tm now = platform::local_time();
    const std::time_t after = platform::wall_seconds();
    const std::time_t back = std::mktime(&now);
    EXPECT_GE(back, before);
    EXPECT_LE(back, after);
}

}  // namespace
