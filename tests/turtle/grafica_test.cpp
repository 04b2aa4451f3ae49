// The shared frame: opening and closing the window by the count of on-screen
// objects, the frame of a new window, and its rescaling.
#include <gtest/gtest.h>

#include "tests/turtle/sonda.h"

using namespace prova;

// The second and fourth cases show that a side of 5 or 9 pixels gives the 800 x 600 frame for both
// sides, not only for the small one.
TEST(Grafica, FirstTurtleOpensTheWindowAtTheSizeAsked) {
    const struct {
        int w, h;
        float larghezz, altezz;
    } casi[] = {
        {800, 600, 799, 599},
        {5, 700, 799, 599},
        {1000, 800, 999, 799},
        {700, 9, 799, 599},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        {
            Tartaruga t(c.w, c.h);
            // Width and height are the last pixel index, one less than the size asked, so 800
            // gives 799 and a centre of 399.5.
            EXPECT_EQ(Grafica::Larghezza(), c.larghezz);
            EXPECT_EQ(Grafica::Altezza(), c.altezz);
            EXPECT_EQ(Grafica::CentroX(), c.larghezz * 0.5f);
            EXPECT_EQ(Grafica::CentroY(), c.altezz * 0.5f);
            EXPECT_EQ(Grafica::ScalaX(), 1.0f);
            EXPECT_EQ(Grafica::ScalaY(), 1.0f);
            // One turtle raises IstanzeGrafiche by 2, and both counters drop to 0 once it leaves
            // the inner scope.
            EXPECT_EQ(GraficaAttiva, 1);
            EXPECT_EQ(Grafica::IstanzeGrafiche, 2);
        }
        EXPECT_EQ(Grafica::IstanzeGrafiche, 0);
        EXPECT_EQ(GraficaAttiva, 0);
    }
}

// A second turtle asking 1000 x 800 only adds 2 to the count; the frame stays 800 x 600, and
// destroying that turtle leaves the window open.
TEST(Grafica, LaterTurtlesOnlyCount) {
    Tartaruga a(800, 600);
    {
        Tartaruga b(1000, 800);
        EXPECT_EQ(Grafica::IstanzeGrafiche, 4);
        EXPECT_EQ(Grafica::Larghezza(), 799.0f);
        EXPECT_EQ(getmaxx(), 799);
    }
    EXPECT_EQ(Grafica::IstanzeGrafiche, 2);
    EXPECT_EQ(GraficaAttiva, 1);
}

// A base built directly and its copy add 1 each, so with the turtle's 2 the count reaches 4.
TEST(Grafica, ACopiedBaseCountsLikeAConstructedOne) {
    Tartaruga t(800, 600);
    {
        Grafica g(0, 0);
        Grafica copia(g);
        EXPECT_EQ(Grafica::IstanzeGrafiche, 4);
    }
    EXPECT_EQ(Grafica::IstanzeGrafiche, 2);
    EXPECT_EQ(GraficaAttiva, 1);
}

// The window opened after the first turtle is gone starts grey again, in ColorBK and on screen,
// whatever colour the old one was cleared to.
TEST(Grafica, ANewWindowStartsGreyAgain) {
    {
        Tartaruga t(800, 600);
        EXPECT_EQ(packed(Grafica::ColorBK), grigio);
        t.ClearScreen(Azzurro);
        EXPECT_EQ(packed(Grafica::ColorBK), packed(Azzurro));
    }
    Tartaruga t(800, 600);
    EXPECT_EQ(packed(Grafica::ColorBK), grigio);
    EXPECT_EQ(getpixel(10, 10), grigio);
}

// In the first case ScalaX is 799 / 20 = 39.95 and CentroX is 10 * 39.95 = 399.5; with bottom 0
// the second puts CentroY at 599; reversed edges give negative scales and the same centres.
TEST(Grafica, FinestraVisibileRescalesTheFrame) {
    Tartaruga t(800, 600);
    const struct {
        float l, top, r, b;
        float scalX, scalY, centrX, centrY;
    } casi[] = {
        {-10, 10, 10, -10, 799.0f / 20, 599.0f / 20, 399.5f, 299.5f},
        {0, 100, 200, 0, 799.0f / 200, 5.99f, 0, 599},
        {10, -10, -10, 10, -799.0f / 20, -599.0f / 20, 399.5f, 299.5f},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.l);
        Grafica::FinestraVisibile(c.l, c.top, c.r, c.b);
        EXPECT_FLOAT_EQ(Grafica::ScalaX(), c.scalX);
        EXPECT_FLOAT_EQ(Grafica::ScalaY(), c.scalY);
        EXPECT_FLOAT_EQ(Grafica::CentroX(), c.centrX);
        EXPECT_FLOAT_EQ(Grafica::CentroY(), c.centrY);
        // The rectangle's corners land on the drawing area's corners.
        EXPECT_NEAR(c.l * Grafica::ScalaX() + Grafica::CentroX(), 0, 1e-3);
        EXPECT_NEAR(c.r * Grafica::ScalaX() + Grafica::CentroX(), 799, 1e-3);
        EXPECT_NEAR(Grafica::CentroY() - c.b * Grafica::ScalaY(), 599, 1e-3);
    }
}

TEST(Grafica, FinestraVisibileWithEqualEdgesIsIgnored) {
    Tartaruga t(800, 600);
    Grafica::FinestraVisibile(-10, 10, 10, -10);
    const float sx = Grafica::ScalaX(), sy = Grafica::ScalaY(), cx = Grafica::CentroX(), cy = Grafica::CentroY();
    // Equal left and right (5, 5) or equal top and bottom (3, 3) leave all four values as the
    // first call set them.
    Grafica::FinestraVisibile(5, 10, 5, -10);
    Grafica::FinestraVisibile(-10, 3, 10, 3);
    EXPECT_EQ(Grafica::ScalaX(), sx);
    EXPECT_EQ(Grafica::ScalaY(), sy);
    EXPECT_EQ(Grafica::CentroX(), cx);
    EXPECT_EQ(Grafica::CentroY(), cy);
}

// After the drawing area changes size, ResetDimension (and every ClearScreen,
// which calls it) reads the new size; the centre and the scales stay, so the
// visible logical range grows or shrinks on the right and at the bottom.
TEST(Grafica, ResetDimensionReadsANewSizeAndKeepsCentreAndScales) {
    Tartaruga t(800, 600);
    Grafica::FinestraVisibile(-10, 10, 10, -10);
    const float sx = Grafica::ScalaX(), sy = Grafica::ScalaY(), cx = Grafica::CentroX(), cy = Grafica::CentroY();
    const struct {
        int w, h;
        bool cancella;
    } casi[] = {{1000, 700, false}, {640, 480, true}, {800, 600, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // The assert stops the case if getmaxx does not yet report the posted size.
        platform::post_size(grwin::hWnd, c.w, c.h);
        GR_delay(1);
        ASSERT_EQ(getmaxx(), c.w - 1);
        // The second case reads the size through ClearScreen, the others through ResetDimension
        // directly.
        if (c.cancella)
            t.ClearScreen(Trasparente);
        else
            Grafica::ResetDimension();
        EXPECT_EQ(Grafica::Larghezza(), static_cast<float>(c.w - 1));
        EXPECT_EQ(Grafica::Altezza(), static_cast<float>(c.h - 1));
        EXPECT_EQ(Grafica::CentroX(), cx);
        EXPECT_EQ(Grafica::CentroY(), cy);
        EXPECT_EQ(Grafica::ScalaX(), sx);
        EXPECT_EQ(Grafica::ScalaY(), sy);
        // With centre 399.5 and scale 39.95 kept, a width of 1000 gives MaxX = (999 - 399.5) /
        // 39.95 ≈ 15.01, up from 10.
        EXPECT_FLOAT_EQ(t.MaxX(), (c.w - 1 - cx) / sx);
        EXPECT_FLOAT_EQ(t.MinY(), (cy - (c.h - 1)) / sy);
    }
}
