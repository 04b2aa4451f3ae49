// The four pages: drawing on a page that is not shown, showing it, repainting.
#include <gtest/gtest.h>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"

namespace {

using namespace grwin_test;

// Page 1 is active while page 0 is shown, so bar paints only page 1's bitmap. Setting pages 5, -1
// and 4 is expected to change nothing, which leaves 0 to 3 as the valid pages.
TEST_F(GrwinTest, DrawingOnAHiddenPageLeavesTheWindowUntilShown) {
    setactivepage(1);
    ASSERT_NE(grwin::hBitmap[1], nullptr);
    EXPECT_EQ(page_pixel(1, 100, 100), default_bk) << "a new page starts in the background colour";
    setfillstyle(1, 0x0000FF);
    bar(10, 10, 30, 30);
    EXPECT_EQ(window_pixel(20, 20), default_bk);
    EXPECT_EQ(getpixel(20, 20), 0x0000FF) << "getpixel reads the active page";
    EXPECT_EQ(page_pixel(0, 20, 20), default_bk);

    setvisualpage(1);
    EXPECT_EQ(getvisualpage(), 1);
    EXPECT_EQ(window_pixel(20, 20), 0x0000FF);

    setvisualpage(5);
    setvisualpage(-1);
    setactivepage(4);
    EXPECT_EQ(getvisualpage(), 1);
    EXPECT_EQ(getactivepage(), 1);

    setvisualpage(0);
    EXPECT_EQ(window_pixel(20, 20), default_bk);
}

// When the active page is also the visual one, drawing reaches the window as well as the page
// bitmap. Drawing on page 0 while page 1 is shown leaves the window alone.
TEST_F(GrwinTest, ShownPageDrawsOnBothWhileAnotherIsActive) {
    setactivepage(1);
    setvisualpage(1);
    setactivepage(0);
    putpixel(5, 5, 0x00FF00);
    EXPECT_EQ(page_pixel(0, 5, 5), 0x00FF00);
    EXPECT_NE(window_pixel(5, 5), 0x00FF00) << "page 0 is not shown";
    setactivepage(1);
    putpixel(6, 6, 0x00FF00);
    EXPECT_EQ(page_pixel(1, 6, 6), 0x00FF00);
    EXPECT_EQ(window_pixel(6, 6), 0x00FF00);
}

TEST_F(GrwinTest, RepaintShowsTheVisualPage) {
    setactivepage(1);
    setvisualpage(1);
    setactivepage(0);
    grwin::hBitmap[1]->set_pixel(9, 9, 0x778899);
    // Invalidating and pumping makes the window repaint from the visual page's bitmap, so a pixel
    // set straight into hBitmap[1] shows up.
    platform::invalidate_window(grwin::hWnd);
    pump();
    EXPECT_EQ(window_pixel(9, 9), 0x778899);
    // The repaint changes only the window: surface 1 still draws on page 0, the active page.
    EXPECT_EQ(grwin::hdc[1]->bitmap(), grwin::hBitmap[0].get()) << "surface 1 keeps the active page";
}

// The current position belongs to the active page's surface, so moving on page 1 leaves page 0 at
// 0.
TEST_F(GrwinTest, ThePositionFollowsTheShownSurface) {
    setactivepage(1);
    moveto(40, 50);  // only on page 1: the window is not shown it
    EXPECT_EQ(getx(), 40);
    EXPECT_EQ(gety(), 50);
    setactivepage(0);
    EXPECT_EQ(getx(), 0);
}

}  // namespace
