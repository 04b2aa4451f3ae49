// grwin: the text settings, text output and measure, and the font cache.
//
// Layer: graphics. Relies on the raster's text output and on platform/font
// for the metrics. Guarantees: the alignment reaches the surfaces only when
// the settings or the kind of output change; a justification outside 0 to 2
// leaves the old one; measuring works also without a window.
#include <algorithm>
#include <cstring>

#include "graphics/grwin_module.h"
#include "platform/font/font.h"

namespace grwin {

textsettingstype text_settings{0, 0, 1, 0, 2};
int text_align_mode = 0;
font_cache fcache;
const font_request* hFont = nullptr;

namespace {

constexpr unsigned text_halign_cnv[] = {platform::text_align::left, platform::text_align::center,
                                        platform::text_align::right};
constexpr unsigned text_valign_cnv[] = {platform::text_align::bottom, platform::text_align::baseline,
                                        platform::text_align::top};
constexpr int align_outtext = 1;
constexpr int align_outtextxy = 2;
constexpr int max_charsize = 10;

struct font_face {
    const char* name;
    int weight;
    int family;
};
constexpr font_face font_faces[] = {
    {"Console", 700, 1},   {"Serif", 400, 18},  {"Small", 400, 50},         {"Sans Serif", 400, 2},
    {"Sans", 400, 34},     {"Script", 400, 66}, {"Serif", 400, 2},          {"Script", 400, 66},
    {"Monospace", 400, 2}, {"Serif", 400, 2},   {"Monospace Bold", 700, 2},
};
constexpr int font_count = sizeof font_faces / sizeof font_faces[0];

// Puts the alignment of an output kind on both surfaces unless they carry it.
void apply_alignment(int mode) {
    if (text_align_mode == mode) return;
    text_align_mode = mode;
    const textsettingstype& ts = text_settings;
    unsigned flags = ts.direction == 0 ? text_halign_cnv[ts.horiz] | text_valign_cnv[ts.vert]
                                       : text_valign_cnv[ts.horiz] | text_halign_cnv[ts.vert];
    if (mode == align_outtext) flags |= platform::text_align::update_cp;
    on_both_surfaces([flags](platform::Surface& s) { s.set_text_align(flags); });
}

int length_of(const char* text) { return static_cast<int>(std::strlen(text)); }

// The extent of a text on the window surface, or in the window font without one.
platform::Point text_extent(const char* text) {
    const int length = length_of(text);
    if (hdc[0]) return hdc[0]->text_extent(text, length);
    const platform::GlyphSource& font = platform::window_font();
    int width = 0;
    for (int i = 0; i < length; ++i) width += font.glyph(static_cast<unsigned char>(text[i])).advance;
    return {width, font.height()};
}

}  // namespace

void text_output(int x, int y, const char* text) {
    windows_color = color;
    on_both_surfaces([](platform::Surface& s) {
        s.set_background_mode(platform::BackgroundMode::Transparent);
        s.set_text_color(rgb(windows_color));
    });
    const int length = length_of(text);
    draw_on_surfaces([=](platform::Surface& s) { s.text_out(x, y, text, length); });
}

void font_cache::select(int font, int direction, int width, int height) {
    if (font < 0 || font >= font_count) return;
    font_cache_item* item = find([&](const font_cache_item& i) {
        return i.font_no == font && i.direction == direction && i.width == width && i.height == height;
    });
    if (item) {
        move_to_front(item);
    } else {
        bool evicted = false;
        item = take(evicted);  // an evicted item's font is simply dropped
        const font_face& face = font_faces[font];
        item->font =
            font_request{-height, width, direction * 900, (direction & 1) * 900, face.weight, face.family, face.name};
        item->font_no = font;
        item->direction = direction;
        item->width = width;
        item->height = height;
        link_front(item);
    }
    hFont = &item->font;
    // Every request is drawn in the platform's one window font.
    const platform::GlyphSource* glyphs = &platform::window_font();
    on_both_surfaces([glyphs](platform::Surface& s) { s.set_font(glyphs); });
}

}  // namespace grwin

using namespace grwin;

void settextstyle(int font, int direction, int charsize) {
    text_settings.font = font;
    text_settings.direction = direction;
    text_settings.charsize = std::min(charsize, max_charsize);
    text_align_mode = 0;
}

void settextjustify(int horiz, int vert) {
    if (horiz < 0 || horiz > 2 || vert < 0 || vert > 2) return;
    text_settings.horiz = horiz;
    text_settings.vert = vert;
    text_align_mode = 0;
}

void gettextsettings(textsettingstype* settings) { *settings = text_settings; }

void outtextxy(int x, int y, const char* text) {
    apply_alignment(align_outtextxy);
    text_output(x, y, text);
}

void outtext(const char* text) {
    apply_alignment(align_outtext);
    text_output(0, 0, text);
}

int textwidth(const char* text) { return text_extent(text).x; }
int textheight(const char* text) { return text_extent(text).y; }
