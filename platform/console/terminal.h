// The terminal mode of standard input while keys are read.
//
// Layer: platform (console internals). Relies on termios and signals.
// Guarantees: once raw mode has been set, the terminal's first mode is put
// back at exit and on every fatal signal (the signal then takes its default
// action, as if the process had never caught it).
#pragma once

namespace platform {

// True when standard input is a terminal (asked once).
bool input_is_terminal();
// Raw mode (no line editing, no echo, Enter as 13) for key reads, or the
// terminal's first mode for line reads. Does nothing when standard input is
// not a terminal or the mode is already the one asked for.
void set_terminal_raw(bool raw);
// The terminal's first mode again at once, if raw mode was ever set; safe in
// a signal handler.
void restore_first_terminal_mode();

}  // namespace platform
