// Timers and waits on the headless backend's virtual clock.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/window/window_test_fixture.h"

using platform::Message;
using platform::MessageKind;
using platform::Window;
using window_test::WindowTest;

namespace {

// (timer id, ms since `start`) of the next `count` messages, all of which must be timers.
std::vector<std::pair<int, std::uint64_t>> next_timers(int count, std::uint64_t start) {
    std::vector<std::pair<int, std::uint64_t>> fired;
    Message message;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(platform::get_message(message));
        EXPECT_EQ(message.kind, MessageKind::Timer);
        fired.emplace_back(message.key, platform::window_clock_ms() - start);
    }
    return fired;
}

}  // namespace

TEST_F(WindowTest, TimersOfDifferentPeriodsInterleaveOnTheVirtualClock) {
    Window* window = open_window();
    const std::uint64_t start = platform::window_clock_ms();
    platform::set_timer(window, 1, 30);
    platform::set_timer(window, 2, 50);
    const std::vector<std::pair<int, std::uint64_t>> want = {
        {1, 30}, {2, 50}, {1, 60}, {1, 90}, {2, 100}, {1, 120}, {1, 150}, {2, 150}, {1, 180},
    };
    EXPECT_EQ(next_timers(static_cast<int>(want.size()), start), want);
    platform::kill_timer(window, 1);
    platform::kill_timer(window, 2);
}

TEST_F(WindowTest, TimerPeriodIsAtLeastOneTick) {
    Window* window = open_window();
    const std::uint64_t start = platform::window_clock_ms();
    platform::set_timer(window, 9, 0);
    const std::vector<std::pair<int, std::uint64_t>> want = {{9, 1}, {9, 2}};
    EXPECT_EQ(next_timers(2, start), want);
    platform::kill_timer(window, 9);
}

TEST_F(WindowTest, SettingARunningTimerAgainRestartsIt) {
    Window* window = open_window();
    const std::uint64_t start = platform::window_clock_ms();
    platform::set_timer(window, 1, 50);
    platform::set_timer(window, 1, 10);
    platform::set_timer(window, 2, 35);
    const std::vector<std::pair<int, std::uint64_t>> want = {{1, 10}, {1, 20}, {1, 30}, {2, 35}, {1, 40}};
    EXPECT_EQ(next_timers(5, start), want);
    platform::kill_timer(window, 1);
    platform::kill_timer(window, 2);
}

// A wait in the style of the graphics window's delay: timer 1, dispatching
// until it fires. It returns without real waiting, after what was due.
TEST_F(WindowTest, WaitReturnsOnTheVirtualClockAfterDispatchingWhatWasDue) {
    Window* window = open_window();
    const std::uint64_t start = platform::window_clock_ms();
    platform::post_char(window, 'k');
    platform::set_timer(window, 2, 30);
    platform::set_timer(window, 1, 100);
    std::vector<std::string> seen;
    Message message;
    while (platform::get_message(message)) {
        platform::dispatch_message(message);
        const std::uint64_t at = platform::window_clock_ms() - start;
        if (message.kind == MessageKind::Char) seen.push_back("char at " + std::to_string(at));
        if (message.kind == MessageKind::Timer)
            seen.push_back("timer " + std::to_string(message.key) + " at " + std::to_string(at));
        if (message.kind == MessageKind::Timer && message.key == 1) {
            platform::kill_timer(window, 1);
            break;
        }
    }
    const std::vector<std::string> want = {"char at 0", "timer 2 at 30", "timer 2 at 60", "timer 2 at 90",
                                           "timer 1 at 100"};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(platform::window_clock_ms(), start + 100);
    platform::kill_timer(window, 2);
}

TEST_F(WindowTest, SleepAdvancesTheClockAndPollingTakesWhatBecameDue) {
    Window* window = open_window();
    const std::uint64_t start = platform::window_clock_ms();
    platform::window_sleep_ms(25);
    EXPECT_EQ(platform::window_clock_ms(), start + 25);

    platform::set_timer(window, 4, 10);
    platform::window_sleep_ms(35);  // three periods pass, the timer fires once
    Message message;
    ASSERT_TRUE(platform::peek_message(message));
    EXPECT_EQ(message.kind, MessageKind::Timer);
    EXPECT_EQ(message.key, 4);
    EXPECT_EQ(platform::window_clock_ms(), start + 60);
    // The next one is a period after it fired, not a missed one at once.
    const std::vector<std::pair<int, std::uint64_t>> want = {{4, 70}};
    EXPECT_EQ(next_timers(1, start), want);
    platform::kill_timer(window, 4);
}

// Polling never moves the virtual clock: a timer not yet due stays pending and
// the poll takes a key of the script instead.
TEST_F(WindowTest, PollingDoesNotAdvanceTheClock) {
    Window* window = open_window();
    std::istringstream script("q");
    std::streambuf* const saved = std::cin.rdbuf(script.rdbuf());
    const std::uint64_t start = platform::window_clock_ms();
    platform::set_timer(window, 1, 50);
    platform::window_sleep_ms(49);
    Message message;
    ASSERT_TRUE(platform::peek_message(message));
    EXPECT_EQ(message.kind, MessageKind::Char);
    EXPECT_EQ(message.key, 'q');
    EXPECT_FALSE(platform::peek_message(message));  // end of the poll round
    EXPECT_EQ(platform::window_clock_ms(), start + 49);
    platform::window_sleep_ms(1);
    ASSERT_TRUE(platform::peek_message(message));
    EXPECT_EQ(message.kind, MessageKind::Timer);
    std::cin.rdbuf(saved);
    platform::kill_timer(window, 1);
}
