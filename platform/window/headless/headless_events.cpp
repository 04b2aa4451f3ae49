// Headless input: the key script on standard input, read through the same
// stream buffer as the console so that window keys and console reads stay in
// one order.
//
// Layer: platform/window headless backend. Relies on platform/console.
#include <cstdlib>
#include <iostream>

#include "platform/console/console.h"
#include "platform/window/headless/headless_events.h"

namespace platform::headless_backend {

namespace {

struct ScanCode {
    int code;
    Key key;
};

constexpr ScanCode scan_codes[] = {
    {71, Key::Home}, {72, Key::Up},   {73, Key::PageUp},   {75, Key::Left},   {76, Key::Clear},  {77, Key::Right},
    {79, Key::End},  {80, Key::Down}, {81, Key::PageDown}, {82, Key::Insert}, {83, Key::Delete}, {59, Key::F1},
    {60, Key::F2},   {61, Key::F3},   {62, Key::F4},       {63, Key::F5},     {64, Key::F6},     {65, Key::F7},
    {66, Key::F8},   {67, Key::F9},   {68, Key::F10},      {133, Key::F11},   {134, Key::F12},
};

int next_byte() {
    const int byte = console_read_byte();
    if (byte < 0) end_of_input_exit();
    return byte;
}

}  // namespace

Key key_of_scan_code(int scan_code) {
    for (const ScanCode& entry : scan_codes)
        if (entry.code == scan_code) return entry.key;
    return Key::Other;
}

void read_script_key(Window* window) {
    const int byte = next_byte();
    if (byte == 0)
        post_key_down(window, key_of_scan_code(next_byte()));
    else
        post_char(window, static_cast<unsigned char>(byte == 10 ? 13 : byte));
}

}  // namespace platform::headless_backend
