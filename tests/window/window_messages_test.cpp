// Windows and their messages on the headless backend, in process: life
// cycle, injected messages, size changes, closing, and the end of reading.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clock/errors.h"
#include "tests/window/window_test_fixture.h"

using platform::Key;
using platform::Message;
using platform::MessageKind;
using platform::MouseKind;
using platform::Window;
using window_test::WindowTest;

namespace {

// Turns every compared field except window into one string, so a mismatch prints all of them
// together.
std::string describe(const Message& m) {
    return "kind " + std::to_string(static_cast<int>(m.kind)) + " key " + std::to_string(m.key) + " mouse " +
           std::to_string(static_cast<int>(m.mouse)) + " at " + std::to_string(m.x) + "," + std::to_string(m.y);
}

// Fields not given default to 0 and MouseKind::Move, and describe compares them too, so an
// expectation must spell out every value that differs from these.
Message expected(Window* window, MessageKind kind, int key = 0, int x = 0, int y = 0,
                 MouseKind mouse = MouseKind::Move) {
    Message m;
    m.window = window;
    m.kind = kind;
    m.key = key;
    m.mouse = mouse;
    m.x = x;
    m.y = y;
    return m;
}

// The size check is an ASSERT, so it stops the function before indexing past the shorter list; the
// pairs are then compared one by one and failures are tagged with their index.
void expect_messages(const std::vector<Message>& got, const std::vector<Message>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("message " + std::to_string(i));
        EXPECT_EQ(got[i].window, want[i].window);
        EXPECT_EQ(describe(got[i]), describe(want[i]));
    }
}

}  // namespace

// Each bad size must give nullptr and set the error. Resetting the error to error_none first
// proves that this call set it. The limit is 16384: one more on either axis fails, as does any
// negative value.
TEST_F(WindowTest, CreateRejectsNegativeAndOversizedClients) {
    const std::vector<std::pair<int, int>> bad = {{-1, 10}, {10, -1}, {16385, 1}, {1, 16385}};
    for (const auto& [width, height] : bad) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        platform::set_last_error(platform::error_none);
        EXPECT_EQ(make_window(width, height), nullptr);
        EXPECT_EQ(platform::last_error(), platform::error_invalid_window_size);
    }
}

TEST_F(WindowTest, ClientIsExactlyTheSizeAskedAndBlack) {
    // Zero, a small size and the largest allowed extent on each axis must all be accepted.
    const std::vector<std::pair<int, int>> sizes = {{0, 0}, {7, 5}, {16384, 1}, {1, 16384}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Window* window = make_window(width, height);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(platform::client_size(window).x, width);
        EXPECT_EQ(platform::client_size(window).y, height);
        const platform::Bitmap& client = platform::window_pixels(window);
        // The window's surface draws into the very bitmap that window_pixels returns.
        EXPECT_EQ(platform::window_surface(window).bitmap(), &client);
        bool black = true;
        for (int y = 0; y < client.height(); ++y)
            for (int x = 0; x < client.width(); ++x) black = black && client.pixel(x, y) == 0;
        EXPECT_TRUE(black);
        platform::destroy_window(window);
    }
}

TEST_F(WindowTest, ScreenIsFullHd) {
    EXPECT_EQ(platform::screen_size().x, 1920);
    EXPECT_EQ(platform::screen_size().y, 1080);
    EXPECT_TRUE(platform::headless());
}

TEST_F(WindowTest, ShowSendsSizeAndUpdatePaintsOnlyAnInvalidWindow) {
    Window* window = make_window(7, 5);
    platform::show_window(window);
    expect_messages(received(), {expected(window, MessageKind::Size, 0, 7, 5)});
    received().clear();

    platform::update_window(window);
    platform::update_window(window);  // the first Paint validated it
    expect_messages(received(), {expected(window, MessageKind::Paint)});
    received().clear();

    // Invalidate then update paints once. Validating cancels a pending paint, so the later
    // invalidate, validate, update sequence paints nothing and only one Paint appears.
    platform::invalidate_window(window);
    platform::update_window(window);
    platform::validate_window(window);
    platform::invalidate_window(window);
    platform::validate_window(window);
    platform::update_window(window);
    expect_messages(received(), {expected(window, MessageKind::Paint)});
}

TEST_F(WindowTest, InjectedMessagesArriveInOrderWithTheirValues) {
    Window* window = open_window();
    Window* other = open_window();
    struct Case {
        std::function<void()> post;
        Message want;
    };
    const std::vector<Case> cases = {
        {[&] { platform::post_char(window, 'a'); }, expected(window, MessageKind::Char, 'a')},
        {[&] { platform::post_key_down(window, Key::Up); }, expected(window, MessageKind::KeyDown, int(Key::Up))},
        {[&] { platform::post_char(other, 0xE9); }, expected(other, MessageKind::Char, 0xE9)},
        {[&] { platform::post_key_down(window, Key::F12); }, expected(window, MessageKind::KeyDown, int(Key::F12))},
        {[&] { platform::post_mouse(window, MouseKind::LeftDown, 3, 4); },
         expected(window, MessageKind::Mouse, 0, 3, 4, MouseKind::LeftDown)},
        {[&] { platform::post_mouse(window, MouseKind::Wheel, 31, 23); },
         expected(window, MessageKind::Mouse, 0, 31, 23, MouseKind::Wheel)},
        {[&] { platform::post_char(window, 13); }, expected(window, MessageKind::Char, 13)},
        {[&] { platform::post_size(other, 32, 24); }, expected(other, MessageKind::Size, 0, 32, 24)},
    };
    // Every post happens before any read, so the order checked is queue order across both windows.
    std::vector<Message> want;
    for (const Case& c : cases) {
        c.post();
        want.push_back(c.want);
    }
    const std::vector<Message> got = read_until_quit();
    expect_messages(got, want);
    // What reached the procedure must match the posting order as well.
    expect_messages(received(), want);
}

// get_message returns false for Quit yet still fills in the message: the code travels in key and
// no window is set.
TEST_F(WindowTest, QuitCarriesItsCodeAndEndsGetMessage) {
    platform::post_quit_message(42);
    Message message;
    EXPECT_FALSE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Quit);
    EXPECT_EQ(message.key, 42);
    EXPECT_EQ(message.window, nullptr);
}

// With no window, queued message or timer, get_message returns at once with Quit and peek_message
// finds nothing.
TEST_F(WindowTest, GetMessageWithNothingThatCanArriveReturnsFalse) {
    Message message;
    EXPECT_FALSE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Quit);
    EXPECT_FALSE(platform::peek_message(message));
}

// post_size resizes the client when it is posted. Existing pixels keep their coordinates and the
// grown area is 0, so (1,1) keeps 0x123456 and (5,4) is 0.
TEST_F(WindowTest, SizeChangeResizesTheClientBeforeTheMessageIsRead) {
    Window* window = open_window(4, 3);
    platform::window_surface(window).bitmap()->set_pixel(1, 1, 0x123456);
    platform::post_size(window, 6, 5);
    EXPECT_EQ(platform::client_size(window).x, 6);
    EXPECT_EQ(platform::client_size(window).y, 5);
    const platform::Bitmap& client = platform::window_pixels(window);
    EXPECT_EQ(client.pixel(1, 1), 0x123456u);
    EXPECT_EQ(client.pixel(5, 4), 0u);

    // The grown area needs painting: Paint follows the Sizes.
    platform::post_size(window, 2, 2);
    // Shrinking to 2 by 2 still keeps (1,1), checked at the end.
    platform::post_quit_message(0);
    Message message;
    std::vector<Message> got;
    while (platform::get_message(message)) got.push_back(message);
    expect_messages(got, {expected(window, MessageKind::Size, 0, 6, 5), expected(window, MessageKind::Size, 0, 2, 2)});
    // After Quit has ended the loop, a Paint for the resized window is still waiting in the queue.
    ASSERT_TRUE(platform::peek_message(message));
    EXPECT_EQ(message.kind, MessageKind::Paint);
    EXPECT_EQ(message.window, window);
    EXPECT_EQ(platform::window_pixels(window).pixel(1, 1), 0x123456u);
}

// Unlike create_window, which rejects out-of-range sizes, post_size clamps them: -5 becomes 0 and
// 20000 becomes 16384.
TEST_F(WindowTest, SizeChangeIsClampedToTheLimits) {
    Window* window = open_window(4, 3);
    platform::post_size(window, -5, 20000);
    EXPECT_EQ(platform::client_size(window).x, 0);
    EXPECT_EQ(platform::client_size(window).y, 16384);
}

TEST_F(WindowTest, CloseRequestDestroysTheWindowThroughTheDefaultProcedure) {
    Window* window = open_window();
    Window* other = open_window();
    platform::set_timer(window, 1, 10);
    platform::post_close(window);
    platform::post_char(window, 'x');  // queued for a window that will be gone

    Message message;
    // Close comes first. Dispatching it lets the default procedure destroy the window, which sends
    // Destroy to the procedure.
    ASSERT_TRUE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Close);
    platform::dispatch_message(message);
    EXPECT_FALSE(platform::window_alive(window));
    EXPECT_TRUE(platform::window_alive(other));
    expect_messages(received(), {expected(window, MessageKind::Close), expected(window, MessageKind::Destroy)});

    // Its queued key and its timer went with it; messages to it are ignored.
    platform::post_char(window, 'y');
    platform::post_close(window);
    // A message dispatched to a dead window is ignored and returns 0.
    EXPECT_EQ(platform::dispatch_message(expected(window, MessageKind::Char, 'z')), 0);
    platform::destroy_window(other);
    // Both windows are gone and the 'x', the 'y', the later Close and the timer were all dropped,
    // so nothing can arrive and get_message yields Quit.
    EXPECT_FALSE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Quit);
}

TEST_F(WindowTest, DestroySendsDestroyOnceEvenWhenCalledAgainFromIt) {
    // These are statics because the procedure is a captureless lambda used as a function pointer;
    // destroys is reset because statics outlive a single run of the test.
    static Window* self = nullptr;
    static int destroys = 0;
    destroys = 0;
    platform::WindowDesc desc;
    desc.width = 4;
    desc.height = 4;
    desc.proc = [](Window* window, const Message& message) -> long {
        if (message.kind == MessageKind::Destroy) {
            ++destroys;
            // Calling destroy_window from the window's own Destroy handler must not send Destroy a
            // second time.
            platform::destroy_window(window);
            platform::post_quit_message(3);
        }
        return 0;
    };
    self = platform::create_window(desc);
    ASSERT_NE(self, nullptr);
    platform::destroy_window(self);
    EXPECT_EQ(destroys, 1);
    EXPECT_FALSE(platform::window_alive(self));
    Message message;
    EXPECT_FALSE(platform::get_message(message));
    EXPECT_EQ(message.key, 3);  // what the procedure posted while being destroyed survives
}

// Without desc.proc, the default procedure handles the update and the Close, and the Close
// destroys the window.
TEST_F(WindowTest, WindowWithoutAProcedureUsesTheDefaultOne) {
    platform::WindowDesc desc;
    desc.width = 4;
    desc.height = 4;
    Window* window = platform::create_window(desc);
    ASSERT_NE(window, nullptr);
    platform::update_window(window);
    platform::post_close(window);
    Message message;
    ASSERT_TRUE(platform::get_message(message));
    platform::dispatch_message(message);
    EXPECT_FALSE(platform::window_alive(window));
}
