// End-of-run handlers: exit handlers that come before the exit-time teardown
// of the libraries the display backend loads.
//
// Layer: platform/window. Relies on std::atexit.
// Exit handlers and static destructors run in the reverse order of their
// registration, so a handler registered early in the run (the end-of-run
// report, registered before main) would otherwise run after the teardown of
// every library loaded later, such as the display's own. A handler given here
// is registered with std::atexit at once, and again once the first window has
// been shown (by then the display backend has loaded what it needs), so it
// runs before what those libraries registered on their way in. Each handler
// runs once, the newest first, as with std::atexit.
#pragma once

namespace platform {

// Runs `handler` when the process ends through exit or a return from main.
void at_end_of_run(void (*handler)());

}  // namespace platform
