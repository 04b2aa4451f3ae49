// grwin: the pen cache and the conversion of user line patterns into dash runs.
//
// Layer: graphics. Relies on the raster's Pen, a value type. Guarantees: a
// run of primitives in one colour and style makes no pen and, once the pen is
// selected, touches no surface; the run table is never overrun.
#include "graphics/grwin_module.h"

namespace grwin {

pen_cache pcache;
const platform::Pen* hPen = nullptr;

namespace {

constexpr platform::PenStyle line_style_cnv[] = {
    platform::PenStyle::Solid,       // 0 solid
    platform::PenStyle::Dot,         // 1 dotted
    platform::PenStyle::DashDot,     // 2 centre line
    platform::PenStyle::Dash,        // 3 dashed
    platform::PenStyle::DashDotDot,  // 4 user bits, when the user pen cannot be made
};
constexpr int user_line_style = 4;

// The pen of the current line settings in `color`.
platform::Pen make_pen(int color) {
    platform::Pen pen;
    pen.width = line_settings.thickness;
    if (line_settings.linestyle == user_line_style) {
        unsigned long runs[platform::Pen::max_runs];
        const int count = convert_userbits(runs, platform::Pen::max_runs, line_settings.upattern);
        if (count > 0) {
            pen.style = platform::PenStyle::User;
            pen.color = rgb(color);
            for (int i = 0; i < count; ++i) pen.runs[i] = static_cast<std::uint32_t>(runs[i]);
            pen.run_count = count;
            return pen;
        }
    }
    // The plain pen takes the colour as given.
    pen.style = line_style_cnv[line_settings.linestyle];
    pen.color = static_cast<platform::Color>(color);
    return pen;
}

void select_into_surfaces(const platform::Pen& pen) {
    hPen = &pen;
    on_both_surfaces([&pen](platform::Surface& s) { s.set_pen(pen); });
}

}  // namespace

int convert_userbits(unsigned long* runs, int capacity, unsigned pattern) {
    pattern &= 0xFFFFu;
    int count = 0;
    int bit = 0;
    int total = 0;
    while (true) {
        // A dash: the run of 1-bits from here.
        int dash = 0;
        while (bit < 16 && (pattern >> bit & 1u)) ++dash, ++bit;
        if (count == capacity) return 0;
        runs[count++] = static_cast<unsigned long>(dash);
        total += dash;
        if ((pattern >> bit) == 0) {
            // No set bit left: a closing gap makes the runs add up to 16.
            if (count == capacity) return 0;
            runs[count++] = static_cast<unsigned long>(16 - total);
            return count;
        }
        int gap = 0;
        while (bit < 16 && !(pattern >> bit & 1u)) ++gap, ++bit;
        if (count == capacity) return 0;
        runs[count++] = static_cast<unsigned long>(gap);
        total += gap;
    }
}

void pen_cache::select(int color) {
    const linesettingstype& ls = line_settings;
    pen_cache_item* item = find([&](const pen_cache_item& i) {
        return i.color == color && i.style == ls.linestyle && i.width == ls.thickness &&
               (ls.linestyle != user_line_style || i.pattern == ls.upattern);
    });
    if (item) {
        move_to_front(item);
        if (hPen != &item->pen) select_into_surfaces(item->pen);
        return;
    }
    bool evicted = false;
    item = take(evicted);  // an evicted item's pen is simply dropped
    item->pen = make_pen(color);
    item->color = color;
    item->width = ls.thickness;
    item->style = ls.linestyle;
    item->pattern = ls.upattern;
    link_front(item);
    select_into_surfaces(item->pen);
}

}  // namespace grwin
