// Message box layout: a margin all round, the icon at the top left, the text
// beside it, the OK button centred below. The box grows with its text up to
// the screen's size less a border; what does not fit is clipped. On the
// screen it is centred on the screen.
//
// Layer: platform/msgbox, internal. Relies on the glyph advances it is given
// and the raster's points; pure arithmetic.
#include "platform/msgbox/box_layout.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int margin = 16;
constexpr int icon_side = 32;
constexpr int gap = 14;  // between icon and text, and above the button
constexpr int button_width = 88;
constexpr int button_padding = 8;  // above and below the button's label
constexpr int min_width = 220;
constexpr int screen_border = 40;  // kept free around the box on the screen

int text_width(const std::string& line, const GlyphSource& font) {
    int width = 0;
    for (unsigned char byte : line) width += font.glyph(byte).advance;
    return width;
}

}  // namespace

std::vector<std::string> box_lines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        if (*p == '\n') {
            lines.emplace_back();
        } else if (*p == '\r' && p[1] == '\n') {
            continue;
        } else if (*p == '\t') {
            lines.back().append(8 - lines.back().size() % 8, ' ');
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

BoxLayout lay_out_box(const char* text, bool icon, const GlyphSource& font, Point screen) {
    BoxLayout layout;
    layout.lines = box_lines(text);
    layout.line_height = font.height() + 2;
    layout.has_icon = icon;

    int widest = 0;
    for (const std::string& line : layout.lines) widest = std::max(widest, text_width(line, font));
    const int text_left = margin + (icon ? icon_side + gap : 0);
    const int text_height = static_cast<int>(layout.lines.size()) * layout.line_height;
    const int button_height = font.height() + 2 * button_padding;

    const int max_width = std::max(screen.x - 2 * screen_border, min_width);
    const int max_height =
        std::max(screen.y - 2 * screen_border, 2 * margin + gap + button_height + layout.line_height);
    const int width = std::clamp(text_left + widest + margin, min_width, max_width);
    const int body = std::max(text_height, icon ? icon_side : 0);
    const int height = std::min(margin + body + gap + button_height + margin, max_height);
    layout.client = {width, height};

    const int button_top = height - margin - button_height;
    layout.button = {(width - button_width) / 2, button_top, (width - button_width) / 2 + button_width,
                     button_top + button_height};
    layout.text = {text_left, margin, width - margin, button_top - gap};
    if (icon) layout.icon = {margin, margin, margin + icon_side, margin + icon_side};
    return layout;
}

Point place_box(Point box, Point screen) {
    const auto centred = [](int side, int screen_side) { return std::max((screen_side - side) / 2, 0); };
    return {centred(box.x, screen.x), centred(box.y, screen.y)};
}

}  // namespace platform
