// The built-in font, used when the window font cannot be loaded.
//
// Layer: platform (font internals). Pure code.
// Guarantees: the same cell as the real font's size, so that text keeps its
// layout; every visible character is a hollow box, so that text is still seen.
#include "platform/font/font_loader.h"

namespace platform {

std::unique_ptr<CellFont> make_builtin_font() {
    auto font = std::make_unique<CellFont>(cell_advance, cell_ascent, cell_height);
    // A box one column in from each side, from the top of a capital to the baseline.
    constexpr int left = 1;
    constexpr int columns = cell_advance - 2;
    constexpr int top = cell_ascent - 2;
    constexpr int rows = top;
    const auto hollow_box = [](int x, int y) { return x == 0 || y == 0 || x == columns - 1 || y == rows - 1; };
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const bool visible = byte > 32 && byte != 127 && byte != 255;  // 255 is the no-break space
        if (visible) {
            font->set_glyph(byte, left, top, columns, rows, hollow_box);
        } else {
            font->set_blank(byte);
        }
    }
    return font;
}

}  // namespace platform
