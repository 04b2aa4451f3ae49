// Terminal escape sequences of the extended keys and their PC scan codes.
//
// Layer: platform (console internals). Pure code.
#pragma once

#include <string_view>

namespace platform {

// ---- Scan codes of the extended keys ----------------------------------------

namespace scan_code {
constexpr int f1 = 59;  // F1 to F9 are 59 to 67
constexpr int home = 71;
constexpr int up = 72;
constexpr int page_up = 73;
constexpr int left = 75;
constexpr int clear = 76;  // keypad 5 without Num Lock
constexpr int right = 77;
constexpr int end = 79;
constexpr int down = 80;
constexpr int page_down = 81;
constexpr int insert = 82;
constexpr int del = 83;
}  // namespace scan_code

// The scan code of the key whose escape sequence is ESC followed by
// `after_escape` (for instance "[A" or "[11~" or "OP"), or -1 when the
// sequence is not one of the extended keys. Modifier parameters ("[1;5A") are ignored.
int scan_code_of_escape(std::string_view after_escape);

// True when `byte` ends a sequence that began with ESC [ or ESC O.
bool ends_escape(unsigned char byte);

}  // namespace platform
