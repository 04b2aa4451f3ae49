// grwin: the window's life cycle, its procedure, the message pump, the waits
// and the error report of a failed open.
//
// Layer: graphics. Relies on platform/window (messages, timers, painting),
// platform/console (key reads without a window), platform/clock (the title's
// date, error numbers). Guarantees: no wait hangs once the window is gone;
// the surfaces and page bitmaps exist exactly from the first paint to the
// destroy message.
#include <cstdio>
#include <cstring>

#include "graphics/grwin_module.h"
#include "platform/clock/clock.h"
#include "platform/clock/errors.h"
#include "platform/console/console.h"
#include "platform/font/font.h"

namespace grwin {

platform::Window* hWnd = nullptr;
std::array<platform::Surface*, 4> hdc{};
namespace {
lasting<page_bitmaps> page_storage;
}
page_bitmaps& hBitmap = page_storage.value;
int screen_width = 0, screen_height = 0;
int window_width = 0, window_height = 0;
int timeout_expired = 0;
int gdi_error_code = 0;
window_class wcApp{};

namespace {

// Storage of the memory surfaces of slots 1 to 3.
platform::Surface memory_surfaces[3];
char error_message[256];

constexpr unsigned delay_timer = 1;

// Builds the surfaces and the active page at the first paint.
void first_paint(platform::Window* window) {
    const platform::GlyphSource* font = &platform::window_font();
    hdc[0] = &platform::window_surface(window);
    hdc[0]->set_font(font);
    for (int i = 0; i < 3; ++i) {
        memory_surfaces[i] = platform::Surface{};
        memory_surfaces[i].set_font(font);
        hdc[i + 1] = &memory_surfaces[i];
    }
    const platform::Point screen = platform::screen_size();
    screen_width = screen.x;
    screen_height = screen.y;
    hBitmap[active_page] = std::make_unique<platform::Bitmap>(screen_width, screen_height);
    hdc[1]->select_bitmap(hBitmap[active_page].get());
    // New surfaces carry none of our pens: the next primitive selects its own.
    hPen = nullptr;
    on_both_surfaces([](platform::Surface& s) {
        s.set_text_color(rgb(windows_color));
        s.set_background_color(rgb(bkcolor));
        s.set_brush(hBrush[fill_settings.pattern]);
    });
    hdc[1]->fill_rect(page_rect(), hBackgroundBrush);
}

// Copies the visual page onto the window.
void repaint(platform::Window* window) {
    platform::Surface& screen = *hdc[0];
    const std::optional<platform::Rect> clip = screen.clip();
    screen.set_clip(std::nullopt);
    if (visual_page != active_page) hdc[1]->select_bitmap(hBitmap[visual_page].get());
    platform::copy_block(screen, -view_settings.left, -view_settings.top, window_width, window_height, *hdc[1],
                         -view_settings.left, -view_settings.top);
    screen.set_clip(clip);
    hdc[1]->select_bitmap(hBitmap[active_page].get());
    platform::validate_window(window);
}

// Releases the surfaces and pages at the destroy message.
void forget_window() {
    hdc[0] = nullptr;
    for (int i = 0; i < 3; ++i) {
        hdc[i + 1] = nullptr;
        memory_surfaces[i] = platform::Surface{};
    }
    for (auto& page : hBitmap) page.reset();
    hWnd = nullptr;
    platform::post_quit_message(0);
}

// Registers the class once per process; the fill brushes are made with it.
void register_class() {
    if (wcApp.registered) return;
    wcApp = window_class{"Win Velta_library", WndProc, true};
    make_fill_brushes();
}

}  // namespace

long WndProc(platform::Window* window, const platform::Message& message) {
    using platform::MessageKind;
    switch (message.kind) {
        case MessageKind::Mouse:
            record_mouse(message.mouse, message.x, message.y);
            return 0;
        case MessageKind::Paint:
            if (!hdc[0]) first_paint(window);
            repaint(window);
            return 0;
        case MessageKind::Size:
            window_width = message.x & 0xFFFF;
            window_height = message.y & 0xFFFF;
            return 0;
        case MessageKind::KeyDown: {
            const int code = extended_key_code(static_cast<platform::Key>(message.key));
            if (code == 0) return platform::default_window_proc(window, message);
            kbd_queue.put(0);
            kbd_queue.put(static_cast<char>(code));
            return 0;
        }
        case MessageKind::Char:
            kbd_queue.put(static_cast<char>(message.key & 0xFF));
            return 0;
        case MessageKind::Timer:
            platform::kill_timer(window, delay_timer);
            timeout_expired = 1;
            return 0;
        case MessageKind::PaletteChanged:  // no palette to realise on this platform
        case MessageKind::SetFocus:
            return 0;
        case MessageKind::Destroy:
            forget_window();
            return 0;
        default:
            return platform::default_window_proc(window, message);
    }
}

int handle_input(int wait) {
    platform::Message message;
    if (wait) {
        if (!platform::get_message(message)) return 0;
    } else if (!platform::peek_message(message)) {
        return 0;
    }
    platform::dispatch_message(message);
    return 1;
}

std::string window_title(const std::tm& now) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char title[100] = "Win Velta - Turtle - rel.2.0  -    ";
    const std::size_t head = std::strlen(title);
    if (now.tm_mday >= 6) {
        // The first 16 characters of the classic asctime text: "Tue Feb 24 16:30".
        std::snprintf(title + head, sizeof title - head, "%.3s %.3s%3d %.2d:%.2d", days[(now.tm_wday % 7 + 7) % 7],
                      months[(now.tm_mon % 12 + 12) % 12], now.tm_mday, now.tm_hour, now.tm_min);
    } else {
        std::snprintf(title + head, sizeof title - head, "%s", "inizio del mese");
    }
    return title;
}

}  // namespace grwin

using namespace grwin;

void initwindow(int width, int height) {
    gdi_error_code = 0;
    register_class();
    window_width = width;
    window_height = height;
    set_defaults();

    platform::WindowDesc desc;
    desc.title = window_title(platform::local_time());
    desc.x = 0;
    desc.y = 0;
    desc.width = width;
    desc.height = height;
    desc.proc = wcApp.proc;
    desc.class_name = wcApp.name;
    platform::Window* window = platform::create_window(desc);
    if (!window) {
        gdi_error_code = platform::last_error();
        return;
    }
    hWnd = window;
    platform::show_window(window);
    platform::update_window(window);
    // The first paint builds the surfaces; where the platform has not sent
    // it synchronously, build them here so that drawing works at once.
    if (hWnd && !hdc[0]) {
        first_paint(hWnd);
        repaint(hWnd);
    }
    reset_mouse_slots();
}

void closegraph() {
    if (!hWnd) return;
    platform::destroy_window(hWnd);
    while (handle_input(1)) {
    }
}

void GR_delay(unsigned ms) {
    const std::uint64_t deadline = platform::window_clock_ms() + ms;
    timeout_expired = 0;
    if (hWnd) platform::set_timer(hWnd, delay_timer, ms);
    while (!timeout_expired) {
        if (!hWnd) {
            // No window, or it went away during the wait: the rest on the clock.
            const std::uint64_t now = platform::window_clock_ms();
            if (now < deadline) platform::window_sleep_ms(static_cast<unsigned>(deadline - now));
            return;
        }
        handle_input(1);
    }
}

int GR_kbhit() {
    if (!hWnd) return platform::console_kbhit();
    while (handle_input(0)) {
    }
    return kbd_queue.empty() ? 0 : 1;
}

int GR_getch() {
    if (!hWnd) return platform::console_getch();
    while (hWnd && kbd_queue.empty()) handle_input(1);
    if (!hWnd) return platform::console_getch();
    return static_cast<unsigned char>(kbd_queue.get());
}

int graphresult() { return gdi_error_code; }

char* grapherrormsg(int code) {
    const std::string text = platform::error_text(code);
    if (!text.empty()) {
        std::strncpy(error_message, text.c_str(), sizeof error_message - 1);
        error_message[sizeof error_message - 1] = '\0';
    }
    return error_message;
}
