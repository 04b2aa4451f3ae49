// The gallery end to end, headless: fourteen boxes in order, one snapshot
// before each, and the figures checked by where they lie and their colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

using test_support::Image;

// Pixels are compared as whole packed 32-bit values, so these constants must match read_png's
// packing exactly; sfondo is the background with every channel at 254.
constexpr std::uint32_t sfondo = 0xFEFEFE;  // (254, 254, 254)
constexpr std::uint32_t blu = 0xFF0000, verde = 0x00FF00, rosso = 0x0000FF;

class Gallery : public ::testing::Test {
protected:
    // Runs once for the whole suite: the program runs a single time headless and writes its
    // snapshots into the scratch folder, and every file is read here while that folder is still in
    // scope.
    static void SetUpTestSuite() {
        const test_support::ScratchFolder folder("shell-gallery");
        result_ = test_support::run_program(SHELL_PROGRAM, {}, "",
                                            {{"VELTA_HEADLESS", "1"}, {"VELTA_SNAPSHOTS", folder.str()}});
        for (int k = 1; k <= 15; ++k) {
            char name[16];
            // The names are zero-padded to three digits: k = 1 gives "001.png" and k = 15 gives
            // "015.png". Slot 0 of shots_ is never filled, so index k is snapshot k.
            std::snprintf(name, sizeof name, "%03d.png", k);
            shots_[k] = test_support::read_png((folder / name).string());
        }
    }

    static bool contains(const Image& image, std::uint32_t colour) {
        // This stops at the first pixel that matches the packed colour exactly, and a near shade
        // does not count.
        for (std::uint32_t p : image.pixels)
            if (p == colour) return true;
        return false;
    }
    // Pixel vectors of different sizes also count as differing.
    static bool differ(const Image& a, const Image& b) { return a.pixels != b.pixels; }

    static test_support::RunResult result_;
    static Image shots_[16];
};

test_support::RunResult Gallery::result_;
Image Gallery::shots_[16];

TEST_F(Gallery, EndsCleanlyAfterFourteenBoxes) {
    EXPECT_EQ(result_.exit_code, 0) << result_.err;
    std::size_t boxes = 0;
    // The loop counts captions that do not overlap: each match moves `at` past the 9 characters of
    // "WaitESC\n\n", so the search resumes after it.
    for (std::size_t at = 0; (at = result_.err.find("WaitESC\n\n", at)) != std::string::npos; at += 9) ++boxes;
    EXPECT_EQ(boxes, 14u) << result_.err;
    EXPECT_EQ(result_.err.find("ERRORI E WARNING"), std::string::npos) << result_.err;
}

TEST_F(Gallery, EverySnapshotShowsANewFigure) {
    Image vuoto;
    vuoto.width = 1000;
    vuoto.height = 800;
    // This is an image of pure background, so a snapshot equal to it has drawn nothing at all.
    vuoto.pixels.assign(1000u * 800u, sfondo);
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(shots_[k].width, 1000);
        ASSERT_EQ(shots_[k].height, 800);
        EXPECT_TRUE(differ(shots_[k], vuoto));
        if (k > 1) {
            // Each snapshot must change from the one before it, so no box shows an unchanged
            // picture.
            EXPECT_TRUE(differ(shots_[k], shots_[k - 1]));
        }
    }
}

TEST_F(Gallery, LinesStayInsideTheirSquare) {
    // The lines span the square +-350 around the centre (499.5, 399.5), plus
    // the wide pen; the turtle's figure stands above the last point (850, 50).
    const Image& linee = shots_[1];
    ASSERT_EQ(linee.width, 1000);
    int fuori = 0;
    for (int y = 0; y < linee.height; ++y)
        for (int x = 0; x < linee.width; ++x)
            if (linee.at(x, y) != sfondo && (x < 147 || x > 858 || y < 33 || y > 752)) ++fuori;
    EXPECT_EQ(fuori, 0);
    EXPECT_TRUE(contains(linee, blu));
}

TEST_F(Gallery, FiguresCarryTheirColours) {
    EXPECT_TRUE(contains(shots_[7], verde)) << "Molla";
    EXPECT_TRUE(contains(shots_[7], rosso)) << "Molla";
    EXPECT_TRUE(contains(shots_[13], rosso)) << "Quadrati";
    EXPECT_TRUE(contains(shots_[14], rosso)) << "DueQuadrati";
}

}  // namespace
