// Headless input: keys read from standard input as window messages.
//
// Layer: platform/window headless backend, internal.
#pragma once

#include "platform/window/window.h"

namespace platform::headless_backend {

// The key of a PC keyboard scan code (the byte after a 0); Key::Other when not listed.
Key key_of_scan_code(int scan_code);
// Reads one key from standard input and posts it to `window`: the byte 0 and
// a scan code as KeyDown, any other byte as Char (10 becoming 13). At the end
// of input: a one-line notice on standard error, then std::exit(0).
void read_script_key(Window* window);

}  // namespace platform::headless_backend
