// The wait before a read of standard input.
//
// Layer: platform (console internals). Relies on nothing: the hook is set by
// whoever must keep working while the console waits (the display backend).
#include "platform/console/input_wait.h"

namespace platform {

namespace {

InputWait input_wait = nullptr;

}  // namespace

void set_input_wait(InputWait wait) { input_wait = wait; }

void wait_for_input(int fd) {
    if (input_wait != nullptr) input_wait(fd);
}

}  // namespace platform
