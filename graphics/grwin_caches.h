// grwin internals: the pen cache and the font cache, two small rings of
// items kept most recently used first, with a free list.
//
// Layer: graphics. Relies on the raster's Pen (a value: "deleting" a pen is
// dropping it). Guarantees: neither cache ever holds more than its 8 items and
// neither allocates after construction.
#pragma once

#include "platform/raster/raster.h"

namespace grwin {

// The links every ring item carries; a ring's head is one as well.
struct cache_link {
    cache_link* next = nullptr;
    cache_link* prev = nullptr;
};

// A ring of at most Capacity items (Item derives from cache_link), most
// recently used first after the head, with the unused items on a free list.
template <class Item, int Capacity>
class cache_ring : public cache_link {
public:
    cache_ring() {
        next = prev = this;
        for (int i = 0; i + 1 < Capacity; ++i) items[i].next = &items[i + 1];
        items[Capacity - 1].next = nullptr;
        free = &items[0];
    }
    cache_ring(const cache_ring&) = delete;
    cache_ring& operator=(const cache_ring&) = delete;

    // The first item from the front that satisfies `match`, or nullptr.
    template <class Match>
    Item* find(Match match) {
        for (cache_link* l = next; l != this; l = l->next)
            if (match(*static_cast<Item*>(l))) return static_cast<Item*>(l);
        return nullptr;
    }
    // Moves a linked item to the front.
    void move_to_front(Item* item) {
        unlink(item);
        link_front(item);
    }
    // A free item, or else the least recently used one unlinked (evicted is
    // then set, so the caller drops what it held). Not yet linked.
    Item* take(bool& evicted) {
        evicted = false;
        if (free) {
            Item* item = free;
            free = static_cast<Item*>(free->next);
            return item;
        }
        Item* item = static_cast<Item*>(prev);
        unlink(item);
        evicted = true;
        return item;
    }
    void link_front(Item* item) {
        item->prev = this;
        item->next = next;
        next->prev = item;
        next = item;
    }

    Item* free;
    Item items[Capacity];

private:
    static void unlink(cache_link* item) {
        item->prev->next = item->next;
        item->next->prev = item->prev;
    }
};

// ---- Pens ------------------------------------------------------------------

struct pen_cache_item : cache_link {
    platform::Pen pen;
    int color = 0;  // unmasked, as asked
    int width = 0;
    int style = 0;
    unsigned pattern = 0;
};

class pen_cache : public cache_ring<pen_cache_item, 8> {
public:
    // Makes the pen of `color` and the current line settings the selected
    // one (hPen) on both surfaces, from the cache or newly made.
    void select(int color);
};

// Reads the low 16 bits of `pattern` from bit 0 as alternating runs, a dash
// (possibly empty) first, and stores their lengths, closing with a gap that
// brings the sum to 16. Returns the number of runs, or 0 when the pattern
// needs more than `capacity` runs (nothing past runs[capacity - 1] is written).
int convert_userbits(unsigned long* runs, int capacity, unsigned pattern);

// ---- Fonts -----------------------------------------------------------------

// The font asked for: what the text of one font number, direction and size looks like.
struct font_request {
    int height = 0;  // negative: character height
    int width = 0;
    int escapement = 0;   // tenths of a degree
    int orientation = 0;  // tenths of a degree
    int weight = 0;
    int family = 0;  // pitch and family byte
    const char* face = "";
};

struct font_cache_item : cache_link {
    font_request font;
    int font_no = 0;
    int direction = 0;
    int width = 0;
    int height = 0;
};

class font_cache : public cache_ring<font_cache_item, 8> {
public:
    // Makes the font of these keys the selected one (hFont) on both
    // surfaces, from the cache or newly made; a font number outside 0 to 10
    // is ignored. The platform has one window font, which every request maps to.
    void select(int font, int direction, int width, int height);
};

}  // namespace grwin
