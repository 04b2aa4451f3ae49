// The console's stream buffers, made and put on the standard streams before
// main (see console_buffers.h).
//
// Layer: platform (console internals). Relies on the code page output buffer,
// the input buffer, the terminal mode and the input wait.
// Guarantees: the buffers are made once and never destroyed; a standard
// output or error closed at the start keeps its number taken, so that writing
// to it fails instead of reaching a file opened later.
#include "platform/console/console_buffers.h"

#include "platform/console/console.h"
#include "platform/console/input_wait.h"
#include "platform/console/terminal.h"
#include "platform/console/utf8_output.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace platform {

FdInputBuffer* console_input_buffer = nullptr;
bool console_reading_keys = false;

namespace {

Utf8OutputBuffer* output_buffer = nullptr;
Utf8OutputBuffer* error_buffer = nullptr;

// Before every read of standard input: the terminal mode for the read, then
// the wait for input (the windows keep painting while the user types).
void apply_terminal_mode() {
    set_terminal_raw(console_reading_keys);
    wait_for_input(STDIN_FILENO);
}

void flush_console() {
    std::cout.flush();
    std::cerr.flush();
}

// Keeps the numbers of a closed standard output and error taken by a
// descriptor that refuses writes, so that no file opened later gets them and
// receives the program's output; writing then fails, as it should.
void hold_closed_output_descriptors() {
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF) {
            continue;
        }
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

// Puts the buffers on the standard streams before main.
struct ConsoleInstaller {
    ConsoleInstaller() { install_console_encoding(); }
} console_installer;

}  // namespace

void install_console_encoding() {
    static const bool created = [] {
        hold_closed_output_descriptors();
        // Never destroyed: the streams may be flushed by the last exit
        // handlers and by the library's own clean-up, after static destructors.
        output_buffer = new Utf8OutputBuffer(STDOUT_FILENO);
        error_buffer = new Utf8OutputBuffer(STDERR_FILENO);
        console_input_buffer = new FdInputBuffer(STDIN_FILENO, apply_terminal_mode);
        std::cin.rdbuf(console_input_buffer);
        std::atexit(flush_console);
        return true;
    }();
    (void)created;
    if (std::cout.rdbuf() != output_buffer) {
        std::cout.flush();
        std::cout.rdbuf(output_buffer);
    }
    if (std::cerr.rdbuf() != error_buffer) {
        std::cerr.flush();
        std::cerr.rdbuf(error_buffer);
    }
}

}  // namespace platform
