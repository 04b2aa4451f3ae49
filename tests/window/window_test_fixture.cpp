// The in-process window fixture.
#include "tests/window/window_test_fixture.h"

namespace window_test {

// One list shared by every window and every test, since the recording procedure is a free
// function; TearDown clears it so one test's messages never reach the next.
std::vector<platform::Message>& WindowTest::received() {
    static std::vector<platform::Message> messages;
    return messages;
}

namespace {

// Records first, then forwards to the default procedure, so a recorded window still behaves like
// an ordinary one.
long recording_proc(platform::Window* window, const platform::Message& message) {
    WindowTest::received().push_back(message);
    return platform::default_window_proc(window, message);
}

}  // namespace

platform::Window* WindowTest::make_window(int width, int height) {
    platform::WindowDesc desc;
    desc.title = "test";
    desc.width = width;
    desc.height = height;
    desc.proc = recording_proc;
    platform::Window* window = platform::create_window(desc);
    // Only windows that were created are tracked for TearDown to destroy; a null result still goes
    // back to the caller.
    if (window != nullptr) windows_.push_back(window);
    return window;
}

platform::Window* WindowTest::open_window(int width, int height) {
    platform::Window* window = make_window(width, height);
    platform::show_window(window);
    platform::update_window(window);
    // Cleared after showing and painting, so a test sees only the messages it causes.
    received().clear();
    return window;
}

std::vector<platform::Message> WindowTest::read_until_quit() {
    std::vector<platform::Message> messages;
    platform::post_quit_message(0);
    platform::Message message;
    while (platform::get_message(message)) {
        messages.push_back(message);
        platform::dispatch_message(message);
    }
    return messages;
}

void WindowTest::TearDown() {
    for (platform::Window* window : windows_) platform::destroy_window(window);  // dead ones are ignored
    windows_.clear();
    platform::Message message;
    // Drains whatever is still queued so the next test starts from an empty queue.
    while (platform::peek_message(message)) {
    }  // no window is left, so nothing is read from standard input
    received().clear();
}

}  // namespace window_test
