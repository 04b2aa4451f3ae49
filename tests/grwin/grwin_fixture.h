// Test helpers for grwin: a fixture that opens a small window on the headless
// backend and closes it again, and readers of window and page pixels.
#pragma once

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "graphics/grwin.h"
#include "graphics/grwin_module.h"
#include "platform/window/window.h"

namespace grwin_test {

constexpr int window_w = 200;
constexpr int window_h = 150;
constexpr int default_bk = 0x326400;
constexpr int default_color = 0xFFFF00;

// Puts a text on standard input, which the console and the headless window
// read their keys from, until destroyed.
class ConsoleInput {
public:
    explicit ConsoleInput(const std::string& text) : buffer_(text), old_(std::cin.rdbuf(&buffer_)) {}
    ~ConsoleInput() { std::cin.rdbuf(old_); }
    ConsoleInput(const ConsoleInput&) = delete;
    ConsoleInput& operator=(const ConsoleInput&) = delete;
    std::streamsize unread() { return buffer_.in_avail(); }

private:
    std::stringbuf buffer_;
    std::streambuf* old_;
};

// Opens a 200 x 150 window for each test and closes it afterwards; the key
// queue starts empty. Standard input holds a guard text that no test may
// read: a read there is a wait the test did not mean.
class GrwinTest : public ::testing::Test {
protected:
    static constexpr int guard_size = 1000;

    void SetUp() override {
        grwin::kbd_queue.get_pos = grwin::kbd_queue.put_pos = 0;
        initwindow(window_w, window_h);
        ASSERT_NE(grwin::hWnd, nullptr) << "the window did not open";
    }
    void TearDown() override {
        closegraph();
        EXPECT_EQ(guard_.unread(), guard_size) << "the test read standard input unexpectedly";
    }

private:
    ConsoleInput guard_{std::string(guard_size, '\x7F')};
};

// A pixel of the window as it is shown (client coordinates).
inline int window_pixel(int x, int y) { return static_cast<int>(platform::window_pixels(grwin::hWnd).pixel(x, y)); }

// A pixel of a page bitmap (page coordinates).
inline int page_pixel(int page, int x, int y) { return static_cast<int>(grwin::hBitmap[page]->pixel(x, y)); }

// Runs the pending messages of the window (sizes, keys, mouse, repaints)
// without reading standard input: a short wait on the window timer.
inline void pump() { GR_delay(1); }

}  // namespace grwin_test
