// SDL2 window backend: each window a real SDL window whose client area is
// exactly the window's client bitmap, shown 1:1.
//
// Layer: platform/window backend. Relies on SDL2 and platform/clock.
// The client bitmaps are presented at every wait and, when something was
// drawn or 16 ms have passed, at every poll; drawing outside any wait
// presents at most every 16 ms. Waits sleep in SDL's event wait with the
// next timer's due time as timeout (on X, on the connection itself, see
// x11_display.h); the clock is the monotonic one. A window with an owner is
// kept above it (modal for it) and hands it the keyboard back when it closes.
#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/clock/clock.h"
#include "platform/clock/errors.h"
#include "platform/console/input_wait.h"
#include "platform/window/sdl2/sdl2_backend.h"
#include "platform/window/sdl2/sdl2_events.h"
#include "platform/window/sdl2/x11_display.h"
#include "platform/window/window_internal.h"

#if defined(VELTA_SANITIZE)
// The leak checker's suppressions, carried by every binary that may start SDL
// so that a run by hand needs no LSAN_OPTIONS: memory that the system's D-Bus
// library, brought in by SDL's start (also one that finds no display), keeps
// until the process ends. A leak suppressed is not reported at all.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace platform::sdl2_backend {

namespace {

constexpr std::uint64_t present_interval_ms = 16;

// The SDL side of one window: the window and its own pixel surface, which
// SDL keeps and sends to the display (no GPU renderer: we draw every pixel).
class SdlWindow : public NativeWindow {
public:
    ~SdlWindow() override {
        if (window != nullptr) SDL_DestroyWindow(window);
    }

    SDL_Window* window = nullptr;
};

SdlWindow& sdl_side(Window& window) { return static_cast<SdlWindow&>(*window.native); }

// Copies the client bitmap to the window's surface and shows it.
void present(Window& window) {
    if (!window.native || !window.shown) return;
    SDL_Window* shown = sdl_side(window).window;
    const Bitmap& client = window.client;
    SDL_Surface* surface = SDL_GetWindowSurface(shown);  // made again by SDL after a resize
    if (surface == nullptr || client.width() == 0 || client.height() == 0) return;
    const int width = std::min(client.width(), surface->w);
    const int height = std::min(client.height(), surface->h);
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // Our pixels are 0x00BBGGRR, which is SDL's XBGR8888.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XBGR8888, client.row(0), client.width() * 4,
                      surface->format->format, surface->pixels, surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(shown);
}

class Sdl2Backend : public Backend {
public:
    Point screen_size() const override {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1920, 1080};
        return {mode.w, mode.h};
    }
    std::uint64_t clock_ms() const override { return monotonic_ms(); }
    void sleep_ms(unsigned ms) override { SDL_Delay(ms); }

    bool open_window(Window& window) override {
        auto side = std::make_unique<SdlWindow>();
        side->window = SDL_CreateWindow(window.title.c_str(), window.position.x, window.position.y,
                                        std::max(window.client.width(), 1), std::max(window.client.height(), 1),
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (side->window == nullptr) {
            set_last_error(error_window_creation_failed);
            return false;
        }
        if (window.owner != nullptr && window.owner->native)  // before it shows, for the window manager
            SDL_SetWindowModalFor(side->window, sdl_side(*window.owner).window);
        if (x11_ == nullptr) x11_ = x11_display_of(side->window);  // one connection for every window
        if (x11_ != nullptr && !window.class_name.empty()) x11_set_class(x11_, side->window, window.class_name.c_str());
        if (window_system().icon) set_icon(side->window, *window_system().icon);
        windows_[SDL_GetWindowID(side->window)] = &window;
        window.native = std::move(side);
        return true;
    }

    // The client keeps the size the display granted, which the Size sent next reports.
    void show_window(Window& window) override {
        SDL_Window* shown = sdl_side(window).window;
        SDL_ShowWindow(shown);
        SDL_RaiseWindow(shown);  // a new window comes to the front with the keyboard
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(shown, &width, &height);
        if (window.client.width() > 0 && window.client.height() > 0 &&
            (width != window.client.width() || height != window.client.height()))
            window.client.resize(std::min(width, max_client_side), std::min(height, max_client_side));
        window.shown = true;
        present(window);
    }

    // A window that had the keyboard hands it to its owner first: with no
    // window manager nobody else would, and the keys typed next would be lost.
    void close_window(Window& window) override {
        SDL_Window* closing = sdl_side(window).window;
        if (window.owner != nullptr && window.owner->native && (SDL_GetWindowFlags(closing) & SDL_WINDOW_INPUT_FOCUS))
            give_keyboard(sdl_side(*window.owner).window);
        windows_.erase(SDL_GetWindowID(closing));
        window.native.reset();
    }

    Point window_position(const Window& window) const override {
        if (!window.native) return window.position;
        Point position;
        SDL_GetWindowPosition(static_cast<const SdlWindow&>(*window.native).window, &position.x, &position.y);
        return position;
    }

    // Also lets SDL take in the display's events (they wait in its queue for
    // the next read), so that a long run without waits still answers the desktop.
    void window_drawn(Window&) override {
        drawn_ = true;
        if (clock_ms() - last_present_ < present_interval_ms) return;
        present_all();
        SDL_PumpEvents();
    }

    void poll_input() override {
        if (drawn_ || clock_ms() - last_present_ >= present_interval_ms) present_all();
        take_events();
    }

    bool wait_input(std::optional<std::uint64_t> deadline) override {
        if (!deadline && window_system().windows.empty()) return false;
        present_all();
        int timeout = -1;
        if (deadline) {
            const std::uint64_t now = clock_ms();
            timeout = *deadline > now ? static_cast<int>(std::min<std::uint64_t>(*deadline - now, 1u << 30)) : 0;
        }
        if (take_events()) return true;
        if (x11_ != nullptr) {
            x11_wait(x11_, timeout);
            take_events();
            return true;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout) != 0) {
            deliver(event);
            take_events();
        }
        return true;
    }

    // While the console waits for standard input: each window shown again
    // when the display has lost its pixels (uncovered, restored). Only the
    // display's window events are taken; keys and the mouse stay in SDL's
    // queue for the program's next read of the window.
    void serve_console_wait(int fd) {
        for (;;) {
            SDL_PumpEvents();
            SDL_Event events[16];
            int taken;
            while ((taken = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT)) > 0)
                for (int i = 0; i < taken; ++i) deliver(events[i]);
            if (drawn_) present_all();
            if (window_system().windows.empty()) return;  // nothing to keep painted: the read blocks
            if (x11_ != nullptr) {
                if (x11_wait_with(x11_, fd)) return;
            } else {
                pollfd input{fd, POLLIN, 0};
                if (::poll(&input, 1, static_cast<int>(present_interval_ms)) != 0) return;
            }
        }
    }

private:
    // The icon as SDL takes it: 32-bit pixels with alpha, none where transparent.
    static void set_icon(SDL_Window* window, const ProgramIcon& icon) {
        const Bitmap& image = icon.image;
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_ABGR8888);
        if (surface == nullptr) return;
        for (int y = 0; y < image.height(); ++y) {
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < image.width(); ++x) {
                const Color colour = image.pixel(x, y);
                row[x] = colour == icon.transparent ? 0 : (colour & 0xFFFFFFu) | 0xFF000000u;
            }
        }
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }

    // Raising asks a window manager for the focus; the X focus is set too for
    // when there is none. A minimised or hidden window is left as it is.
    void give_keyboard(SDL_Window* window) {
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
        SDL_RaiseWindow(window);
        if (x11_ != nullptr) x11_give_keyboard(x11_, window);
    }

    void present_all() {
        for (Window* window : window_system().windows) present(*window);
        last_present_ = clock_ms();
        drawn_ = false;
    }

    // Delivers every event SDL has; false when there was none.
    bool take_events() {
        SDL_Event event;
        bool any = false;
        while (SDL_PollEvent(&event) != 0) {
            deliver(event);
            any = true;
        }
        return any;
    }

    void deliver(const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            drawn_ = true;  // shown again at the next present
            return;
        }
        for (const Input& input : translate_event(event)) {
            auto found = windows_.find(input.window_id);
            if (found != windows_.end()) post_input(found->second, input);
        }
    }

    std::unordered_map<std::uint32_t, Window*> windows_;  // by SDL window id
    XDisplay* x11_ = nullptr;                             // SDL's X connection, when it drives X
    std::uint64_t last_present_ = 0;
    bool drawn_ = false;
};

// The backend started, for the console's wait (it lives to the end of the run).
Sdl2Backend* running = nullptr;

// The display drivers worth trying here: those whose display is named in the
// environment, unless SDL_VIDEODRIVER chooses. Trying the others only prints
// their complaints.
std::string display_drivers() {
    std::string drivers;
    if (std::getenv("DISPLAY") != nullptr) drivers = "x11";
    if (std::getenv("WAYLAND_DISPLAY") != nullptr) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Drivers that start without showing anything to anyone.
bool shows_nothing(const char* driver) {
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

}  // namespace

std::unique_ptr<Backend> start() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        const std::string drivers = display_drivers();
        if (drivers.empty()) return nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    // Signals keep their default action, or the console's handlers that put
    // the terminal back first: SDL's own would turn SIGINT and SIGTERM into a
    // quit event, and Ctrl+C or kill would no longer end the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window surfaces stay plain memory that SDL sends to the display:
    // asked to back them with a texture, SDL would first load the GL driver
    // to judge it, and a GL driver brings exit-time state of its own that a
    // message box shown by an exit handler may meet already torn down.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;
    if (shows_nothing(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        return nullptr;
    }
    auto started = std::make_unique<Sdl2Backend>();
    running = started.get();
    set_input_wait([](int fd) {
        if (running != nullptr) running->serve_console_wait(fd);
    });
    return started;
}

}  // namespace platform::sdl2_backend
