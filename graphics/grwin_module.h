// grwin internals: the module state, grouped by concern, and the helpers the
// module's files share (the drawing rule among them).
//
// Layer: graphics. Relies on the platform's window, raster and font.
// Everything here lives for the process; tests may read and reset it.
#pragma once

#include <array>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "graphics/grwin.h"
#include "graphics/grwin_caches.h"
#include "platform/raster/raster.h"
#include "platform/window/window.h"

namespace grwin {

// ---- Window and surfaces (grwin_window.cpp) --------------------------------

// The window; nullptr while none exists.
extern platform::Window* hWnd;
// Surface slots: 0 the window's own surface, 1 the memory surface holding the
// active page (it receives every drawing), 2 and 3 made but never drawn on.
// All nullptr while no window has painted.
extern std::array<platform::Surface*, 4> hdc;
// Storage that is never destroyed: what the end-of-run report's box may still
// repaint from after a library error, when the exit handlers run, must outlive
// the static destructors. Constant-initialised, so usable before main too.
template <class T>
union lasting {
    T value;
    constexpr lasting() : value() {}
    ~lasting() {}
};

// The page bitmaps, screen-sized, made on first use; kept until the window is
// destroyed, and never freed by the exit (see `lasting`).
using page_bitmaps = std::array<std::unique_ptr<platform::Bitmap>, 4>;
extern page_bitmaps& hBitmap;
extern int screen_width, screen_height;
// The drawing area (client area), as the last size message gave it.
extern int window_width, window_height;
extern int timeout_expired;
extern int gdi_error_code;

// The window class: registered once per process (the fill brushes are made then).
struct window_class {
    const char* name;
    platform::WindowProc proc;
    bool registered;
};
extern window_class wcApp;

// The window procedure.
long WndProc(platform::Window* window, const platform::Message& message);
// One step of the message pump: waits for a message when `wait` is non-zero.
// 1 when a message was dispatched, 0 at the quit message or when none was pending.
int handle_input(int wait);
// The title of a window opened at local time `now`.
std::string window_title(const std::tm& now);

// ---- Keys (grwin_keys.cpp) --------------------------------------------------

// The key queue; its 256-byte buffer is static storage, valid until the process ends.
extern char_queue kbd_queue;
// The second byte of the extended pair of a key, or 0 for a key that gives none.
int extended_key_code(platform::Key key);

// ---- Mouse (grwin_mouse.cpp) ------------------------------------------------

constexpr int mouse_kinds = 11;
constexpr unsigned first_mouse_kind = 0x200;
extern int x_clicks[mouse_kinds];
extern int y_clicks[mouse_kinds];
extern bool click_ready[mouse_kinds];
extern mouse_handler mouse_handlers[mouse_kinds];
extern int current_mouse_x, current_mouse_y;
// Puts every slot back to (-1, -1), not ready; handlers stay.
void reset_mouse_slots();
// Records one mouse message and calls its handler.
void record_mouse(platform::MouseKind kind, int x, int y);

// ---- Drawing state (grwin_state.cpp) ----------------------------------------

extern int color;          // lines, outlines, text
extern int windows_color;  // the text colour the surfaces carry
extern int bkcolor;
extern platform::Brush hBackgroundBrush;  // solid brush of bkcolor
extern linesettingstype line_settings;
extern fillsettingstype fill_settings;
constexpr int fill_pattern_count = 13;
constexpr int user_fill_pattern = 12;
extern std::array<platform::Brush, fill_pattern_count> hBrush;
extern std::array<unsigned char, 8> userfillpattern;
extern viewporttype view_settings;
extern std::optional<platform::Rect> hRgn;  // clip of the viewport, device pixels
extern int aspect_ratio_x, aspect_ratio_y;
extern int active_page, visual_page;

// Defaults of the whole drawing state (run by initwindow and graphdefaults).
void set_defaults();
// Makes the thirteen fill brushes (at the class registration).
void make_fill_brushes();
// Sets the fill colour as the surfaces' text colour unless it already is.
void select_fill_color();
// The rectangle of the whole page but its last column and row, in viewport coordinates.
platform::Rect page_rect();
// Fills the page on `s` with the background brush, its clip lifted meanwhile.
void fill_page(platform::Surface& s);

// Colours as the platform takes them.
inline platform::Color rgb(int c) { return static_cast<platform::Color>(c) & 0xFFFFFFu; }

// Applies an attribute to both surfaces.
template <class F>
void on_both_surfaces(F&& apply) {
    if (hdc[1]) apply(*hdc[1]);
    if (hdc[0]) apply(*hdc[0]);
}

// The drawing rule: into the active page unless it is shown and the
// back buffer is not kept, then onto the window while the active page is shown;
// the platform is told, so a display shows it soon even if no wait comes.
template <class F>
void draw_on_surfaces(F&& draw) {
    if ((gr_handle_redraw || visual_page != active_page) && hdc[1]) draw(*hdc[1]);
    if (visual_page != active_page) return;
    if (hdc[0]) {
        draw(*hdc[0]);
        platform::window_drawn(hWnd);
    }
}

// The surface readers look at: the page while it is kept, else the window.
platform::Surface* reading_surface();

// ---- Pens and fonts (grwin_pens.cpp, grwin_text.cpp) -----------------------

extern pen_cache pcache;
// The pen selected into the surfaces (an item of pcache), nullptr for none.
extern const platform::Pen* hPen;
extern font_cache fcache;
extern const font_request* hFont;

// ---- Pages (grwin_pages.cpp) -------------------------------------------------

// Makes page `page`'s bitmap, selects it into surface 1 and clears it.
void allocate_new_graphic_page(int page);

// ---- Text (grwin_text.cpp) ----------------------------------------------------

extern textsettingstype text_settings;
extern int text_align_mode;  // 0 none applied, 1 outtext's, 2 outtextxy's
// The common output step of outtextxy and outtext.
void text_output(int x, int y, const char* text);

// ---- Primitives (grwin_primitives.cpp) --------------------------------------

extern arccoordstype ac;
// Offset from the centre of the point of an ellipse at `angle` degrees.
void arc_coords(double angle, double xradius, double yradius, int& dx, int& dy);

}  // namespace grwin
