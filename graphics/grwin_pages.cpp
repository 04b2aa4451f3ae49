// grwin: the four pages, the active one (drawn on) and the visual one (shown).
//
// Layer: graphics. Relies on the raster's bitmaps and block copy. Guarantees:
// a page number outside 0 to 3 changes nothing; a page's bitmap is made on
// first use, screen-sized and cleared to the background colour.
#include "graphics/grwin_module.h"

namespace grwin {

namespace {
constexpr int page_count = 4;

bool valid_page(int page) { return page >= 0 && page < page_count; }

// Copies the drawing area between the window and surface 1, clips lifted.
void copy_drawing_area(platform::Surface& target, const platform::Surface& source) {
    platform::copy_block(target, -view_settings.left, -view_settings.top, window_width, window_height, source,
                         -view_settings.left, -view_settings.top);
}
}  // namespace

void allocate_new_graphic_page(int page) {
    if (!hdc[1]) return;
    hBitmap[page] = std::make_unique<platform::Bitmap>(screen_width, screen_height);
    hdc[1]->select_bitmap(hBitmap[page].get());
    fill_page(*hdc[1]);
}

}  // namespace grwin

using namespace grwin;

void setactivepage(int page) {
    if (!valid_page(page)) return;
    if (hdc[1]) {
        if (!hBitmap[page])
            allocate_new_graphic_page(page);
        else
            hdc[1]->select_bitmap(hBitmap[page].get());
        if (!gr_handle_redraw && active_page == visual_page && hdc[0])
            hdc[1]->move_to(hdc[0]->position().x, hdc[0]->position().y);
    }
    active_page = page;
}

void setvisualpage(int page) {
    if (!valid_page(page)) return;
    if (hdc[0] && hdc[1]) {
        platform::Surface& screen = *hdc[0];
        platform::Surface& memory = *hdc[1];
        if (!hBitmap[page]) allocate_new_graphic_page(page);
        if (!gr_handle_redraw && active_page == visual_page) {
            // The window holds drawings the page lacks: keep them first.
            memory.select_bitmap(hBitmap[active_page].get());
            const std::optional<platform::Rect> clip = memory.clip();
            memory.set_clip(std::nullopt);
            copy_drawing_area(memory, screen);
            memory.set_clip(clip);
            memory.move_to(screen.position().x, screen.position().y);
        }
        const std::optional<platform::Rect> screen_clip = screen.clip();
        const std::optional<platform::Rect> memory_clip = memory.clip();
        screen.set_clip(std::nullopt);
        memory.set_clip(std::nullopt);
        memory.select_bitmap(hBitmap[page].get());
        copy_drawing_area(screen, memory);
        screen.set_clip(screen_clip);
        memory.set_clip(memory_clip);
        if (page != active_page) memory.select_bitmap(hBitmap[active_page].get());
        if (active_page != visual_page) screen.move_to(memory.position().x, memory.position().y);
    }
    visual_page = page;
}

int getactivepage() { return active_page; }
int getvisualpage() { return visual_page; }
