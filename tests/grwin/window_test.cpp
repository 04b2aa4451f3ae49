// The window's life cycle, its title, the waits, closing by hand, the mouse
// slots and the error report of a failed open.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"
#include "platform/clock/errors.h"

namespace {

using namespace grwin_test;

// ---- Title -------------------------------------------------------------------

std::tm day_of_month(int mday) {
    // Only the day of the month varies; weekday, month, hour and minute are fixed so each expected
    // title can be spelled out in full.
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 1;  // February
    t.tm_mday = mday;
    t.tm_wday = 2;  // Tuesday
    t.tm_hour = 16;
    t.tm_min = 7;
    return t;
}

TEST(Title, FromTheSixthEndsWithTheDate) {
    // The date part is weekday, month, day padded to two characters, then hours and minutes, as in
    // "Tue Feb  6 16:07" for day 6.
    EXPECT_EQ(grwin::window_title(day_of_month(6)), "Win Velta - Turtle - rel.2.0  -    Tue Feb  6 16:07");
    EXPECT_EQ(grwin::window_title(day_of_month(24)), "Win Velta - Turtle - rel.2.0  -    Tue Feb 24 16:07");
}

TEST(Title, OnTheFirstFiveDaysEndsWithAFixedText) {
    const std::string head = "Win Velta - Turtle - rel.2.0  -    ";
    // For days 1 to 5 the title is the fixed head plus 15 characters that are the same on every
    // one of these days.
    for (int day = 1; day <= 5; ++day) {
        const std::string title = grwin::window_title(day_of_month(day));
        ASSERT_EQ(title.size(), head.size() + 15) << title;
        EXPECT_EQ(title.substr(0, head.size()), head);
        EXPECT_EQ(title, grwin::window_title(day_of_month(1)));
    }
}

// ---- Opening and closing ----------------------------------------------------------

TEST(Open, AFailedOpenIsReportedUntilTheNextOpen) {
    initwindow(-1, -1);  // a size no window can have
    EXPECT_EQ(grwin::hWnd, nullptr);
    // The failure code stays readable: a second graphresult returns the same code, and
    // grapherrormsg gives the platform's text for it.
    const int code = graphresult();
    EXPECT_NE(code, 0);
    EXPECT_EQ(graphresult(), code) << "reading the result must not reset it";
    EXPECT_STREQ(grapherrormsg(code), platform::error_text(code).c_str());
    // Drawing without a window has no effect and does not fail.
    line(0, 0, 10, 10);
    bar(0, 0, 10, 10);
    outtextxy(0, 0, "x");
    // getpixel answers -1 when no window is open.
    EXPECT_EQ(getpixel(1, 1), -1);

    // A successful open resets the stored result to 0.
    initwindow(100, 80);
    EXPECT_EQ(graphresult(), 0);
    EXPECT_NE(grwin::hWnd, nullptr);
    closegraph();
}

TEST(Open, ErrorMessageKeepsItsBufferWithoutATextAndEndsWithNul) {
    const std::string known = platform::error_text(platform::error_invalid_window_size);
    ASSERT_FALSE(known.empty());
    // grapherrormsg fills and returns one buffer; a number with no text returns the same pointer
    // with the previous message still in it, which stays under 256 characters and ends with a NUL.
    char* buffer = grapherrormsg(platform::error_invalid_window_size);
    EXPECT_EQ(std::string(buffer), known);
    EXPECT_EQ(grapherrormsg(-12345), buffer);
    EXPECT_EQ(std::string(buffer), known) << "a number without text keeps the old content";
    EXPECT_LT(std::strlen(buffer), 256u);
}

TEST(Close, WithoutAWindowReturnsAtOnce) {
    // Called twice with no window, each call returns without effect.
    closegraph();
    closegraph();
    EXPECT_EQ(grwin::hWnd, nullptr);
}

TEST(Close, ReleasesSurfacesAndPagesAndAllowsANewWindow) {
    initwindow(120, 90);
    setcolor(0x0000FF);
    line(0, 5, 20, 5);  // the pen of this colour is now the selected one
    setactivepage(2);
    closegraph();
    EXPECT_EQ(grwin::hWnd, nullptr);
    // All four pages lose their surface and bitmap, including the page 2 made active before
    // closing.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(grwin::hdc[i], nullptr);
        EXPECT_EQ(grwin::hBitmap[i], nullptr);
    }
    initwindow(140, 100);
    // Colour and active page are reset on the next open, and getmaxx is the new width less one.
    EXPECT_EQ(getcolor(), default_color) << "a new window starts from the defaults";
    EXPECT_EQ(getactivepage(), 0);
    EXPECT_EQ(getmaxx(), 139);
    // The pens cached for the old surfaces are selected again on the new ones.
    setcolor(0x0000FF);
    line(0, 5, 20, 5);
    EXPECT_EQ(window_pixel(10, 5), 0x0000FF);
    closegraph();
}

TEST_F(GrwinTest, SizeMessagesSetTheDrawingArea) {
    platform::post_size(grwin::hWnd, 0, 0);  // minimised
    pump();
    // Each axis's maximum is the reported size less one, so a zero size gives -1.
    EXPECT_EQ(getmaxx(), -1);
    EXPECT_EQ(getmaxy(), -1);
    platform::post_size(grwin::hWnd, window_w, window_h);
    pump();
    EXPECT_EQ(getmaxx(), window_w - 1);
    EXPECT_EQ(getmaxy(), window_h - 1);
}

TEST_F(GrwinTest, KbhitCarriesOutPendingMessagesAndFindsTheKey) {
    ConsoleInput typed("s");                       // the headless window's next typed key
    grwin::hBitmap[0]->set_pixel(7, 7, 0x445566);  // only in the back buffer
    ASSERT_NE(window_pixel(7, 7), 0x445566);
    // A repaint and a key are both pending; GR_kbhit must dispatch them before answering, so
    // afterwards the window shows the back buffer's pixel.
    platform::invalidate_window(grwin::hWnd);
    platform::post_char(grwin::hWnd, 'r');
    EXPECT_EQ(GR_kbhit(), 1);
    EXPECT_EQ(window_pixel(7, 7), 0x445566) << "the pending repaint was not carried out";
    // The key posted to the window comes first, then the console's.
    EXPECT_EQ(GR_getch(), 'r');
    EXPECT_EQ(GR_getch(), 's');
}

TEST_F(GrwinTest, GetchWaitsForTheNextTypedKey) {
    // The literal is split so that 'a' is not read into the \x48 escape, and the length 3 is given
    // because the leading NUL would otherwise end the string.
    ConsoleInput typed(
        std::string("\x00\x48"
                    "a",
                    3));  // Up, then a
    // A key sent as two bytes comes back one byte per call, first 0, then 72.
    EXPECT_EQ(GR_getch(), 0);
    EXPECT_EQ(GR_getch(), 72);
    EXPECT_EQ(GR_getch(), 'a');
}

// ---- Closing by hand -------------------------------------------------------------

TEST_F(GrwinTest, ClosingDuringGetchSwitchesToTheConsole) {
    ConsoleInput console("k");
    // The close message is pending when GR_getch starts; handling it drops the window, and the key
    // then comes from the console.
    platform::post_close(grwin::hWnd);
    EXPECT_EQ(GR_getch(), 'k');
    EXPECT_EQ(grwin::hWnd, nullptr);
    // From then on drawing has no effect.
    line(0, 0, 10, 10);
    EXPECT_EQ(getpixel(1, 1), -1);
}

TEST_F(GrwinTest, ClosingDuringDelayStillWaitsAndReturns) {
    const std::uint64_t start = platform::window_clock_ms();
    platform::post_close(grwin::hWnd);
    // The delay lasts its full 300 ms on the window clock even though the window closes while it
    // runs.
    GR_delay(300);
    EXPECT_EQ(grwin::hWnd, nullptr);
    EXPECT_GE(platform::window_clock_ms() - start, 300u);
}

TEST(Delay, WithoutAWindowWaitsOnTheClock) {
    ASSERT_EQ(grwin::hWnd, nullptr);
    const std::uint64_t start = platform::window_clock_ms();
    // With no window the wait is measured on the same clock.
    GR_delay(250);
    EXPECT_GE(platform::window_clock_ms() - start, 250u);
}

TEST_F(GrwinTest, DelayQueuesTheKeysTypedMeanwhile) {
    const std::uint64_t start = platform::window_clock_ms();
    // A key arriving during the delay is kept in kbd_queue rather than lost, and the delay ends by
    // setting timeout_expired.
    platform::post_char(grwin::hWnd, 'q');
    GR_delay(120);
    EXPECT_GE(platform::window_clock_ms() - start, 120u);
    EXPECT_EQ(grwin::timeout_expired, 1);
    ASSERT_FALSE(grwin::kbd_queue.empty());
    EXPECT_EQ(GR_getch(), 'q');
}

TEST(Keys, WithoutAWindowComeFromTheConsole) {
    ASSERT_EQ(grwin::hWnd, nullptr);
    ConsoleInput input("z");
    // With no window, GR_kbhit and GR_getch read the console input.
    EXPECT_EQ(GR_kbhit(), 1);
    EXPECT_EQ(GR_getch(), 'z');
}

// ---- Mouse ---------------------------------------------------------------------

int handled_x = 0, handled_y = 0, handled_calls = 0;
// Records the last position passed and counts calls, so tests can see whether and how often a
// slot's handler ran; tests reset handled_calls before relying on it.
void record_handler(int x, int y) {
    handled_x = x;
    handled_y = y;
    ++handled_calls;
}

// One mouse kind paired with the number the slot functions use for it.
struct MouseCase {
    const char* name;
    platform::MouseKind kind;
    unsigned number;
};

class MouseSlots : public GrwinTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseSlots, KeepTheLastPositionUntilTaken) {
    const MouseCase& c = GetParam();
    int x = 0, y = 0;
    // An empty slot writes -1 to both coordinates.
    getmouseclick(c.number, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);

    // Two messages of the same kind: the slot keeps only the later position, 31, 42, and mousex
    // and mousey follow it too.
    platform::post_mouse(grwin::hWnd, c.kind, 10, 20);
    platform::post_mouse(grwin::hWnd, c.kind, 31, 42);
    pump();
    EXPECT_TRUE(ismouseclick(c.number));
    EXPECT_EQ(mousex(), 31);
    EXPECT_EQ(mousey(), 42);
    // A look leaves the message ready for the take.
    EXPECT_TRUE(GR_peekmouseclick(c.number, x, y));
    EXPECT_EQ(x, 31);
    EXPECT_EQ(y, 42);
    EXPECT_TRUE(ismouseclick(c.number));
    // Taking the click empties the slot; a second take and a look then both give -1, -1, and the
    // look returns false.
    getmouseclick(c.number, x, y);
    EXPECT_EQ(x, 31);
    EXPECT_EQ(y, 42);
    EXPECT_FALSE(ismouseclick(c.number));
    getmouseclick(c.number, x, y);
    EXPECT_EQ(x, -1) << "a second take gives nothing";
    EXPECT_EQ(y, -1);
    x = y = 0;
    EXPECT_FALSE(GR_peekmouseclick(c.number, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);

    // clearmouseclick empties a slot that holds a click without reading it.
    platform::post_mouse(grwin::hWnd, c.kind, 1, 2);
    pump();
    clearmouseclick(c.number);
    EXPECT_FALSE(ismouseclick(c.number));
}

using platform::MouseKind;
// Numbers run upward from 0x200, one per kind in order, and the lambda names each test after its
// kind.
INSTANTIATE_TEST_SUITE_P(Kinds, MouseSlots,
                         ::testing::Values(MouseCase{"Move", MouseKind::Move, 0x200},
                                           MouseCase{"LeftDown", MouseKind::LeftDown, 0x201},
                                           MouseCase{"RightUp", MouseKind::RightUp, 0x205},
                                           MouseCase{"MiddleDouble", MouseKind::MiddleDouble, 0x209},
                                           MouseCase{"Wheel", MouseKind::Wheel, 0x20A}),
                         [](const ::testing::TestParamInfo<MouseCase>& info) { return std::string(info.param.name); });

TEST_F(GrwinTest, MouseSlotsAreSeparateAndHandlersCalled) {
    handled_calls = 0;
    // The handler is tied to 0x201, so only the LeftDown message calls it; the Move that follows
    // only updates mousex and mousey.
    registermousehandler(0x201, record_handler);
    platform::post_mouse(grwin::hWnd, MouseKind::LeftDown, 15, 25);
    platform::post_mouse(grwin::hWnd, MouseKind::Move, 16, 26);
    pump();
    EXPECT_EQ(handled_calls, 1);
    EXPECT_EQ(handled_x, 15);
    EXPECT_EQ(handled_y, 25);
    // Another kind's slot stays empty.
    EXPECT_FALSE(ismouseclick(0x204));
    int x = 0, y = 0;
    getmouseclick(0x201, x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 25);
    EXPECT_EQ(mousex(), 16);

    // A new window resets the slots but keeps the handler.
    platform::post_mouse(grwin::hWnd, MouseKind::LeftDown, 5, 5);
    pump();
    // Reopening empties every slot, but the registered handler outlives the window: the click at
    // 5, 5 before closing and the one at 7, 8 after it bring the count to 3.
    closegraph();
    initwindow(window_w, window_h);
    EXPECT_FALSE(ismouseclick(0x201));
    platform::post_mouse(grwin::hWnd, MouseKind::LeftDown, 7, 8);
    pump();
    EXPECT_EQ(handled_calls, 3);
    // Cleared here because registration survives closegraph and would otherwise fire in later
    // tests.
    registermousehandler(0x201, nullptr);
}

// Numbers outside the eleven kinds reach no slot: registering, taking or
// clearing them leaves every real slot and handler as it was.
TEST_F(GrwinTest, OtherMouseKindsAreIgnored) {
    constexpr int kinds = platform::mouse_kind_count;
    // Every real slot first gets a click at k, 100 + k, so the later loop can tell whether any was
    // touched.
    for (int k = 0; k < kinds; ++k) platform::post_mouse(grwin::hWnd, static_cast<MouseKind>(k), k, 100 + k);
    pump();
    handled_calls = 0;
    // 0x1FF and 0x20B sit just outside the range, 0 and 0xFFFFFFFF at its extremes, and 0x200 +
    // 0x10000 matches a real number in its low bits only, so the whole value must be compared.
    for (unsigned other : {0x20Bu, 0x1FFu, 0u, 0x200u + 0x10000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(other);
        registermousehandler(other, record_handler);
        EXPECT_FALSE(ismouseclick(other));
        int x = 0, y = 0;
        getmouseclick(other, x, y);
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
        clearmouseclick(other);
    }
    for (int k = 0; k < kinds; ++k) {
        SCOPED_TRACE(k);
        int x = 0, y = 0;
        getmouseclick(0x200 + k, x, y);
        EXPECT_EQ(x, k) << "the real slot kept its click";
        EXPECT_EQ(y, 100 + k);
        // A fresh message of every kind after handlers were registered for the other numbers; none
        // of them may call one.
        platform::post_mouse(grwin::hWnd, static_cast<MouseKind>(k), 1, 2);
    }
    pump();
    EXPECT_EQ(handled_calls, 0) << "no real kind calls a handler registered for another number";
}

}  // namespace
