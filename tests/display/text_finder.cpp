// The text is drawn once with the window font on a bitmap of its own; its
// inked box is then looked for at every screen pixel of the ink colour that
// could be its first inked pixel.
#include "tests/display/text_finder.h"

#include <vector>

#include "platform/font/font.h"

namespace display_test {

namespace {

// The text's inked box as a mask, with the first inked pixel of its top row.
struct InkMask {
    int width = 0;
    int height = 0;
    std::vector<bool> ink;  // row after row
    int first = 0;          // column of the first inked pixel in row 0

    bool at(int x, int y) const { return ink[static_cast<std::size_t>(y) * width + x]; }
};

InkMask mask_of(const std::string& text, platform::Color ink) {
    platform::Surface surface;
    surface.set_font(&platform::window_font());
    const int length = static_cast<int>(text.size());
    const platform::Point extent = surface.text_extent(text.data(), length);
    platform::Bitmap drawn(extent.x, extent.y, ink ^ 0xFFFFFF);
    surface.select_bitmap(&drawn);
    surface.set_text_color(ink);
    surface.set_background_mode(platform::BackgroundMode::Transparent);
    surface.set_text_align(platform::text_align::left | platform::text_align::top);
    surface.text_out(0, 0, text.data(), length);

    int left = extent.x, top = extent.y, right = -1, bottom = -1;
    for (int y = 0; y < extent.y; ++y)
        for (int x = 0; x < extent.x; ++x)
            if (drawn.pixel(x, y) == ink) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    InkMask mask;
    if (right < 0) return mask;  // nothing inked: blanks only
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) mask.ink.push_back(drawn.pixel(x, y) == ink);
    while (!mask.at(mask.first, 0)) ++mask.first;
    return mask;
}

bool matches(const platform::Bitmap& screen, const InkMask& mask, int left, int top, platform::Color ink) {
    for (int y = 0; y < mask.height; ++y) {
        const platform::Color* row = screen.row(top + y) + left;
        for (int x = 0; x < mask.width; ++x)
            if ((row[x] == ink) != mask.at(x, y)) return false;
    }
    return true;
}

}  // namespace

std::optional<platform::Point> find_text(const platform::Bitmap& screen, const std::string& text, platform::Color ink) {
    const InkMask mask = mask_of(text, ink);
    if (mask.width == 0) return std::nullopt;
    for (int top = 0; top + mask.height <= screen.height(); ++top) {
        const platform::Color* row = screen.row(top);
        for (int left = 0; left + mask.width <= screen.width(); ++left)
            if (row[left + mask.first] == ink && matches(screen, mask, left, top, ink))
                return platform::Point{left, top};
    }
    return std::nullopt;
}

}  // namespace display_test
