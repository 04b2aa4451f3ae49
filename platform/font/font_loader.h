// Finding, rendering and falling back: the ways a CellFont is made.
//
// Layer: platform (font internals). Relies on fontconfig and FreeType.
#pragma once

#include "platform/font/cell_font.h"

#include <memory>
#include <string>

namespace platform {

// The file of the installed font of exactly this family, or empty (with `why` set).
std::string find_font_file(const std::string& family, std::string& why);
// The font in `file` rendered monochrome at font_pixel_size, or null (with
// `why` set) when FreeType cannot load it.
std::unique_ptr<CellFont> render_font_file(const std::string& file, std::string& why);
// The built-in font: a hollow box for every visible character, blank for the others.
std::unique_ptr<CellFont> make_builtin_font();
// The font in `file`, or the built-in one after a line "[font] ..." on standard error.
std::unique_ptr<CellFont> load_cell_font(const std::string& file);

}  // namespace platform
