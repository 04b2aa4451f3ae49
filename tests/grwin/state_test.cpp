// The drawing state: defaults, colours, fill patterns, viewport and clearing,
// pixels, position and the mode queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"

namespace {

using namespace grwin_test;

// The fill colour starts equal to the default drawing colour, and the line pattern with all 32
// bits set. The viewport and getmaxx/getmaxy cover the 200 by 150 window.
TEST_F(GrwinTest, OpensWithTheDefaults) {
    EXPECT_EQ(getcolor(), default_color);
    EXPECT_EQ(getbkcolor(), default_bk);
    linesettingstype ls{};
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, 0);
    EXPECT_EQ(ls.upattern, 0xFFFFFFFFu);
    EXPECT_EQ(ls.thickness, 1);
    fillsettingstype fs{};
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, 1);
    EXPECT_EQ(fs.color, default_color);
    viewporttype vp{};
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.top, 0);
    EXPECT_EQ(vp.right, window_w - 1);
    EXPECT_EQ(vp.bottom, window_h - 1);
    int ax = 0, ay = 0;
    getaspectratio(&ax, &ay);
    EXPECT_EQ(ax, 10000);
    EXPECT_EQ(ay, 10000);
    EXPECT_EQ(getactivepage(), 0);
    EXPECT_EQ(getvisualpage(), 0);
    EXPECT_EQ(getmaxx(), window_w - 1);
    EXPECT_EQ(getmaxy(), window_h - 1);
    // The first paint cleared the page and showed it.
    EXPECT_EQ(getpixel(5, 5), default_bk);
    EXPECT_EQ(window_pixel(window_w - 1, window_h - 1), default_bk);
}

// Patterns 13 and -1 lie outside the table and are expected to leave pattern 3 and its colour from
// the first call.
TEST_F(GrwinTest, OutOfRangeSettingsKeepTheOldState) {
    setfillstyle(3, 0x0000FF);
    setfillstyle(13, 0x00FF00);
    setfillstyle(-1, 0x00FF00);
    fillsettingstype fs{};
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, 3);
    EXPECT_EQ(fs.color, 0x0000FF);
}

// The aspect ratio stores whatever it is given; a circle under a zero y
// value (which would divide by zero) draws nothing.
TEST_F(GrwinTest, AspectRatioStoresAnyValues) {
    // Zero and negative values are stored as given. gx and gy start at 1, so a call that wrote
    // nothing would fail the check.
    for (const auto& [ax, ay] : {std::pair{3, 4}, std::pair{0, 4}, std::pair{3, -1}, std::pair{-7, 0}}) {
        SCOPED_TRACE(::testing::Message() << ax << ":" << ay);
        setaspectratio(ax, ay);
        int gx = 1, gy = 1;
        getaspectratio(&gx, &gy);
        EXPECT_EQ(gx, ax);
        EXPECT_EQ(gy, ay);
    }
    // With an aspect-ratio y of 0, the circle must leave the whole drawing area in the background
    // colour.
    setaspectratio(10000, 0);
    setcolor(0xFFFFFF);
    circle(50, 50, 20);
    for (int y = 0; y < window_h; ++y)
        for (int x = 0; x < window_w; ++x) ASSERT_EQ(getpixel(x, y), default_bk) << x << "," << y;
}

// ---- Fill patterns ------------------------------------------------------------

struct PatternCase {
    int pattern;
    // One byte per row of an 8 by 8 tile, with the most significant bit as the leftmost pixel.
    unsigned char rows[8];
};

class FillPatterns : public GrwinTest, public ::testing::WithParamInterface<PatternCase> {};

// The bar from (0, 0) to (17, 17) covers the checked 16 by 16 square, two tiles each way. Clear
// bits are painted in the background colour rather than left as they were.
TEST_P(FillPatterns, PaintSetBitsInTheFillColourAndClearBitsInTheBackground) {
    const PatternCase& c = GetParam();
    constexpr int fill = 0x0000FF;
    constexpr int back = 0x00FF00;
    setbkcolor(back);
    cleardevice();
    setcolor(0xFFFFFF);
    setfillstyle(c.pattern, fill);
    bar(0, 0, 17, 17);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y);
            // Picks bit 7 - (x & 7) of row y & 7. For pattern 3, row 0 is 0x01, so only x = 7 and
            // x = 15 are set in rows 0 and 8.
            const bool set = (c.rows[y & 7] >> (7 - (x & 7))) & 1;
            ASSERT_EQ(getpixel(x, y), set ? fill : back);
            ASSERT_EQ(window_pixel(x, y), set ? fill : back);
        }
}

INSTANTIATE_TEST_SUITE_P(Table, FillPatterns,
                         ::testing::Values(PatternCase{1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
                                           PatternCase{2, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}},
                                           PatternCase{3, {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}},
                                           PatternCase{4, {0x81, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0}},
                                           PatternCase{5, {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81}},
                                           PatternCase{6, {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}},
                                           PatternCase{7, {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF}},
                                           PatternCase{8, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
                                           PatternCase{9, {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
                                           PatternCase{10, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
                                           PatternCase{11, {0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11, 0x00}}),
                         [](const ::testing::TestParamInfo<PatternCase>& info) {
                             return "pattern_" + std::to_string(info.param.pattern);
                         });

// Pattern 0 leaves the bar's pixels at the background colour.
TEST_F(GrwinTest, PatternZeroPaintsNothing) {
    setfillstyle(0, 0x0000FF);
    bar(0, 0, 20, 20);
    EXPECT_EQ(getpixel(5, 5), default_bk);
}

// setfillpattern makes the user pattern, number 12, current with its colour, and getfillpattern
// hands the eight rows back. Row 0 is 0xF0, so x 0..3 are red and x = 4 is background; row 1,
// 0x0F, is the reverse.
TEST_F(GrwinTest, UserPatternIsKeptAndPainted) {
    const char rows[8] = {'\xF0', '\x0F', '\xF0', '\x0F', '\xF0', '\x0F', '\xF0', '\x0F'};
    setfillpattern(rows, 0xFF0000);
    fillsettingstype fs{};
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, 12);
    EXPECT_EQ(fs.color, 0xFF0000);
    char back[8] = {};
    getfillpattern(back);
    EXPECT_EQ(std::memcmp(back, rows, 8), 0);
    bar(0, 0, 8, 2);
    EXPECT_EQ(getpixel(0, 0), 0xFF0000);
    EXPECT_EQ(getpixel(4, 0), default_bk);
    EXPECT_EQ(getpixel(0, 1), default_bk);
    EXPECT_EQ(getpixel(4, 1), 0xFF0000);
}

// bar paints in the fill colour, and line afterwards still uses the drawing colour: the fill does
// not replace it.
TEST_F(GrwinTest, FillColourThenDrawingColourAgain) {
    setcolor(0x00FF00);
    setfillstyle(1, 0x0000FF);
    bar(0, 0, 10, 10);
    line(0, 20, 10, 20);
    EXPECT_EQ(getpixel(5, 5), 0x0000FF);
    EXPECT_EQ(getpixel(5, 20), 0x00FF00);
}

// ---- Viewport, clearing, pixels -------------------------------------------------

TEST_F(GrwinTest, ClearviewportClearsTheViewportOnly) {
    // clearviewport paints the viewport from 10 to 108 in the background colour. Pixel 109, the
    // given right and bottom, is expected to stay, as are pixels left of or below the viewport.
    setbkcolor(0x0000FF);
    setviewport(10, 10, 109, 109, 1);
    clearviewport();
    EXPECT_EQ(window_pixel(10, 10), 0x0000FF);
    EXPECT_EQ(window_pixel(108, 108), 0x0000FF);
    EXPECT_EQ(window_pixel(109, 109), default_bk);
    EXPECT_EQ(window_pixel(9, 50), default_bk);
    EXPECT_EQ(window_pixel(50, 109), default_bk);
}

// Coordinates are relative to the viewport's top left, so (0, 0) lands on window (20, 30). (50, 5)
// would land on (70, 35), past the right edge 60, so it is clipped and getpixel answers -1 for it.
// putpixel leaves the current position at 0.
TEST_F(GrwinTest, ViewportMovesTheOriginAndClips) {
    setviewport(20, 30, 60, 70, 1);
    putpixel(0, 0, 0xABCDEF);
    putpixel(50, 5, 0xABCDEF);  // right of the viewport: clipped
    EXPECT_EQ(window_pixel(20, 30), 0xABCDEF);
    EXPECT_EQ(window_pixel(70, 35), default_bk);
    EXPECT_EQ(getpixel(0, 0), 0xABCDEF);
    EXPECT_EQ(getpixel(50, 5), -1) << "a point outside the clip answers -1";
    EXPECT_EQ(getx(), 0);
}

// cleardevice fills the whole page, outside the clip too, including (1900, 1000) far beyond the
// window.
TEST_F(GrwinTest, CleardeviceIgnoresTheClip) {
    setviewport(20, 30, 60, 70, 1);
    setbkcolor(0x0000FF);
    cleardevice();
    EXPECT_EQ(window_pixel(0, 0), 0x0000FF);
    EXPECT_EQ(window_pixel(window_w - 1, window_h - 1), 0x0000FF);
    EXPECT_EQ(page_pixel(0, 1900, 1000), 0x0000FF);
}

// The page spans 0..1919 by 0..1079, and coordinates just outside it answer -1. Points beyond the
// window but inside the page still hold and return colours.
TEST_F(GrwinTest, GetpixelOutsideThePageAnswersMinusOne) {
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {1920, 0}, {0, 1080}}) {
        SCOPED_TRACE(::testing::Message() << x << "," << y);
        EXPECT_EQ(getpixel(x, y), -1);
    }
    // Beyond the drawing area but inside the page: the page's colour.
    EXPECT_EQ(getpixel(500, 500), default_bk);
    putpixel(500, 500, 0x123456);
    EXPECT_EQ(getpixel(500, 500), 0x123456);
}

// Only the low 24 bits are kept: 0xFF0A0B0C becomes 0x0A0B0C on the page and in the window.
TEST_F(GrwinTest, PutpixelMasksTheColour) {
    putpixel(3, 3, static_cast<int>(0xFF0A0B0Cu));
    EXPECT_EQ(getpixel(3, 3), 0x0A0B0C);
    EXPECT_EQ(window_pixel(3, 3), 0x0A0B0C);
}

TEST_F(GrwinTest, MovetoAndMoverel) {
    moveto(30, 40);
    moverel(5, -10);
    EXPECT_EQ(getx(), 35);
    EXPECT_EQ(gety(), 30);
}

// The mode names carry the window's size. detectgraph reports driver 9 and mode 2, matching
// getgraphmode.
TEST_F(GrwinTest, ModeQueries) {
    EXPECT_STREQ(getmodename(1), "200 x 150 EGA");
    EXPECT_STREQ(getmodename(2), "200 x 150 VGA");
    EXPECT_EQ(getmaxmode(), 3);
    EXPECT_EQ(getgraphmode(), 2);
    int driver = 0, mode = 0;
    detectgraph(&driver, &mode);
    EXPECT_EQ(driver, 9);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(getmaxcolor(), 0xFFFFFF);
}

// graphdefaults restores the colours, the viewport with clipping off, and the solid fill in the
// default fill colour. That colour equals default_color, so bar paints default_color even after
// pattern 0 was set.
TEST_F(GrwinTest, GraphdefaultsResetsStateViewportAndBrush) {
    setcolor(0x0000FF);
    setbkcolor(0x00FF00);
    setfillstyle(0, 0x0000FF);
    setviewport(20, 30, 60, 70, 1);
    graphdefaults();
    EXPECT_EQ(getcolor(), default_color);
    EXPECT_EQ(getbkcolor(), default_bk);
    viewporttype vp{};
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.clip, 0);
    bar(0, 0, 4, 4);
    EXPECT_EQ(window_pixel(1, 1), default_color) << "the solid brush in the default fill colour";
    cleardevice();
    EXPECT_EQ(window_pixel(1, 1), default_bk);
}

}  // namespace
