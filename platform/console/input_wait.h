// The wait before a read of standard input: a hook for the window layer.
//
// Layer: platform (console). Relies on nothing.
// A read of standard input that finds nothing buffered may block for as long
// as the user takes to type. Before each such read the console calls the wait
// set here, which returns once the descriptor can be read; the display's
// window backend sets one that keeps its windows painted meanwhile. With none
// set, the read simply blocks.
#pragma once

namespace platform {

// Waits until `fd` can be read without blocking (or has ended).
using InputWait = void (*)(int fd);

// Sets the wait (nullptr: none).
void set_input_wait(InputWait wait);
// Runs the wait set, if any, for `fd`.
void wait_for_input(int fd);

}  // namespace platform
