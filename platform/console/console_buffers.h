// The console's stream buffers on the standard streams, for the key reads.
//
// Layer: platform (console internals). Relies on the output and input buffers.
// Guarantees: the object file that defines these also puts the buffers in
// place before main (install_console_encoding, console.h), so every program
// whose code reaches them, through the key reads or the installer itself,
// has them installed; code that needs neither (the terminal queries, the
// listing writer) links without them.
#pragma once

#include "platform/console/fd_input.h"

namespace platform {

// std::cin's buffer as the console made it: the key reads read through it.
extern FdInputBuffer* console_input_buffer;
// Set while a key read takes bytes, so that the input buffer reads the
// terminal in raw mode then, and in line mode for std::cin's own reads.
extern bool console_reading_keys;

}  // namespace platform
