// The screen as the X server shows it, for the tests of the programs in a window.
#pragma once

#include <string>

#include "platform/raster/raster.h"

namespace display_test {

// What the screen of the display named by $DISPLAY shows, as 0x00BBGGRR
// pixels: all of it, or with `window` (an X window id) the part that window
// covers, as it shows (whatever stands above the window included). An empty
// bitmap when there is no display, no such window on the screen, or the
// screen cannot be read.
platform::Bitmap grab_screen(unsigned long window = 0);

// Writes `screen` to `path` as a PNG; false when it cannot.
bool save_png(const platform::Bitmap& screen, const std::string& path);

}  // namespace display_test
