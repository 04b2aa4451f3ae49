// Error numbers of the platform and their texts.
//
// Layer: platform. A failing platform call (a window that cannot be made)
// stores its number here, as the last error of the thread.
#pragma once

#include <string>

namespace platform {

int last_error();
void set_last_error(int code);
// The text of an error number; empty when the number has none.
std::string error_text(int code);

}  // namespace platform
