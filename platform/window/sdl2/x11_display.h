// The X connection under SDL's X11 driver, for what SDL does not do safely
// for us: waiting for input, and handing the keyboard to a window.
//
// Layer: platform/window SDL2 backend, internal. Relies on Xlib.
// SDL's own wait for events (SDL_WaitEventTimeout) wakes itself by sending
// an event to its newest window over a second connection; the server may
// take that request after the window's destruction on the first one, and
// Xlib's default error handler then ends the process (BadWindow in
// X_SendEvent). Waiting here instead, SDL never sends that event.
#pragma once

#include <SDL.h>

struct _XDisplay;  // Xlib's Display

namespace platform::sdl2_backend {

using XDisplay = ::_XDisplay;

// The X connection of `window`, or nullptr when SDL drives another kind of display.
XDisplay* x11_display_of(SDL_Window* window);
// Sends the requests still buffered, then sleeps until the server has sent
// something or `timeout_ms` has passed (negative: no limit). A signal may end
// the sleep early.
void x11_wait(XDisplay* display, int timeout_ms);
// Sends the requests still buffered, then sleeps until `fd` can be read
// (true) or the server has sent something (false).
bool x11_wait_with(XDisplay* display, int fd);
// Names the class of `window` in its WM_CLASS, beside the program's name
// that SDL gives it; for a window not yet shown, where the desktop reads it.
void x11_set_class(XDisplay* display, SDL_Window* window, const char* class_name);
// Gives `window` the keyboard, also with no window manager to do it. Does
// nothing, without an X error, when the window cannot take it now (not viewable).
void x11_give_keyboard(XDisplay* display, SDL_Window* window);

}  // namespace platform::sdl2_backend
