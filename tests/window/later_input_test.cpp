// Input given for a later time on the headless backend's virtual clock.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/window/window_test_fixture.h"

using platform::Message;
using platform::MessageKind;
using platform::Window;
using window_test::WindowTest;

namespace {

// Standard input replaced by a script for the time of a test.
class Script {
public:
    explicit Script(const std::string& text) : text_(text), saved_(std::cin.rdbuf(text_.rdbuf())) {}
    ~Script() { std::cin.rdbuf(saved_); }

private:
    std::istringstream text_;
    std::streambuf* saved_;
};

TEST_F(WindowTest, LaterInputArrivesAtItsTimeInOrderAndHoldsTheScriptBack) {
    Window* window = open_window();
    Script script("s");
    const std::uint64_t start = platform::window_clock_ms();
    platform::post_char_at(window, 'b', start + 300);
    platform::post_key_down_at(window, platform::Key::Up, start + 100);
    platform::post_mouse_at(window, platform::MouseKind::RightDown, 7, 9, start + 300);
    platform::post_char_at(window, 'c', start + 300);
    platform::set_timer(window, 1, 200);

    Message message;
    // Before the first is due a poll finds nothing, and the script is left alone.
    EXPECT_FALSE(platform::peek_message(message));
    EXPECT_FALSE(platform::peek_message(message));

    struct Atteso {
        MessageKind kind;
        int key;
        std::uint64_t ms;
    };
    const Atteso attesi[] = {
        {MessageKind::KeyDown, static_cast<int>(platform::Key::Up), 100},
        {MessageKind::Timer, 1, 200},
        {MessageKind::Char, 'b', 300},
        {MessageKind::Mouse, 0, 300},
        {MessageKind::Char, 'c', 300},
    };
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.ms);
        ASSERT_TRUE(platform::get_message(message));
        EXPECT_EQ(message.kind, a.kind);
        EXPECT_EQ(message.key, a.key);
        EXPECT_EQ(message.window, window);
        EXPECT_EQ(platform::window_clock_ms() - start, a.ms);
        if (a.kind == MessageKind::Timer) platform::kill_timer(window, 1);
        if (a.kind == MessageKind::Mouse) {
            EXPECT_EQ(message.mouse, platform::MouseKind::RightDown);
            EXPECT_EQ(message.x, 7);
            EXPECT_EQ(message.y, 9);
        }
    }
    // With none pending the script is read again.
    ASSERT_TRUE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Char);
    EXPECT_EQ(message.key, 's');
}

TEST_F(WindowTest, LaterInputForADestroyedWindowIsDropped) {
    Window* stays = open_window();
    Window* goes = open_window();
    platform::post_char_at(goes, 'x', platform::window_clock_ms() + 50);
    platform::destroy_window(goes);
    Script script("q");
    Message message;
    // Nothing holds the script back any more: the newest live window gets its key.
    ASSERT_TRUE(platform::peek_message(message));
    EXPECT_EQ(message.kind, MessageKind::Char);
    EXPECT_EQ(message.key, 'q');
    EXPECT_EQ(message.window, stays);
    // And the dropped key never comes: the next message is a timer past its time.
    platform::set_timer(stays, 1, 100);
    ASSERT_TRUE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Timer);
    platform::kill_timer(stays, 1);
}

}  // namespace
