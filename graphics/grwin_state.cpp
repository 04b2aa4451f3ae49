// grwin: the drawing state (colours, line and fill settings, fill brushes),
// the viewport and its clip, clearing, single pixels, the current position
// and the mode queries.
//
// Layer: graphics. Relies on the raster's surfaces, brushes and pens (all
// values). Guarantees: setting a colour or style allocates nothing; an
// out-of-range style, pattern or ratio leaves the old state in place.
#include <cstdio>

#include "graphics/grwin_module.h"

int gr_handle_redraw = 1;
int gr_default_mode = 2;

namespace grwin {

int color = 0xFFFF00;
int windows_color = 0xFFFF00;
int bkcolor = 0x326400;
platform::Brush hBackgroundBrush = platform::Brush::solid(0x326400);
linesettingstype line_settings{0, 0xFFFFFFFFu, 1};
fillsettingstype fill_settings{1, 0xFFFF00};
std::array<platform::Brush, fill_pattern_count> hBrush{};
std::array<unsigned char, 8> userfillpattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
viewporttype view_settings{0, 0, 0, 0, 0};
std::optional<platform::Rect> hRgn;
int aspect_ratio_x = 10000, aspect_ratio_y = 10000;
int active_page = 0, visual_page = 0;

namespace {

constexpr int line_style_count = 5;

// Patterns 1 to 11, one byte per row, most significant bit leftmost; a set
// bit is painted in the fill colour.
constexpr unsigned char fill_patterns[11][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // SolidBrushBitmap
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // LineBrushBitmap
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // LtslashBrushBitmap
    {0x81, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0},  // SlashBrushBitmap
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // BkslashBrushBitmap
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // LtbkslashBrushBitmap
    {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF},  // HatchBrushBitmap
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // XhatchBrushBitmap
    {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA},  // InterleaveBrushBitmap
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01},  // WidedotBrushBitmap
    {0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11, 0x00},  // ClosedotBrushBitmap
};

// A pattern brush of 8 row bytes. The brush paints its 0-bits in the text
// colour (the fill colour at a fill) and its 1-bits in the background colour,
// so it holds the inverse of each row.
platform::Brush pattern_brush(const unsigned char* rows) {
    std::array<std::uint8_t, 8> inverse{};
    for (int i = 0; i < 8; ++i) inverse[i] = static_cast<std::uint8_t>(~rows[i]);
    return platform::Brush::pattern(inverse);
}

// Fills `box` on `s` with the background brush, its clip lifted meanwhile.
void fill_unclipped(platform::Surface& s, const platform::Rect& box) {
    const std::optional<platform::Rect> clip = s.clip();
    s.set_clip(std::nullopt);
    s.fill_rect(box, hBackgroundBrush);
    s.set_clip(clip);
}

}  // namespace

void make_fill_brushes() {
    hBrush[0] = platform::Brush::none();
    for (int i = 0; i < 11; ++i) hBrush[i + 1] = pattern_brush(fill_patterns[i]);
    hBrush[user_fill_pattern] = pattern_brush(userfillpattern.data());
}

void set_defaults() {
    color = windows_color = 0xFFFF00;
    bkcolor = 0x326400;
    hBackgroundBrush = platform::Brush::solid(rgb(bkcolor));
    line_settings = {0, 0xFFFFFFFFu, 1};
    fill_settings = {1, 0xFFFF00};
    view_settings.left = view_settings.top = 0;
    view_settings.right = window_width - 1;
    view_settings.bottom = window_height - 1;
    text_settings = {0, 0, 1, 0, 2};
    text_align_mode = 0;
    aspect_ratio_x = aspect_ratio_y = 10000;
    active_page = visual_page = 0;
}

void select_fill_color() {
    if (windows_color == fill_settings.color) return;
    windows_color = fill_settings.color;
    on_both_surfaces([](platform::Surface& s) { s.set_text_color(rgb(windows_color)); });
}

platform::Rect page_rect() {
    return {-view_settings.left, -view_settings.top, screen_width - 1 - view_settings.left,
            screen_height - 1 - view_settings.top};
}

void fill_page(platform::Surface& s) { fill_unclipped(s, page_rect()); }

platform::Surface* reading_surface() { return gr_handle_redraw || visual_page != active_page ? hdc[1] : hdc[0]; }

}  // namespace grwin

using namespace grwin;

// ---- Colours and styles -------------------------------------------------------

void setcolor(int c) {
    color = windows_color = c;
    on_both_surfaces([c](platform::Surface& s) { s.set_text_color(rgb(c)); });
}

int getcolor() { return color; }
int getmaxcolor() { return 0xFFFFFF; }

void setbkcolor(int c) {
    bkcolor = c;
    hBackgroundBrush = platform::Brush::solid(rgb(c));
    on_both_surfaces([c](platform::Surface& s) { s.set_background_color(rgb(c)); });
}

int getbkcolor() { return bkcolor; }

void setlinestyle(int linestyle, unsigned upattern, int thickness) {
    if (linestyle < 0 || linestyle >= line_style_count) return;
    line_settings = {linestyle, upattern, thickness};
}

void getlinesettings(linesettingstype* settings) { *settings = line_settings; }

void setfillstyle(int pattern, int color) {
    if (pattern < 0 || pattern >= fill_pattern_count) return;
    fill_settings = {pattern, color};
    on_both_surfaces([pattern](platform::Surface& s) { s.set_brush(hBrush[pattern]); });
}

void getfillsettings(fillsettingstype* settings) { *settings = fill_settings; }

void setfillpattern(const char* upattern, int color) {
    for (int i = 0; i < 8; ++i) userfillpattern[i] = static_cast<unsigned char>(upattern[i]);
    hBrush[user_fill_pattern] = pattern_brush(userfillpattern.data());
    on_both_surfaces([](platform::Surface& s) { s.set_brush(hBrush[user_fill_pattern]); });
    fill_settings = {user_fill_pattern, color};
}

void getfillpattern(char* upattern) {
    for (int i = 0; i < 8; ++i) upattern[i] = static_cast<char>(userfillpattern[i]);
}

// ---- Viewport and clearing ------------------------------------------------------

void setviewport(int left, int top, int right, int bottom, int clip) {
    view_settings = {left, top, right, bottom, clip};
    if (clip)
        hRgn = platform::Rect{left, top, right, bottom};
    else
        hRgn.reset();
    on_both_surfaces([left, top](platform::Surface& s) {
        s.set_clip(hRgn);
        s.set_origin(left, top);
    });
    moveto(0, 0);
}

void getviewsettings(viewporttype* viewport) { *viewport = view_settings; }

void cleardevice() {
    draw_on_surfaces([](platform::Surface& s) { fill_page(s); });
    moveto(0, 0);
}

void clearviewport() {
    const platform::Rect box{0, 0, view_settings.right - view_settings.left, view_settings.bottom - view_settings.top};
    draw_on_surfaces([&box](platform::Surface& s) { s.fill_rect(box, hBackgroundBrush); });
    moveto(0, 0);
}

// ---- Pixels and position ----------------------------------------------------------

void putpixel(int x, int y, int color) {
    draw_on_surfaces([=](platform::Surface& s) { s.set_pixel(x, y, rgb(color)); });
}

int getpixel(int x, int y) {
    const platform::Surface* s = reading_surface();
    return s ? s->get_pixel(x, y) : -1;
}

void moveto(int x, int y) {
    draw_on_surfaces([=](platform::Surface& s) { s.move_to(x, y); });
}

void moverel(int dx, int dy) {
    const platform::Point at = hdc[1] ? hdc[1]->position() : platform::Point{};
    moveto(at.x + dx, at.y + dy);
}

namespace {
// The current position as the shown surface keeps it; (0, 0) without a window.
platform::Point current_position() {
    const platform::Surface* s = visual_page == active_page ? hdc[0] : hdc[1];
    return s ? s->position() : platform::Point{};
}
}  // namespace

int getx() { return current_position().x; }
int gety() { return current_position().y; }

// ---- Modes and queries ---------------------------------------------------------------

int getmaxx() { return window_width - 1; }
int getmaxy() { return window_height - 1; }
int getmaxmode() { return 3; }
int getgraphmode() { return gr_default_mode; }

void detectgraph(int* driver, int* mode) {
    *driver = 9;
    *mode = gr_default_mode;
}

char* getmodename(int mode) {
    static char name[32];
    std::snprintf(name, sizeof name, "%d x %d %s", window_width, window_height, mode <= 1 ? "EGA" : "VGA");
    return name;
}

void graphdefaults() {
    set_defaults();
    hRgn.reset();
    view_settings.clip = 0;
    on_both_surfaces([](platform::Surface& s) {
        s.set_clip(std::nullopt);
        s.set_origin(0, 0);
        s.set_brush(hBrush[1]);
        // The colours the defaults name, so that the surfaces agree with the state.
        s.set_text_color(rgb(windows_color));
        s.set_background_color(rgb(bkcolor));
    });
    moveto(0, 0);
}

void restorecrtmode() {}
