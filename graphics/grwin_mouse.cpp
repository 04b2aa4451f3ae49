// grwin: one slot per mouse message kind (0x200 move to 0x20A wheel).
//
// Layer: graphics. The slots are written only by the window procedure and
// read on the same thread; a kind outside the eleven is ignored everywhere.
#include "graphics/grwin_module.h"

namespace grwin {

int x_clicks[mouse_kinds];
int y_clicks[mouse_kinds];
bool click_ready[mouse_kinds];
mouse_handler mouse_handlers[mouse_kinds];
int current_mouse_x, current_mouse_y;

void reset_mouse_slots() {
    for (int i = 0; i < mouse_kinds; ++i) {
        x_clicks[i] = y_clicks[i] = -1;
        click_ready[i] = false;
    }
}

void record_mouse(platform::MouseKind kind, int x, int y) {
    const int slot = static_cast<int>(kind);
    // Positions travel as two unsigned 16-bit halves.
    x &= 0xFFFF;
    y &= 0xFFFF;
    current_mouse_x = x_clicks[slot] = x;
    current_mouse_y = y_clicks[slot] = y;
    click_ready[slot] = true;
    if (mouse_handlers[slot]) mouse_handlers[slot](x, y);
}

namespace {
// The slot of a kind, or -1 for another number.
int slot_of(unsigned kind) {
    return kind >= first_mouse_kind && kind < first_mouse_kind + mouse_kinds ? static_cast<int>(kind - first_mouse_kind)
                                                                             : -1;
}
}  // namespace

}  // namespace grwin

using namespace grwin;

void registermousehandler(unsigned kind, mouse_handler handler) {
    const int slot = slot_of(kind);
    if (slot >= 0) mouse_handlers[slot] = handler;
}

bool ismouseclick(unsigned kind) {
    const int slot = slot_of(kind);
    return slot >= 0 && click_ready[slot];
}

bool GR_peekmouseclick(unsigned kind, int& x, int& y) {
    if (!ismouseclick(kind)) {
        x = y = -1;
        return false;
    }
    const int slot = slot_of(kind);
    x = x_clicks[slot];
    y = y_clicks[slot];
    return true;
}

void getmouseclick(unsigned kind, int& x, int& y) {
    if (GR_peekmouseclick(kind, x, y)) click_ready[slot_of(kind)] = false;
}

void clearmouseclick(unsigned kind) {
    const int slot = slot_of(kind);
    if (slot >= 0) click_ready[slot] = false;
}

int mousex() { return current_mouse_x; }
int mousey() { return current_mouse_y; }
