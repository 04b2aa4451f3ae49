// The drawn message box: a light grey window with an optional exclamation
// icon, the text clipped to its area, and an OK button.
//
// Layer: platform/msgbox. Relies on window, raster and font.
// The box is drawn once on its client bitmap, which the window keeps showing;
// it stands centred on the screen, where it hides no result of the window
// under it, and belongs to the newest window, if any (kept above it, and that
// window gets the keyboard back after it); its loop serves every window,
// so other windows keep repainting and keep queuing their keys while it is up.
#include "platform/msgbox/box_window.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/font/font.h"
#include "platform/msgbox/box_layout.h"

namespace platform {

namespace {

constexpr Color face = 0xF0F0F0;
constexpr Color ink = 0x000000;
constexpr Color button_face = 0xE1E1E1;
constexpr Color button_edge = 0xD77800;  // blue: the button has the focus
constexpr Color icon_yellow = 0x00D7FF;
constexpr Color icon_edge = 0x005A8C;

// What a box's procedure knows about its box.
struct OpenBox {
    Window* window = nullptr;
    Rect button;
    bool pressed = false;  // the left button went down on OK
    bool answered = false;
};

// The boxes up now, innermost last. Never destroyed: boxes may open in exit handlers.
std::vector<std::unique_ptr<OpenBox>>& open_boxes() {
    static auto* const boxes = new std::vector<std::unique_ptr<OpenBox>>;
    return *boxes;
}

OpenBox* box_of(const Window* window) {
    for (const std::unique_ptr<OpenBox>& box : open_boxes())
        if (box->window == window) return box.get();
    return nullptr;
}

bool inside(const Rect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

void frame(Surface& surface, const Rect& r, Color colour) {
    const Brush brush = Brush::solid(colour);
    surface.fill_rect({r.left, r.top, r.right, r.top + 1}, brush);
    surface.fill_rect({r.left, r.bottom - 1, r.right, r.bottom}, brush);
    surface.fill_rect({r.left, r.top, r.left + 1, r.bottom}, brush);
    surface.fill_rect({r.right - 1, r.top, r.right, r.bottom}, brush);
}

void centred_text(Surface& surface, const Rect& r, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    const Point extent = surface.text_extent(text, length);
    surface.text_out((r.left + r.right - extent.x) / 2, (r.top + r.bottom - extent.y) / 2, text, length);
}

void draw_icon(Surface& surface, const Rect& r) {
    const Point triangle[] = {{(r.left + r.right) / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    Pen pen;
    pen.color = icon_edge;
    surface.set_pen(pen);
    surface.set_brush(Brush::solid(icon_yellow));
    surface.polygon(triangle, 3);
    centred_text(surface, {r.left, r.top + 8, r.right, r.bottom}, "!");
}

void draw_box(Surface& surface, const BoxLayout& layout) {
    surface.set_font(&window_font());
    surface.set_text_color(ink);
    surface.set_background_mode(BackgroundMode::Transparent);
    surface.set_text_align(text_align::left | text_align::top);
    surface.fill_rect({0, 0, layout.client.x, layout.client.y}, Brush::solid(face));
    if (layout.has_icon) draw_icon(surface, layout.icon);

    surface.set_clip(layout.text);
    int y = layout.text.top;
    for (const std::string& line : layout.lines) {
        if (y >= layout.text.bottom) break;
        surface.text_out(layout.text.left, y, line.data(), static_cast<int>(line.size()));
        y += layout.line_height;
    }
    surface.set_clip(std::nullopt);

    surface.fill_rect(layout.button, Brush::solid(button_face));
    frame(surface, layout.button, button_edge);
    centred_text(surface, layout.button, "OK");
}

long box_proc(Window* window, const Message& message) {
    OpenBox* box = box_of(window);
    if (box == nullptr) return default_window_proc(window, message);
    switch (message.kind) {
        case MessageKind::Char:
            if (message.key == 13 || message.key == ' ' || message.key == 27) box->answered = true;
            return 0;
        case MessageKind::Mouse:
            if (message.mouse == MouseKind::LeftDown || message.mouse == MouseKind::LeftDouble)
                box->pressed = inside(box->button, message.x, message.y);
            if (message.mouse == MouseKind::LeftUp) {
                box->answered = box->pressed && inside(box->button, message.x, message.y);
                box->pressed = false;
            }
            return 0;
        case MessageKind::Close:
            box->answered = true;
            return 0;
        default:
            return default_window_proc(window, message);
    }
}

}  // namespace

Window* open_box(const char* caption, const char* text, BoxIcon icon) {
    const Point screen = screen_size();
    const BoxLayout layout = lay_out_box(text, icon == BoxIcon::Exclamation, window_font(), screen);
    WindowDesc desc;
    desc.title = caption != nullptr ? caption : "";
    desc.width = layout.client.x;
    desc.height = layout.client.y;
    desc.owner = newest_window();
    const Point corner = place_box(layout.client, screen);
    desc.x = corner.x;
    desc.y = corner.y;
    desc.proc = box_proc;
    Window* window = create_window(desc);
    if (window == nullptr) return nullptr;
    open_boxes().push_back(std::make_unique<OpenBox>(OpenBox{window, layout.button}));
    draw_box(window_surface(window), layout);
    show_window(window);
    update_window(window);
    return window;
}

void run_box(Window* window) {
    OpenBox* box = box_of(window);
    if (box == nullptr) return;
    bool quit = false;
    int quit_code = 0;
    Message message;
    while (!box->answered && window_alive(window)) {
        if (get_message(message)) {
            dispatch_message(message);
        } else {
            quit = true;  // kept for the caller's own loop
            quit_code = message.key;
        }
    }
    auto& boxes = open_boxes();
    boxes.erase(std::find_if(boxes.begin(), boxes.end(),
                             [box](const std::unique_ptr<OpenBox>& open) { return open.get() == box; }));
    destroy_window(window);
    if (quit) post_quit_message(quit_code);
}

}  // namespace platform
