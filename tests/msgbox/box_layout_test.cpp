// The message box layout: lines, and what fits where for short, long and
// many-lined texts, with and without the icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/msgbox/box_layout.h"

using platform::BoxLayout;
using platform::Rect;

namespace {

// Every glyph 8 pixels wide, lines 13 high.
class FixedFont : public platform::GlyphSource {
public:
    // glyph() ignores the byte and hands back one shared glyph with an advance of 8, so any line's
    // drawn width depends only on its character count.
    FixedFont() { glyph_.advance = 8; }
    const platform::Glyph& glyph(unsigned char) const override { return glyph_; }
    int ascent() const override { return 10; }
    int height() const override { return 13; }

private:
    platform::Glyph glyph_;
};

// Edges may touch: a rect that shares a side with `outer` still counts as within it.
bool within(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace

TEST(BoxLines, SplitAtLineEndsWithTabsExpanded) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // An empty and a null text both give one empty line, a trailing "\n" adds an empty last line,
    // and "\r\n" is a single break. A tab pads to the next multiple of 8 columns: "ab" is followed
    // by 6 spaces to reach column 8, and "12345678" already sits on 8, so its tab adds a full 8 to
    // reach 16.
    const std::vector<Case> cases = {
        {"", {""}},
        {nullptr, {""}},
        {"one", {"one"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n", {"a", ""}},
        {"\tx", {"        x"}},
        {"ab\tc\td", {"ab      c       d"}},
        {"12345678\tx", {"12345678        x"}},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE is given a label instead of the null pointer.
        SCOPED_TRACE(c.text != nullptr ? c.text : "(null)");
        EXPECT_EQ(platform::box_lines(c.text), c.lines);
    }
}

TEST(BoxLayoutTest, EverythingFitsInsideTheBoxAndTheBoxOnTheScreen) {
    const FixedFont font;
    const platform::Point screen{1024, 768};
    const std::string long_line(1000, 'x');
    std::string many_lines;
    for (int i = 0; i < 300; ++i) many_lines += "riga\n";
    struct Case {
        const char* name;
        std::string text;
        bool icon;
        bool text_fits;  // the whole text shows, nothing clipped
    };
    const std::vector<Case> cases = {
        {"short", "Premere OK", false, true},
        {"short with icon", "ERRORE", true, true},
        {"two lines with icon", "prima riga\nseconda riga piu' lunga", true, true},
        {"empty", "", false, true},
        {"one very long line", long_line, false, false},
        {"very many lines", many_lines, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoxLayout layout = platform::lay_out_box(c.text.c_str(), c.icon, font, screen);
        const Rect client{0, 0, layout.client.x, layout.client.y};
        EXPECT_LE(layout.client.x, screen.x);
        EXPECT_LE(layout.client.y, screen.y);
        EXPECT_TRUE(within(layout.text, client));
        EXPECT_TRUE(within(layout.button, client));
        EXPECT_LE(layout.text.bottom, layout.button.top) << "the text stays above the button";
        // left + right equal to the client width rounded down to even means the button is centred.
        // With a width of 301, left + right is 300, so the gap on the right is one pixel wider
        // than the gap on the left.
        EXPECT_EQ(layout.button.left + layout.button.right, layout.client.x - (layout.client.x % 2)) << "centred";
        EXPECT_GE(layout.button.bottom - layout.button.top, font.height()) << "the label fits";
        EXPECT_EQ(layout.has_icon, c.icon);
        if (c.icon) {
            EXPECT_TRUE(within(layout.icon, client));
            EXPECT_LE(layout.icon.right, layout.text.left) << "the icon stays left of the text";
            EXPECT_LE(layout.icon.bottom, layout.button.top);
        }
        std::size_t widest = 0;
        for (const std::string& line : layout.lines) widest = std::max(widest, line.size());
        // The text fits when the widest line times the 8-pixel advance fits the text width and the
        // line count times line_height fits its height. 1000 × 8 = 8000 exceeds a 1024 screen, and
        // 300 lines of at least 13 pixels exceed 768, so those two cases are expected not to fit.
        const bool fits =
            static_cast<int>(widest) * 8 <= layout.text.right - layout.text.left &&
            static_cast<int>(layout.lines.size()) * layout.line_height <= layout.text.bottom - layout.text.top;
        EXPECT_EQ(fits, c.text_fits);
        EXPECT_GE(layout.line_height, font.height());
    }
}

TEST(BoxPlace, CentredOnTheScreenAndAtTheCornerWhenLarger) {
    struct Case {
        const char* name;
        platform::Point box;
        platform::Point screen;
        int x;
        int y;
    };
    // (1920 − 300) / 2 = 810 and (1080 − 120) / 2 = 480. With one spare pixel more, 1619 / 2
    // rounds down to 809. A box wider or taller than the screen is placed at 0 rather than at a
    // negative position.
    const std::vector<Case> cases = {
        {"the screen's centre", {300, 120}, {1920, 1080}, 810, 480},
        {"odd spare pixels round down", {301, 121}, {1920, 1080}, 809, 479},
        {"as wide as the screen", {1920, 120}, {1920, 1080}, 0, 480},
        {"larger than the screen", {2000, 1200}, {1920, 1080}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Point at = platform::place_box(c.box, c.screen);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}
