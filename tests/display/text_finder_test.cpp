// The text finder of the window tests: it must find a text exactly where it
// was drawn and nowhere else, so that a box or a window that does not show
// the text fails the test that looks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/font/font.h"
#include "tests/display/text_finder.h"

namespace {

constexpr platform::Color black = 0x000000, white = 0xFFFFFF, face = 0xF0F0F0;

// A 300 x 60 screen of `background` with `text` drawn at (x, y) in `ink`.
platform::Bitmap screen_with(const char* text, int x, int y, platform::Color ink, platform::Color background = face) {
    platform::Bitmap screen(300, 60, background);
    platform::Surface surface;
    surface.select_bitmap(&screen);
    surface.set_font(&platform::window_font());
    surface.set_text_color(ink);
    surface.set_background_mode(platform::BackgroundMode::Transparent);
    surface.set_text_align(platform::text_align::left | platform::text_align::top);
    surface.text_out(x, y, text, static_cast<int>(std::strlen(text)));
    return screen;
}

// The top-left corner of the box around the screen's pixels of colour `ink`.
platform::Point ink_corner(const platform::Bitmap& screen, platform::Color ink) {
    platform::Point corner{screen.width(), screen.height()};
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) == ink) corner = {std::min(corner.x, x), std::min(corner.y, y)};
    return corner;
}

TEST(TextFinder, FindsTheTextWhereItsInkStands) {
    const platform::Bitmap screen = screen_with("N. 1 - ERRORE", 37, 11, black);
    const std::optional<platform::Point> at = display_test::find_text(screen, "N. 1 - ERRORE", black);
    ASSERT_TRUE(at.has_value());
    const platform::Point ink = ink_corner(screen, black);
    EXPECT_EQ(at->x, ink.x);
    EXPECT_EQ(at->y, ink.y);
}

struct Miss {
    const char* name;
    const char* drawn;
    const char* sought;
    platform::Color ink_drawn;
    platform::Color ink_sought;
    int x;
};

TEST(TextFinder, MissesWhatIsNotShownInItsInk) {
    const Miss cases[] = {
        {"another last letter", "ERRORI E WARNING", "ERRORE E WARNING", black, black, 20},
        {"one letter more inside", "Vettore di dimensione", "Vettore dl dimensione", black, black, 20},
        {"another colour", "RIORDINA", "RIORDINA", white, black, 20},
        {"cut by the screen's edge", "RIORDINA", "RIORDINA", black, black, 260},
        {"nothing drawn", "", "OK", black, black, 20},
    };
    for (const Miss& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Bitmap screen = screen_with(c.drawn, c.x, 20, c.ink_drawn);
        EXPECT_FALSE(display_test::find_text(screen, c.sought, c.ink_sought).has_value());
    }
}

TEST(TextFinder, MissesTheTextWithAStrayInkPixelInsideItsBox) {
    platform::Bitmap screen = screen_with("OK", 20, 20, black);
    const platform::Point ink = ink_corner(screen, black);
    ASSERT_TRUE(display_test::find_text(screen, "OK", black).has_value());
    // A pixel of the text's box that the font leaves blank, inked.
    for (int dx = 1; dx < 8; ++dx)
        for (int dy = 1; dy < 12; ++dy)
            if (screen.pixel(ink.x + dx, ink.y + dy) != black) {
                screen.set_pixel(ink.x + dx, ink.y + dy, black);
                EXPECT_FALSE(display_test::find_text(screen, "OK", black).has_value()) << dx << "," << dy;
                return;
            }
    FAIL() << "no blank pixel inside the O";
}

TEST(TextFinder, FindsAPartOfALongerTextAndTheTextOnAnyBackground) {
    EXPECT_TRUE(display_test::find_text(screen_with("hai Perso giocatore 1!!!", 5, 5, white, black),
                                        "hai Perso giocatore 1!!", white)
                    .has_value());
    EXPECT_TRUE(display_test::find_text(screen_with("Quale gioco vuoi fare?", 5, 30, white, 0xFF9696),
                                        "Quale gioco vuoi fare?", white)
                    .has_value());
}

}  // namespace
