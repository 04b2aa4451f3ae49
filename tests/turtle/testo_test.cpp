// Turtle text output: placement, line breaks, colour codes, skipped control
// characters, numbers, pacing and the restored direction.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/turtle/sonda.h"

using namespace prova;

namespace {

// The pen colour as the pixel counts look for it; the colour-code cases compare against it to tell
// text in the pen colour from text in a chosen code colour.
constexpr int bianco = 0xFFFFFF;

// A turtle with step delay 0 at pixel (100, 100), heading north.
struct Scrittura : ::testing::Test {
    Tartaruga t{800, 600};
    Scrittura() {
        // Delay 0 so these writes never wait; pacing has its own test below.
        t.TempoPasso(0);
        t.Su();
        // Turtle coordinates run x right of (399.5, 299.5) and y upward, so pixel (100, 100) is
        // reached with x = 100 − 399.5 = −299.5 and y = 299.5 − 100 = 199.5.
        t.Salta(100 - 399.5f, 299.5f - 100);
        t.Hide();
    }
    // Widths and heights come from the graphics library's own text measures, so every expected
    // position follows the font in use.
    int larghezza(const char* s) { return textwidth(s); }
    int altezza(const char* s) { return textheight(s); }
};

}  // namespace

TEST_F(Scrittura, AdvancesByTheWidthOfEachCharacter) {
    t << "ab";
    // The x advance is the sum of the single-character widths, not textwidth of the whole string,
    // and y stays on the line.
    EXPECT_EQ(SondaTarta::px(t), 100 + larghezza("a") + larghezza("b"));
    EXPECT_EQ(SondaTarta::py(t), 100);
    // The characters stand on the turtle's line, in the pen colour.
    const int h = altezza("ab");
    // The inclusive box from row 100 − h down to row 99 is where the glyphs must land, so at least
    // one of its pixels has the pen colour.
    EXPECT_GT(conta_pixel(100, 100 - h, 100 + larghezza("ab") - 1, 99, bianco), 0);
    // Rows 101 to 100 + h get no pen colour, so nothing hangs below the line.
    EXPECT_EQ(conta_pixel(100, 101, 100 + larghezza("ab"), 100 + h, bianco), 0);
}

TEST_F(Scrittura, ALineBreakReturnsToTheStartOneLineLower) {
    // The height is taken of the whole two-line string, before writing, and used as the line
    // height.
    const int h = altezza("ab\ncd");
    t << "ab\ncd";
    EXPECT_EQ(SondaTarta::px(t), 100 + larghezza("c") + larghezza("d"));
    // A line break moves y down by 1.6 times that height and sends x back to 100, so only c and d
    // count toward x; with h = 16 the turtle ends at y = 125.6.
    EXPECT_EQ(SondaTarta::py(t), static_cast<float>(100 + 1.6 * h));
    // The second line's pixel row is that y truncated, 125 in the example, and its glyphs sit in
    // the h rows above it.
    const int y2 = static_cast<int>(100 + 1.6 * h);
    EXPECT_GT(conta_pixel(100, y2 - h, 100 + larghezza("cd") - 1, y2 - 1, bianco), 0);
}

TEST_F(Scrittura, EndlStartsFromWhereTheTextEnded) {
    const int h = altezza("\n");
    // Unlike a \n inside a string, endl keeps x where "ab" ended and only moves down one line of
    // 1.6 × h.
    t << "ab" << endl << "cd";
    const int xFine = 100 + larghezza("a") + larghezza("b");
    EXPECT_EQ(SondaTarta::px(t), xFine + larghezza("c") + larghezza("d"));
    EXPECT_EQ(SondaTarta::py(t), static_cast<float>(100 + 1.6 * h));
}

// Each row gives the input, what should appear on screen and the colour it must be drawn in; a
// bare @C, or one with no digit after it, is written as it stands in the pen colour.
TEST_F(Scrittura, ColourCodes) {
    const struct {
        const char* testo;
        const char* scritto;
        int colore;
    } casi[] = {
        {"@C5x", "x", 5},
        {"@C123", "3", 123},
        {"@C", "@C", bianco},
        {"@Cx", "@Cx", bianco},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // Wiping the screen and returning to pixel (100, 100) keeps pixels of the previous case
        // out of this case's counts.
        t.ClearScreen(Trasparente);
        t.Salta(100 - 399.5f, 299.5f - 100);
        t << c.testo;
        const int w = larghezza(c.scritto);
        EXPECT_EQ(SondaTarta::px(t), 100 + w);
        const int h = altezza(c.testo);
        EXPECT_GT(conta_pixel(100, 100 - h, 100 + w, 100, c.colore), 0);
        // Only when a code picked another colour must the pen colour be absent from the text's
        // box.
        if (c.colore != bianco) {
            EXPECT_EQ(conta_pixel(100, 100 - h, 100 + w, 100, bianco), 0);
        }
    }
    // The next text starts again in the pen colour.
    t << "y";
    // A count over the top 151 rows of the whole width finds the pen colour again after "y", so a
    // code's colour lasts only for its own text.
    EXPECT_GT(conta_pixel(0, 0, 799, 150, bianco), 0);
}

TEST_F(Scrittura, TabsCarriageReturnsAndNulWriteNothing) {
    t << "\t\r";
    t << '\0';
    t << "";
    // None of tab, carriage return, a lone NUL char or an empty string moves the turtle.
    EXPECT_EQ(SondaTarta::px(t), 100);
    EXPECT_EQ(SondaTarta::py(t), 100);
    // The inclusive box x 90–140, y 70–110 holds 51 × 41 = 2091 pixels, and every one must still
    // be grigio, so nothing was drawn either.
    EXPECT_EQ(conta_pixel(90, 70, 140, 110, grigio), 51 * 41);
}

TEST_F(Scrittura, NumbersAreWrittenAsTheirText) {
    // Doubles follow the stream's default format of six significant digits: 0.0001 stays fixed,
    // 0.00001 and 1234567 switch to exponent form, and 100000.0 loses its fraction.
    const struct {
        const char* nome;
        void (*scrivi)(Tartaruga&);
        const char* testo;
    } casi[] = {
        {"int -7", [](Tartaruga& x) { x << -7; }, "-7"},
        {"int min", [](Tartaruga& x) { x << (-2147483647 - 1); }, "-2147483648"},
        {"0.1", [](Tartaruga& x) { x << 0.1; }, "0.1"},
        {"100000", [](Tartaruga& x) { x << 100000.0; }, "100000"},
        {"0.0001", [](Tartaruga& x) { x << 0.0001; }, "0.0001"},
        {"0.00001", [](Tartaruga& x) { x << 0.00001; }, "1e-05"},
        {"1e6", [](Tartaruga& x) { x << 1234567.0; }, "1.23457e+06"},
        {"string", [](Tartaruga& x) { x << std::string("abc"); }, "abc"},
        {"char", [](Tartaruga& x) { x << 'q'; }, "q"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts back at the centre, and x0 is read after the jump so earlier cases do
        // not shift the expectation.
        t.Salta(0, 0);
        const float x0 = SondaTarta::px(t);
        c.scrivi(t);
        // The expected advance sums each character's own width, as in the first test.
        float w = 0;
        for (const char* p = c.testo; *p; ++p) {
            const char s[2] = {*p, 0};
            w += larghezza(s);
        }
        EXPECT_EQ(SondaTarta::px(t), x0 + w);
    }
}

// Writing "abc" must leave the heading read back after setting 30 within 1e-4 of itself, with the
// other probes reading zero, zero and not visible.
TEST_F(Scrittura, TheDirectionIsRestoredAndTheFigureCountKept) {
    t.Direzione(30);
    const float gradi = t.Direzione();
    t << "abc";
    EXPECT_NEAR(t.Direzione(), gradi, 1e-4);
    EXPECT_EQ(SondaTarta::angoloPrec(t), 0.0f);
    EXPECT_EQ(SondaTarta::conta(SondaTarta::figura(t)), 0);
    EXPECT_FALSE(SondaTarta::figura(t).Visibile());
}

TEST(Testo, PacingWithTheStepDelay) {
    // step delay, text, time waited
    const struct {
        int ritardo;
        const char* testo;
        unsigned attesa;
    } casi[] = {
        {0, "a. b", 0}, {40, "", 40},  {40, "ab", 120}, {5, "a. ,", 25},  {10, "a", 20},
        {10, ".", 50},  {10, " ", 30}, {10, ",;", 70},  {10, "a\tb", 30},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.ritardo) + " \"" + c.testo + "\"");
        // A new turtle for each case, so no delay or position carries over.
        Tartaruga t(800, 600);
        t.TempoPasso(c.ritardo);
        const auto prima = adesso();
        t << c.testo;
        // The wait is compared exactly, as the difference of two adesso() readings around the
        // write.
        EXPECT_EQ(adesso() - prima, c.attesa);
    }
}

TEST(Testo, BackgroundBoxesCoverWhatWasThere) {
    Tartaruga t(800, 600);
    t.TempoPasso(0);
    t.Hide();
    // Value 255 goes over x 90–129, y 80–119 first, so the box drawn with the text shows up as
    // pixels that lose 255.
    for (int y = 80; y < 120; ++y)
        for (int x = 90; x < 130; ++x) putpixel(x, y, 255);
    t.Su();
    t.Salta(100 - 399.5f, 299.5f - 100);
    t << "i";
    // With h = 16 the checked box spans rows 76 to 107 (100 − 16 − 8 to 100 + 8 − 1) and columns
    // 100 to 100 + w.
    const int h = textheight("i"), w = textwidth("i");
    // The box from h + h/2 above the line to h/2 below, one pixel wider than the character.
    EXPECT_EQ(conta_pixel(100, 100 - h - h / 2, 100 + w, 100 + h / 2 - 1, 255), 0);
    // Pixels just left of column 100 and just right of 100 + w keep 255, pinning the box's width
    // on both sides.
    EXPECT_EQ(getpixel(99, 100), 255);
    EXPECT_EQ(getpixel(100 + w + 1, 100), 255);
}
