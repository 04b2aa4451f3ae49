// Console: output encoding, key reads and the "PAUSE" service.
//
// Layer: platform. Relies on termios.
// The programs write single code page 437 bytes; before main a stream buffer
// on std::cout and std::cerr turns them into UTF-8 (bytes below 128 pass
// unchanged, output stays buffered). Keys are read through std::cin's stream
// buffer, so console reads, key reads and the headless window's keys share one
// input script in order.
#pragma once

namespace platform {

// Makes sure the UTF-8 stream buffers are in place (idempotent; they are
// installed before main anyway by the object that defines this).
void install_console_encoding();

// 1 when a key is waiting, else 0; never blocks and never consumes.
int console_kbhit();
// The next key byte 0-255, blocking. On a terminal: raw mode without echo
// (restored at exit and on fatal signals), Enter 13, Backspace 8, UTF-8 input
// as its code page 437 byte, the escape sequences of Home, End, the arrows,
// Page Up/Down, Insert, Delete, keypad 5 and F1-F9 as the byte 0 followed by
// the scan code on the next call; Ctrl+D (byte 4) is the end of input, as at
// the start of a line read. From a pipe or file: bytes as they come, byte 10
// becoming 13. At the end of input: end_of_input_exit().
int console_getch();
// The end of the input script: the one-line notice on standard error, then
// std::exit(0), so that the exit handlers run as at a normal end.
[[noreturn]] void end_of_input_exit();
// The next byte of standard input through std::cin's buffer, untranslated
// but for byte 10 given as 13, or -1 at its end (Ctrl+D on a terminal
// included); for the headless window. When std::cin's own reads stopped
// inside a line right after a byte they took, the rest of that line is
// theirs: the byte comes from the next line.
int console_read_byte();

// Puts the terminal's first mode back now, for an end of the process that
// runs no exit handlers.
void restore_terminal();

// Whether standard output is a terminal (rather than a file or a pipe). Lives
// apart from the stream buffers: linked alone, it installs none.
bool output_is_terminal();

// Writes "Premere un tasto per continuare . . . ", waits for one key (returns
// at once at the end of input), ends the line.
void console_pause();

}  // namespace platform
