// The drawn message box on the headless backend, in process: what answers
// it, what does not, and that every window's messages are dispatched while
// it is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/font/font.h"
#include "platform/msgbox/box_layout.h"
#include "platform/msgbox/box_window.h"

using platform::Message;
using platform::MessageKind;
using platform::MouseKind;
using platform::Window;

namespace {

// The same text is opened in SetUp and laid out there, so the button rect computed by the test
// matches the box on screen.
const char* const caption = "Avviso";
const char* const text = "Testo del messaggio\nsu due righe";

// A window that, like the graphics window, queues the characters it gets.
class BoxTest : public ::testing::Test {
protected:
    // A function-local static, so the window procedure lambda in SetUp can reach it without
    // capturing anything.
    static std::vector<int>& typed() {
        static std::vector<int> bytes;
        return bytes;
    }

    // The graphics window records every Char message it receives before passing it to the default
    // procedure. The button rect comes from laying out the same text with the icon, the window
    // font and the screen size, so clicks aimed at its centre land on OK.
    void SetUp() override {
        typed().clear();
        platform::WindowDesc desc;
        desc.title = "grafica";
        desc.width = 64;
        desc.height = 48;
        desc.proc = [](Window* window, const Message& message) -> long {
            if (message.kind == MessageKind::Char) typed().push_back(message.key);
            return platform::default_window_proc(window, message);
        };
        graphics_ = platform::create_window(desc);
        ASSERT_NE(graphics_, nullptr);
        platform::show_window(graphics_);
        platform::update_window(graphics_);
        box_ = platform::open_box(caption, text, platform::BoxIcon::Exclamation);
        ASSERT_NE(box_, nullptr);
        button_ = platform::lay_out_box(text, true, platform::window_font(), platform::screen_size()).button;
    }

    // After both windows are gone, peek_message is repeated until it reports nothing. Leftover
    // messages, such as an unread 'y', are discarded so they cannot reach the next test.
    void TearDown() override {
        platform::destroy_window(box_);
        platform::destroy_window(graphics_);
        Message message;
        while (platform::peek_message(message)) {
        }
    }

    // Press and release land on the same point; OtherInputLeavesTheBoxUp shows that a press and
    // release split between OK and elsewhere does not answer the box.
    void click(int x, int y) {
        platform::post_mouse(box_, MouseKind::LeftDown, x, y);
        platform::post_mouse(box_, MouseKind::LeftUp, x, y);
    }
    // The button's centre, using integer division.
    int button_x() const { return (button_.left + button_.right) / 2; }
    int button_y() const { return (button_.top + button_.bottom) / 2; }

    Window* graphics_ = nullptr;
    Window* box_ = nullptr;
    platform::Rect button_;
};

}  // namespace

TEST_F(BoxTest, AnsweredByOkEnterSpaceEscapeAndItsCloseButton) {
    struct Case {
        const char* name;
        std::function<void()> answer;
    };
    const std::vector<Case> cases = {
        {"enter", [&] { platform::post_char(box_, 13); }},       {"space", [&] { platform::post_char(box_, ' '); }},
        {"escape", [&] { platform::post_char(box_, 27); }},      {"close button", [&] { platform::post_close(box_); }},
        {"click on OK", [&] { click(button_x(), button_y()); }},
    };
    // A previous case's answer closes the box, so each case reopens it first when it is no longer
    // alive.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typed().clear();
        if (!platform::window_alive(box_)) box_ = platform::open_box(caption, text, platform::BoxIcon::None);
        // The 'x' is queued before the answer and the 'y' after it. run_box must dispatch 'x' but
        // stop at the answer and leave 'y' queued.
        platform::post_char(graphics_, 'x');  // typed into the graphics window while the box is up
        c.answer();
        platform::post_char(graphics_, 'y');  // typed after the answer
        platform::run_box(box_);
        EXPECT_FALSE(platform::window_alive(box_));
        EXPECT_EQ(typed(), std::vector<int>{'x'}) << "the graphics window's key was dispatched during the box";

        // The quit message ends the get_message loop only after the still-queued 'y' has been
        // dispatched to the graphics window.
        platform::post_quit_message(0);
        Message message;
        while (platform::get_message(message)) platform::dispatch_message(message);
        EXPECT_EQ(typed(), (std::vector<int>{'x', 'y'})) << "what came after the answer waits for the caller";
    }
}

TEST_F(BoxTest, OtherInputLeavesTheBoxUp) {
    // Five pixels left of the button, beside OK on the same row.
    const int outside_x = button_.left - 5;
    struct Case {
        const char* name;
        std::function<void()> input;
    };
    const std::vector<Case> cases = {
        {"a letter", [&] { platform::post_char(box_, 'a'); }},
        {"an arrow key", [&] { platform::post_key_down(box_, platform::Key::Right); }},
        {"a click beside OK", [&] { click(outside_x, button_y()); }},
        {"pressed on OK, released beside it",
         [&] {
             platform::post_mouse(box_, MouseKind::LeftDown, button_x(), button_y());
             platform::post_mouse(box_, MouseKind::LeftUp, outside_x, button_y());
         }},
        {"pressed beside OK, released on it",
         [&] {
             platform::post_mouse(box_, MouseKind::LeftDown, outside_x, button_y());
             platform::post_mouse(box_, MouseKind::LeftUp, button_x(), button_y());
         }},
        {"a right click on OK",
         [&] {
             platform::post_mouse(box_, MouseKind::RightDown, button_x(), button_y());
             platform::post_mouse(box_, MouseKind::RightUp, button_x(), button_y());
         }},
    };
    // Each case ends with post_close so that run_box returns. typed() equal to {'m'} proves the
    // box was still up and still dispatching after the input.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        typed().clear();
        if (!platform::window_alive(box_)) box_ = platform::open_box(caption, text, platform::BoxIcon::None);
        c.input();
        platform::post_char(graphics_, 'm');  // reached only while the box is still up
        platform::post_close(box_);
        platform::run_box(box_);
        EXPECT_EQ(typed(), std::vector<int>{'m'});
    }
}

// The quit message is queued ahead of the Enter that answers the box. The 'q' must still reach the
// graphics window, and afterwards the next get_message must return false with a Quit message whose
// key carries the code 5.
TEST_F(BoxTest, AQuitMetWhileUpIsPostedAgainAfterwards) {
    platform::post_quit_message(5);
    platform::post_char(graphics_, 'q');
    platform::post_char(box_, 13);
    platform::run_box(box_);
    EXPECT_EQ(typed(), std::vector<int>{'q'});
    Message message;
    EXPECT_FALSE(platform::get_message(message));
    EXPECT_EQ(message.kind, MessageKind::Quit);
    EXPECT_EQ(message.key, 5);
}

TEST_F(BoxTest, WorksWhenTheOtherWindowIsGone) {
    // The graphics window is destroyed before the box runs; Escape must still close the box.
    platform::destroy_window(graphics_);
    platform::post_char(box_, 27);
    platform::run_box(box_);
    EXPECT_FALSE(platform::window_alive(box_));
}

TEST_F(BoxTest, IsDrawnWithItsTextIconAndButton) {
    // The box's bitmap must be exactly the layout's client size. Pixel (1,1) is taken as the face
    // colour, and each drawn region must hold at least one pixel of a different colour.
    const platform::Bitmap& pixels = platform::window_pixels(box_);
    const platform::BoxLayout layout =
        platform::lay_out_box(text, true, platform::window_font(), platform::screen_size());
    EXPECT_EQ(pixels.width(), layout.client.x);
    EXPECT_EQ(pixels.height(), layout.client.y);
    const platform::Color face = pixels.pixel(1, 1);
    EXPECT_NE(face, 0u) << "the box has a face colour";

    auto has_other_than_face = [&](const platform::Rect& r) {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (pixels.pixel(x, y) != face) return true;
        return false;
    };
    EXPECT_TRUE(has_other_than_face(layout.icon)) << "icon";
    EXPECT_TRUE(has_other_than_face(
        {layout.text.left, layout.text.top, layout.text.right, layout.text.top + layout.line_height}))
        << "first line";
    EXPECT_TRUE(has_other_than_face({layout.text.left, layout.text.top + layout.line_height, layout.text.right,
                                     layout.text.top + 2 * layout.line_height}))
        << "second line";
    EXPECT_TRUE(has_other_than_face(layout.button)) << "button";
    // The full-width strip from the top down to text.top must be face colour only.
    EXPECT_FALSE(has_other_than_face({0, 0, layout.client.x, layout.text.top})) << "margin above the text";
}

// On the headless screen of 1920 x 1080 the box stands at the screen's
// centre, not over the window it belongs to (an 800 x 600 window at the
// top-left corner, as the graphics window is, or one elsewhere).
TEST(BoxOwner, OpensCentredOnTheScreenWhereverTheNewestWindowIs) {
    struct Case {
        const char* name;
        int x, y, width, height;
    };
    const Case cases[] = {
        {"graphics window at the corner", 0, 0, 800, 600},
        {"window off the centre", 600, 400, 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WindowDesc desc;
        desc.x = c.x;
        desc.y = c.y;
        desc.width = c.width;
        desc.height = c.height;
        Window* graphics = platform::create_window(desc);
        ASSERT_NE(graphics, nullptr);
        Window* box = platform::open_box(caption, text, platform::BoxIcon::None);
        ASSERT_NE(box, nullptr);
        const platform::Point size = platform::client_size(box);
        const platform::Point at = platform::window_position(box);
        // Integer division gives the same round-down that place_box applies to odd spare pixels.
        EXPECT_EQ(at.x, (1920 - size.x) / 2);
        EXPECT_EQ(at.y, (1080 - size.y) / 2);
        platform::destroy_window(box);
        platform::destroy_window(graphics);
    }
}
