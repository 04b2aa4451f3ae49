// Text settings, placement by justification, output and measure.
#include <gtest/gtest.h>

#include <climits>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"
#include "platform/font/font.h"

namespace {

using namespace grwin_test;

// The drawing colour the tests draw with and then search for; ink_box counts only pixels of
// exactly this value.
constexpr int ink = 0x00FF00;

// The box of the pixels of colour c in the window; empty when there are none.
struct InkBox {
    // Starts inverted, with left above right, so a box that never sees a matching pixel reports
    // empty(); the first match sets all four edges at once.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    bool empty() const { return left > right; }
};

// Scans every pixel of the window_w by window_h window through window_pixel and widens the box to
// each match, so its cost grows with the window's area.
InkBox ink_box(int c) {
    InkBox b;
    for (int y = 0; y < window_h; ++y)
        for (int x = 0; x < window_w; ++x)
            if (window_pixel(x, y) == c) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

TEST(TextSettings, StyleCapsTheSizeAndJustifyRejectsOthers) {
    // A size of 25 comes back as 10, so the style caps the character size there; font and
    // direction are kept as given.
    settextstyle(1, 0, 25);
    textsettingstype ts{};
    gettextsettings(&ts);
    EXPECT_EQ(ts.font, 1);
    EXPECT_EQ(ts.direction, 0);
    EXPECT_EQ(ts.charsize, 10);
    settextjustify(2, 1);
    // Each of these two calls carries one value outside the accepted range, a horizontal 3 or a
    // vertical -1, and is dropped as a whole, so the earlier 2, 1 stays.
    settextjustify(3, 0);
    settextjustify(0, -1);
    gettextsettings(&ts);
    EXPECT_EQ(ts.horiz, 2);
    EXPECT_EQ(ts.vert, 1);
}

TEST_F(GrwinTest, DefaultTextSettings) {
    textsettingstype ts{};
    gettextsettings(&ts);
    EXPECT_EQ(ts.font, 0);
    EXPECT_EQ(ts.direction, 0);
    EXPECT_EQ(ts.charsize, 1);
    EXPECT_EQ(ts.horiz, 0);
    EXPECT_EQ(ts.vert, 2);
}

// One justification case: the direction and justify values passed in, and where the test expects
// the text's cell to lie relative to the point x, y.
struct PlacementCase {
    const char* name;
    int direction;
    int horiz;
    int vert;
    int cell_x;  // the cell's left edge: 0 at x, 1 centred on x, 2 ending at x
    int cell_y;  // the cell's top: 0 at y, 1 baseline at y, 2 bottom at y
};

class TextPlacement : public GrwinTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(TextPlacement, InkLiesInTheAlignedCell) {
    const PlacementCase& c = GetParam();
    const char* text = "HW";
    constexpr int x = 100, y = 80;
    settextstyle(0, c.direction, 1);
    settextjustify(c.horiz, c.vert);
    setcolor(ink);
    outtextxy(x, y, text);
    const int w = textwidth(text);
    const int h = textheight(text);
    const int ascent = platform::window_font().ascent();
    // Worked for centre_baseline: with w the width of "HW", the cell's left is 100 - w/2 and its
    // top is 80 - ascent, so the baseline falls on y.
    const int left = x - (c.cell_x == 0 ? 0 : c.cell_x == 1 ? w / 2 : w);
    const int top = y - (c.cell_y == 0 ? 0 : c.cell_y == 1 ? ascent : h);
    const InkBox b = ink_box(ink);
    ASSERT_FALSE(b.empty()) << "no text was drawn";
    // The ink must stay within the w by h cell at left, top, with one pixel of slack on each side.
    EXPECT_GE(b.left, left - 1);
    EXPECT_LE(b.right, left + w);
    EXPECT_GE(b.top, top - 1);
    EXPECT_LE(b.bottom, top + h);
    EXPECT_EQ(getx(), 0) << "outtextxy does not move the position";
}

// The lambda names each test after its case; in the vertical cases the same justify values give
// other cells, so the default 0, 2 expects the cell to end at x with its bottom at y.
INSTANTIATE_TEST_SUITE_P(Justification, TextPlacement,
                         ::testing::Values(PlacementCase{"default_top_left", 0, 0, 2, 0, 0},
                                           PlacementCase{"centre_baseline", 0, 1, 1, 1, 1},
                                           PlacementCase{"right_bottom", 0, 2, 0, 2, 2},
                                           PlacementCase{"vertical_default", 1, 0, 2, 2, 2},
                                           PlacementCase{"vertical_centre_top", 1, 1, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrwinTest, OuttextAdvancesAndOuttextxyDoesNot) {
    setcolor(ink);
    moveto(10, 10);
    // outtext moves the current x by the text's width; the later check against "ABC" shows that
    // widths of separate calls add up as for one string, while y stays put.
    outtext("AB");
    EXPECT_EQ(getx(), 10 + textwidth("AB"));
    outtextxy(150, 100, "Z");
    EXPECT_EQ(getx(), 10 + textwidth("AB"));
    outtext("C");
    EXPECT_EQ(getx(), 10 + textwidth("ABC"));
    EXPECT_EQ(gety(), 10);
}

TEST_F(GrwinTest, TextIsTransparentAndInTheDrawingColour) {
    setfillstyle(9, 0x0000FF);
    bar(0, 0, 100, 60);
    // The snapshot after the bar lets the loop tell text from background: every pixel must be
    // either ink or what it was before, so the text leaves the space around its glyphs unpainted.
    const platform::Bitmap before = platform::window_pixels(grwin::hWnd);
    setcolor(ink);
    outtextxy(10, 10, "Mm");
    bool inked = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const int now = window_pixel(x, y);
            inked |= now == ink;
            ASSERT_TRUE(now == ink || now == static_cast<int>(before.pixel(x, y))) << x << "," << y;
        }
    EXPECT_TRUE(inked);
    // setcolor also stores the colour in the module's windows_color.
    EXPECT_EQ(grwin::windows_color, ink);
}

TEST_F(GrwinTest, TextGoesToTheActivePage) {
    setactivepage(1);
    setcolor(ink);
    // Page 1 is drawn on while another page is shown, so none of its ink reaches the window until
    // it becomes the visual page.
    outtextxy(10, 10, "W");
    EXPECT_TRUE(ink_box(ink).empty());
    setvisualpage(1);
    EXPECT_FALSE(ink_box(ink).empty());
}

TEST(TextMeasure, AnswersTheFontMetricsWithAndWithoutAWindow) {
    // Runs with no window open, so the measures come from the platform font alone.
    ASSERT_EQ(grwin::hWnd, nullptr);
    const platform::GlyphSource& font = platform::window_font();
    // The byte 0x8A lies above 127, so this checks that each byte is looked up as an unsigned
    // char; the width is the sum of glyph advances and the height ignores the text.
    const int width = textwidth("Ciao\x8A");
    const int height = textheight("");
    EXPECT_EQ(height, font.height());
    int sum = 0;
    for (int b : {int{'C'}, int{'i'}, int{'a'}, int{'o'}, 0x8A})
        sum += font.glyph(static_cast<unsigned char>(b)).advance;
    EXPECT_EQ(width, sum);
    EXPECT_EQ(textwidth(""), 0);

    // With a window open the same strings must measure the same.
    initwindow(window_w, window_h);
    EXPECT_EQ(textwidth("Ciao\x8A"), width);
    EXPECT_EQ(textheight("Ciao"), height);
    closegraph();
}

// ---- Font cache ---------------------------------------------------------------------

TEST(FontCache, MakesTheRequestFromTheTablesAndEvictsTheOldest) {
    // select takes a font number, a direction and two sizes and leaves the chosen request in
    // hFont: the table gives face and weight, the height is stored negated, and the direction
    // gives escapement and orientation.
    grwin::fcache.select(10, 1, 8, 16);
    ASSERT_NE(grwin::hFont, nullptr);
    EXPECT_STREQ(grwin::hFont->face, "Monospace Bold");
    EXPECT_EQ(grwin::hFont->weight, 700);
    EXPECT_EQ(grwin::hFont->height, -16);
    EXPECT_EQ(grwin::hFont->width, 8);
    EXPECT_EQ(grwin::hFont->escapement, 900);
    EXPECT_EQ(grwin::hFont->orientation, 900);
    const grwin::font_request* first = grwin::hFont;

    // Direction 2 sets only the escapement, leaving orientation at 0, and this font's family comes
    // from the table.
    grwin::fcache.select(2, 2, 0, 12);
    EXPECT_STREQ(grwin::hFont->face, "Small");
    EXPECT_EQ(grwin::hFont->family, 50);
    EXPECT_EQ(grwin::hFont->escapement, 1800);
    EXPECT_EQ(grwin::hFont->orientation, 0);

    // Selecting the same four values again returns the cached request at the same address instead
    // of a new one.
    grwin::fcache.select(10, 1, 8, 16);
    EXPECT_EQ(grwin::hFont, first) << "the first font was found again";

    // Eight more distinct requests, sizes 1 to 8 of font 3, follow; the loop walks the ring from
    // fcache.next back to the fcache sentinel and must find no item left for font 10.
    for (int size = 1; size <= 8; ++size) grwin::fcache.select(3, 0, 0, size);
    bool found = false;
    for (grwin::cache_link* l = grwin::fcache.next; l != &grwin::fcache; l = l->next)
        found |= static_cast<grwin::font_cache_item*>(l)->font_no == 10;
    EXPECT_FALSE(found) << "eight newer fonts evict it";

    const grwin::font_request* last = grwin::hFont;
    // Font 11 lies past the table, so select changes nothing and hFont keeps the last request.
    grwin::fcache.select(11, 0, 0, 10);
    EXPECT_EQ(grwin::hFont, last) << "a font number outside the table is ignored";
}

}  // namespace
