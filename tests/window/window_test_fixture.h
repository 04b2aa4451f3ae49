// A fixture for in-process window tests: windows whose procedure records
// every message it gets, destroyed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/window/window.h"

namespace window_test {

class WindowTest : public ::testing::Test {
public:
    // What the recording procedure was given, oldest first.
    static std::vector<platform::Message>& received();

protected:
    // A window of the given client size with the recording procedure, not yet shown.
    platform::Window* make_window(int width = 32, int height = 24);
    // The same, shown and painted once, with `received()` cleared afterwards.
    platform::Window* open_window(int width = 32, int height = 24);
    // Reads and dispatches until the Quit posted here; the messages before it.
    std::vector<platform::Message> read_until_quit();

    void TearDown() override;

private:
    std::vector<platform::Window*> windows_;
};

}  // namespace window_test
