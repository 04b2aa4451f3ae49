// The drawn message box: a window of our own layer and its modal loop.
//
// Layer: platform/msgbox, internal; over window, raster and font.
#pragma once

#include "platform/msgbox/msgbox.h"
#include "platform/window/window.h"

namespace platform {

// Opens the box, drawn and shown, centred on the screen and belonging to the
// newest window if any; nullptr when the window cannot be made.
Window* open_box(const char* caption, const char* text, BoxIcon icon);
// Dispatches the messages of every window until the box is answered (OK
// clicked; Enter, Space or Escape typed; closed), then destroys it. A Quit
// met meanwhile is posted again afterwards.
void run_box(Window* box);

}  // namespace platform
