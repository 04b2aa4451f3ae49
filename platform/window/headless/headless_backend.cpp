// Headless window backend: a 1920 x 1080 screen without a display.
//
// Layer: platform/window backend. Timers and waits run on a virtual clock
// that starts at 0 and moves only when a wait needs it to, so a wait returns
// at once. Keys come from standard input, to the newest live window; a poll
// takes at most one key per round (a poll after the one that took a key finds
// nothing), so a loop that polls until empty takes one key and leaves the
// rest of the script to later reads. While a test has input given for later
// (window.h), the script is not read. Snapshots are saved when a window closes.
#include <algorithm>

#include "platform/window/headless/headless_backend.h"
#include "platform/window/headless/headless_events.h"
#include "platform/window/window_internal.h"

namespace platform::headless_backend {

namespace {

class HeadlessBackend : public Backend {
public:
    Point screen_size() const override { return {1920, 1080}; }
    std::uint64_t clock_ms() const override { return clock_; }
    void sleep_ms(unsigned ms) override { clock_ += ms; }

    bool open_window(Window&) override { return true; }
    void show_window(Window&) override {}
    void close_window(Window&) override { save_snapshots(); }
    Point window_position(const Window& window) const override { return window.position; }
    void window_drawn(Window&) override {}

    void poll_input() override {
        if (key_this_round_) {
            key_this_round_ = false;
            return;
        }
        if (later_input_pending()) return;
        if (Window* target = newest_window()) {
            read_script_key(target);
            key_this_round_ = true;
        }
    }

    bool wait_input(std::optional<std::uint64_t> deadline) override {
        if (deadline) {
            clock_ = std::max(clock_, *deadline);
            return true;
        }
        Window* target = newest_window();
        if (target == nullptr) return false;
        read_script_key(target);
        return true;
    }

private:
    std::uint64_t clock_ = 0;
    bool key_this_round_ = false;
};

}  // namespace

std::unique_ptr<Backend> start() { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform::headless_backend
