// The programs' icon: the turtle's figure heading north, scaled up, in its
// own colours.
#include <gtest/gtest.h>

#include "library/Tarta/icona.h"

namespace {

constexpr platform::Color contorno = 10 + 30 * 256 + 1 * 65536;    // the figure's dark outline
constexpr platform::Color guscio = 0 + 150 * 256 + 40 * 65536;     // the shell, green
constexpr platform::Color disegno = 150 + 220 * 256 + 60 * 65536;  // its pattern, light green

TEST(Icona, EachPixelOfTheFigureIsASquareOfThreeInItsColour) {
    const platform::Bitmap icona = icona_tartaruga();
    ASSERT_EQ(icona.width(), 48);
    ASSERT_EQ(icona.height(), 48);
    const struct {
        int colonna, riga;  // a pixel of the 16 x 16 figure
        platform::Color colore;
    } casi[] = {
        {0, 0, icona_trasparente},  // outside the figure
        {7, 0, contorno},           // the tip of the head
        {4, 5, guscio},
        {7, 7, disegno},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(::testing::Message() << "figure pixel " << c.colonna << ", " << c.riga);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(icona.pixel(c.colonna * 3 + x, c.riga * 3 + y), c.colore) << x << ", " << y;
    }
}

}  // namespace
