// End-of-run handlers: one list, run by whichever of its registrations with
// std::atexit comes first at exit.
//
// Layer: platform/window. Relies on std::atexit.
#include "platform/window/end_of_run.h"

#include <cstdlib>
#include <vector>

#include "platform/window/window_internal.h"

namespace platform {

namespace {

// Never destroyed: read by exit handlers.
std::vector<void (*)()>& end_handlers() {
    static auto* const handlers = new std::vector<void (*)()>;
    return *handlers;
}

// Runs the handlers still pending, the newest first; a handler given meanwhile runs too.
void run_end_handlers() {
    std::vector<void (*)()>& handlers = end_handlers();
    while (!handlers.empty()) {
        void (*const handler)() = handlers.back();
        handlers.pop_back();
        handler();
    }
}

}  // namespace

void at_end_of_run(void (*handler)()) {
    end_handlers().push_back(handler);
    std::atexit(run_end_handlers);
}

void end_of_run_after_first_window() {
    static bool registered = false;
    if (registered || end_handlers().empty()) return;
    registered = true;
    std::atexit(run_end_handlers);
}

}  // namespace platform
