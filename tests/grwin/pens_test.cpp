// The user line patterns, the pen cache and what the pens draw.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"

namespace {

using grwin_test::default_bk;
using grwin_test::GrwinTest;
using grwin_test::window_pixel;

// Runs alternate, starting with a drawn run, and are counted from bit 0 upwards. For 0x00F0, bits
// 0..3 are clear, 4..7 set and 8..15 clear, which gives 0 drawn, 4 skipped, 4 drawn, 8 skipped.
// The table always ends with a skipped run, so 0xFFFF gives {16, 0}.
struct RunsCase {
    unsigned pattern;
    std::vector<unsigned long> runs;  // empty: needs more than 16 runs
};

// "pattern_0x00FF": the line pattern a case draws with.
const auto pattern_name = [](const auto& info) {
    char name[24];
    std::snprintf(name, sizeof name, "pattern_0x%04X", info.param.pattern);
    return std::string(name);
};

class ConvertUserbits : public ::testing::TestWithParam<RunsCase> {};

TEST_P(ConvertUserbits, GivesTheRunsAndNeverWritesPastTheTable) {
    const RunsCase& c = GetParam();
    constexpr unsigned long guard = 0xDEADu;
    // Four entries past the 16-entry capacity hold a guard value, so any write beyond the capacity
    // shows up.
    unsigned long runs[16 + 4];
    for (auto& r : runs) r = guard;
    const int count = grwin::convert_userbits(runs, 16, c.pattern);
    EXPECT_EQ(count, static_cast<int>(c.runs.size()));
    EXPECT_EQ(std::vector<unsigned long>(runs, runs + count), c.runs);
    for (int i = 16; i < 20; ++i) EXPECT_EQ(runs[i], guard) << "run table overrun at " << i;
}

// 0x5555 alternates from a set bit 0 and fills exactly 16 runs of 1. 0xAAAA starts clear, so it
// needs an empty drawn run first and 17 runs in all. That exceeds 16 and gives a count of 0.
INSTANTIATE_TEST_SUITE_P(Patterns, ConvertUserbits,
                         ::testing::Values(RunsCase{0x0000, {0, 16}}, RunsCase{0x00FF, {8, 8}},
                                           RunsCase{0x0F0F, {4, 4, 4, 4}}, RunsCase{0x00F0, {0, 4, 4, 8}},
                                           RunsCase{0xFFFF, {16, 0}},
                                           RunsCase{0xFFFF00FFu, {8, 8}},  // only the low 16 bits count
                                           RunsCase{0x5555, std::vector<unsigned long>(16, 1)}, RunsCase{0xAAAA, {}}),
                         pattern_name);

TEST(ConvertUserbitsCapacity, ASmallTableIsNeverOverrun) {
    unsigned long runs[4] = {7, 7, 7, 7};
    // 0x0F0F needs four runs, one more than the capacity of 3, so the call returns 0 and runs[3]
    // keeps its 7.
    EXPECT_EQ(grwin::convert_userbits(runs, 3, 0x0F0F), 0);
    EXPECT_EQ(runs[3], 7u);
}

// ---- Cache -------------------------------------------------------------------

std::vector<int> cached_colors() {
    std::vector<int> colors;
    // pcache is a circular list whose head is the sentinel. The walk starts at its next link,
    // stops on returning to the head, and reads each link as a pen_cache_item.
    for (grwin::cache_link* l = grwin::pcache.next; l != &grwin::pcache; l = l->next)
        colors.push_back(static_cast<grwin::pen_cache_item*>(l)->color);
    return colors;
}

// Each line in a new colour adds a pen at the front. After nine colours eight pens remain, so the
// test expects the first colour's pen to be evicted.
TEST_F(GrwinTest, NinthPenEvictsTheLeastRecentlyUsed) {
    std::vector<int> colors;
    for (int i = 0; i < 9; ++i) colors.push_back(0x010203 * (i + 1));
    for (int c : colors) {
        setcolor(c);
        line(0, 5, 10, 5);
    }
    // Most recent first: colours 9 down to 2; the first is gone.
    EXPECT_EQ(cached_colors(), std::vector<int>(colors.rbegin(), colors.rend() - 1));

    // The pointer is taken before reuse. The test then checks that drawing with colours[1] again
    // moves this same item to the front and makes its pen current, instead of creating a new one.
    grwin::pen_cache_item* second =
        grwin::pcache.find([&](const grwin::pen_cache_item& i) { return i.color == colors[1]; });
    ASSERT_NE(second, nullptr);
    setcolor(colors[1]);
    line(0, 7, 10, 7);
    EXPECT_EQ(grwin::pcache.next, second) << "the pen of the second colour was not reused";
    EXPECT_EQ(grwin::hPen, &second->pen);
    EXPECT_EQ(window_pixel(3, 7), colors[1]);
}

TEST_F(GrwinTest, StyleAndWidthAreKeysOfTheCache) {
    setcolor(0x112233);
    line(0, 5, 10, 5);
    // The same colour with thickness 3 makes a second cache entry, now at the front, and the
    // surface's pen takes width 3.
    setlinestyle(0, 0, 3);
    line(0, 20, 10, 20);
    const auto* wide = static_cast<grwin::pen_cache_item*>(grwin::pcache.next);
    EXPECT_EQ(wide->width, 3);
    EXPECT_EQ(grwin::hdc[1]->pen().width, 3);
    EXPECT_EQ(window_pixel(5, 21), 0x112233) << "the wide pen did not reach the row below";
}

TEST_F(GrwinTest, LineColourIsTheDrawingColour) {
    setcolor(0x0000FF);
    line(10, 10, 50, 10);
    EXPECT_EQ(getcolor(), 0x0000FF);
    EXPECT_EQ(getpixel(20, 10), 0x0000FF);
    EXPECT_EQ(window_pixel(20, 10), 0x0000FF);
}

struct DashCase {
    unsigned pattern;
    int dash;
    int gap;
};

class UserDashes : public GrwinTest, public ::testing::WithParamInterface<DashCase> {};

// Style 4 draws with the user pattern. Pixel x is drawn when x % (dash + gap) < dash: for 0x0F0F,
// x = 5 gives 5 % 8 = 5, past the 4-pixel dash, so it stays background.
TEST_P(UserDashes, FollowThePattern) {
    const DashCase& c = GetParam();
    setcolor(0xFFFFFF);
    setlinestyle(4, c.pattern, 1);
    line(0, 30, 64, 30);
    const int period = c.dash + c.gap;
    for (int x = 0; x < 64; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(getpixel(x, 30), x % period < c.dash ? 0xFFFFFF : default_bk);
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, UserDashes, ::testing::Values(DashCase{0x00FF, 8, 8}, DashCase{0x0F0F, 4, 4}),
                         pattern_name);

// 0xAAAA gives no run table because it needs 17 runs. The pen is expected to fall back to the
// platform's DashDotDot style, which still paints some pixels.
TEST_F(GrwinTest, APatternWithTooManyRunsFallsBackToThePlainPen) {
    setcolor(0xFFFFFF);
    setlinestyle(4, 0xAAAA, 1);
    line(0, 40, 100, 40);
    EXPECT_EQ(grwin::hdc[1]->pen().style, platform::PenStyle::DashDotDot);
    bool painted = false;
    for (int x = 0; x < 100; ++x) painted |= getpixel(x, 40) == 0xFFFFFF;
    EXPECT_TRUE(painted);
}

// Styles 5 and -1 lie outside the table and are expected to leave style 3, pattern 0x1234 and
// thickness 2 from the first call.
TEST_F(GrwinTest, ALineStyleOutsideTheTableIsIgnored) {
    setlinestyle(3, 0x1234, 2);
    setlinestyle(5, 0, 7);
    setlinestyle(-1, 0, 7);
    linesettingstype ls{};
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, 3);
    EXPECT_EQ(ls.upattern, 0x1234u);
    EXPECT_EQ(ls.thickness, 2);
}

}  // namespace
