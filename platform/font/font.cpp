// The window font: DejaVu Sans Mono found by fontconfig, or the built-in font.
//
// Layer: platform. Relies on the font internals beside this file.
// Guarantees: loaded once, on first use, and never destroyed; a failure is
// one tagged line on standard error, never a crash.
#include "platform/font/font.h"

#include "platform/font/font_loader.h"

#include <iostream>

namespace platform {

namespace {

constexpr const char* window_font_family = "DejaVu Sans Mono";

std::unique_ptr<CellFont> builtin_after_warning(const std::string& why) {
    std::cerr << "[font] " << why << "; using the built-in font" << std::endl;
    return make_builtin_font();
}

}  // namespace

std::unique_ptr<CellFont> load_cell_font(const std::string& file) {
    std::string why;
    if (auto font = render_font_file(file, why)) {
        return font;
    }
    return builtin_after_warning(why);
}

const GlyphSource& window_font() {
    // Kept to the end of the process: surfaces may draw text from exit handlers.
    static const CellFont* const font = [] {
        std::string why;
        const std::string file = find_font_file(window_font_family, why);
        return (file.empty() ? builtin_after_warning(why) : load_cell_font(file)).release();
    }();
    return *font;
}

}  // namespace platform
