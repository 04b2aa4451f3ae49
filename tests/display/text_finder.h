// Finds a line of text on a screen grab, drawn in the window font.
#pragma once

#include <optional>
#include <string>

#include "platform/raster/raster.h"

namespace display_test {

// Where `text` (code page 437 bytes) stands on `screen`, drawn in the window
// font in colour `ink`: the top-left corner of its inked pixels. It is found
// where every pixel of the text's inked box matches, ink for ink and any other
// colour for none, whatever lies around it (so also within a longer text).
std::optional<platform::Point> find_text(const platform::Bitmap& screen, const std::string& text, platform::Color ink);

}  // namespace display_test
