// Window: top-level windows, the message queue, timers and painting.
//
// Layer: platform. One interface over two backends (headless, display); the
// backend is chosen once, at the first call that needs it: headless when
// VELTA_HEADLESS is 1 or when no display can be opened (then with a one-line
// notice on standard error), the display otherwise. Nothing above this layer
// knows which one runs.
//
// Everything runs on the caller's one thread. A window's procedure is called
// only inside dispatch_message and inside the calls documented as sending a
// message (create, show, update, destroy).
#pragma once

#include <cstdint>
#include <string>

#include "platform/raster/raster.h"

namespace platform {

class Window;

enum class MessageKind {
    Paint,    // the window needs repainting
    Size,     // x, y: the new client width and height
    KeyDown,  // key: a Key without a character
    Char,     // key: a character byte 0-255 (code page 437)
    Mouse,    // mouse: which kind; x, y: client position
    Timer,    // key: the timer id
    PaletteChanged,
    SetFocus,
    Close,    // the user asked to close the window
    Destroy,  // the window is being destroyed
    Quit,     // key: the code given to post_quit_message
};

// The keys without a character that reach a window as KeyDown.
enum class Key {
    Home,
    End,
    Left,
    Up,
    Right,
    Down,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Clear,  // keypad 5 without Num Lock
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Other,
};

// The mouse message kinds, in the order of their classic message numbers
// (Move is 0x200, Wheel 0x20A).
enum class MouseKind {
    Move,
    LeftDown,
    LeftUp,
    LeftDouble,
    RightDown,
    RightUp,
    RightDouble,
    MiddleDown,
    MiddleUp,
    MiddleDouble,
    Wheel,
};
constexpr int mouse_kind_count = 11;

struct Message {
    Window* window = nullptr;
    MessageKind kind = MessageKind::Paint;
    int key = 0;
    MouseKind mouse = MouseKind::Move;
    int x = 0;
    int y = 0;
};

using WindowProc = long (*)(Window* window, const Message& message);

struct WindowDesc {
    std::string title;
    int x = 0;  // top-left corner of the client area on the screen
    int y = 0;
    int width = 0;  // client area, exactly
    int height = 0;
    WindowProc proc = nullptr;
    // The window this one belongs to (a box over the graphics window), or
    // nullptr: kept above it, and it gets the keyboard back when this one goes.
    Window* owner = nullptr;
    // The window's class as the desktop sees it (on X, the class in
    // WM_CLASS beside the program's name); empty: the backend's own.
    std::string class_name;
};

// ---- Life cycle ------------------------------------------------------------
// Makes a window, not yet shown; nullptr on failure (last_error() tells why).
Window* create_window(const WindowDesc& desc);
// Shows it; sends Size with the client size granted, synchronously.
void show_window(Window* window);
// Sends Paint synchronously when the window is invalid (a new window is).
void update_window(Window* window);
// Sends Destroy synchronously, then frees the window; it is no longer valid.
void destroy_window(Window* window);
// True while `window` is a window that was created and not destroyed.
bool window_alive(const Window* window);
// The most recently created live window, or nullptr.
Window* newest_window();
// The default procedure: Close destroys the window, the rest is ignored.
long default_window_proc(Window* window, const Message& message);

// ---- Messages --------------------------------------------------------------
// Next message, blocking (headless: timers fire on the virtual clock, keys come
// from standard input); false when it is Quit.
bool get_message(Message& message);
// Next message without waiting; false when there is none.
bool peek_message(Message& message);
// Calls the procedure of the message's window (nothing for a dead window).
long dispatch_message(const Message& message);
// Queues Quit with `code`.
void post_quit_message(int code);

// Typed senders: the only way messages enter the queue (backends and tests).
void post_key_down(Window* window, Key key);
void post_char(Window* window, unsigned char byte);
void post_mouse(Window* window, MouseKind kind, int x, int y);
void post_close(Window* window);
void post_size(Window* window, int width, int height);  // also resizes the client bitmap
// Input at `at_ms` on the window clock (for tests): read once the clock
// reaches it, a blocking read waiting for it like a timer. Until it is read
// the headless backend takes no key from the script. The headless clock moves
// only in blocking reads and waits, so a loop that only polls never sees it.
void post_key_down_at(Window* window, Key key, std::uint64_t at_ms);
void post_char_at(Window* window, unsigned char byte, std::uint64_t at_ms);
void post_mouse_at(Window* window, MouseKind kind, int x, int y, std::uint64_t at_ms);

// ---- Timers and time -------------------------------------------------------
// Starts or restarts timer `id`: a Timer message after `ms` (at least one tick).
void set_timer(Window* window, int id, unsigned ms);
void kill_timer(Window* window, int id);
// The clock the timers run on (virtual in the headless backend), in ms.
std::uint64_t window_clock_ms();
// Waits `ms` on that clock without a window (headless: returns at once).
void window_sleep_ms(unsigned ms);

// ---- Painting --------------------------------------------------------------
void invalidate_window(Window* window);
void validate_window(Window* window);
// The window's own surface over its client bitmap (client size); valid until
// the window is destroyed. Drawing on it is what the window shows.
Surface& window_surface(Window* window);
// Tells that the client bitmap was drawn on outside a wait: the display backend
// then shows it soon (at most about 60 times a second; cheap to call per drawing).
void window_drawn(Window* window);
// The client bitmap itself, for tests and snapshots.
const Bitmap& window_pixels(const Window* window);
// Client size of the window.
Point client_size(const Window* window);
// Top-left corner of the client area on the screen, where the display has it now.
Point window_position(const Window* window);
// The screen size (headless: 1920 x 1080).
Point screen_size();

// ---- The program's icon ------------------------------------------------------
// Gives the program an icon that every window opened afterwards carries (the
// desktop shows it with the window): `image`, where the pixels of colour
// `transparent` show nothing. The headless backend keeps it unused.
void set_program_icon(const Bitmap& image, Color transparent);

// ---- Snapshots -------------------------------------------------------------
// When VELTA_SNAPSHOTS names a folder: saves the client area of every live
// window as the next numbered PNG (001.png, 002.png, ...). The headless backend
// calls it before each message box and when a window closes.
void save_snapshots();

// True when the headless backend runs.
bool headless();

}  // namespace platform
