// Error numbers of the platform and their texts.
//
// Layer: platform. A failing platform call (a window that cannot be made)
// stores its number here, as the last error of the thread.
#pragma once

#include <string>

namespace platform {

// ---- Error numbers ----------------------------------------------------------

constexpr int error_none = 0;                    // no failure
constexpr int error_display_unavailable = 1;     // the display cannot be opened
constexpr int error_invalid_window_size = 2;     // a window size that is not positive or too large
constexpr int error_window_creation_failed = 3;  // the display refused to make the window

// ---- Last error and texts ---------------------------------------------------

// The last error number stored by this thread; error_none at start.
int last_error();
// Stores an error number as this thread's last error.
void set_last_error(int code);
// The text of an error number; empty when the number has none.
std::string error_text(int code);

}  // namespace platform
