// PNG reading for tests: a snapshot file back into a bitmap.
#pragma once

#include <optional>
#include <string>

#include "platform/raster/raster.h"

namespace window_test {

// The pixels of an 8-bit RGB or RGBA PNG file as 0x00BBGGRR; nullopt when it cannot be read.
std::optional<platform::Bitmap> read_png(const std::string& path);

}  // namespace window_test
