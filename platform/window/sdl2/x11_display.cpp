// The X connection under SDL's X11 driver: the wait for input and the
// keyboard hand-over (see the header for why they are ours).
//
// Layer: platform/window SDL2 backend. Relies on SDL's window information
// and on Xlib; everything runs on the one thread that drives SDL.
#include "platform/window/sdl2/x11_display.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <string>

namespace platform::sdl2_backend {

namespace {

int ignore_x_error(Display*, XErrorEvent*) { return 0; }

bool window_info(SDL_Window* window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

XDisplay* x11_display_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    return window_info(window, info) ? info.info.x11.display : nullptr;
}

void x11_wait(XDisplay* display, int timeout_ms) {
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    ::poll(&connection, 1, timeout_ms < 0 ? -1 : timeout_ms);
}

bool x11_wait_with(XDisplay* display, int fd) {
    XFlush(display);
    if (XEventsQueued(display, QueuedAlready) > 0) return false;
    pollfd sources[2] = {{fd, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
    ::poll(sources, 2, -1);
    return sources[0].revents != 0;
}

void x11_set_class(XDisplay* display, SDL_Window* window, const char* class_name) {
    SDL_SysWMinfo info;
    if (!window_info(window, info)) return;
    XClassHint* hint = XAllocClassHint();
    if (hint == nullptr) return;
    std::string name;
    XClassHint old{};
    if (XGetClassHint(display, info.info.x11.window, &old) != 0) {
        if (old.res_name != nullptr) name = old.res_name;
        XFree(old.res_name);
        XFree(old.res_class);
    }
    hint->res_name = const_cast<char*>(name.c_str());
    hint->res_class = const_cast<char*>(class_name);
    XSetClassHint(display, info.info.x11.window, hint);
    XFree(hint);
}

void x11_give_keyboard(XDisplay* display, SDL_Window* window) {
    SDL_SysWMinfo info;
    if (!window_info(window, info)) return;
    XSync(display, False);  // errors of earlier requests still go to the usual handler
    const XErrorHandler usual = XSetErrorHandler(ignore_x_error);
    XSetInputFocus(display, info.info.x11.window, RevertToParent, CurrentTime);
    XSync(display, False);
    XSetErrorHandler(usual);
}

}  // namespace platform::sdl2_backend
