// Snapshots: numbered PNG files of every live window, pixels round-tripping.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/png_reader.h"
#include "tests/support/scratch_folder.h"
#include "tests/window/window_test_fixture.h"

namespace fs = std::filesystem;
using platform::Window;

namespace {

// Points VELTA_SNAPSHOTS at a folder two levels below a scratch folder. TearDown runs the base
// teardown first, while the variable is still set, so windows destroyed there are saved into the
// folder.
class SnapshotTest : public window_test::WindowTest {
protected:
    void SetUp() override { setenv("VELTA_SNAPSHOTS", folder_.c_str(), 1); }
    void TearDown() override {
        WindowTest::TearDown();
        unsetenv("VELTA_SNAPSHOTS");
    }

    // The snapshot files, in name order.
    std::vector<std::string> files() const {
        std::set<std::string> names;
        if (fs::exists(folder_))
            for (const auto& entry : fs::directory_iterator(folder_)) names.insert(entry.path().filename());
        return {names.begin(), names.end()};
    }

    const test_support::ScratchFolder root_{"window_snapshots"};
    const fs::path folder_ = root_ / "made" / "here";  // missing folders are made
};

// A bitmap whose pixels all differ from their neighbours in every channel.
platform::Bitmap pattern(platform::Point size, unsigned seed) {
    platform::Bitmap bitmap(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            bitmap.set_pixel(x, y, (x * 0x1F3A7u + y * 0x70B1u + seed * 0x9E3779u) & 0xFFFFFF);
    return bitmap;
}

// Replaces the whole client bitmap with the pattern at the client's current size.
void paint_pattern(Window* window, unsigned seed) {
    *platform::window_surface(window).bitmap() = pattern(platform::client_size(window), seed);
}

// Sizes must match before any pixel is read; the first differing pixel stops the check and reports
// its position.
void expect_same_pixels(const test_support::Image& got, const platform::Bitmap& want) {
    ASSERT_EQ(got.width, want.width());
    ASSERT_EQ(got.height, want.height());
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) ASSERT_EQ(got.at(x, y), want.pixel(x, y)) << "at " << x << "," << y;
}

// Drops the four-character extension, so "012.png" gives 12.
int number_of(const std::string& name) { return std::stoi(name.substr(0, name.size() - 4)); }

}  // namespace

TEST_F(SnapshotTest, EveryLiveWindowIsSavedAsTheNextNumberedPng) {
    Window* first = open_window(17, 9);
    Window* second = open_window(5, 12);
    paint_pattern(first, 1);
    paint_pattern(second, 2);
    // Each save writes one file per live window, so two saves of two windows give four files.
    platform::save_snapshots();
    paint_pattern(first, 3);
    platform::save_snapshots();

    const std::vector<std::string> names = files();
    ASSERT_EQ(names.size(), 4u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(names[i].size(), 7u);  // three digits and ".png"
        // Numbers continue from wherever the first file started, one higher per file.
        EXPECT_EQ(number_of(names[i]), number_of(names[0]) + static_cast<int>(i));
    }
    // Within a save, files follow window creation order, so the second save holds the first window
    // with seed 3 and the second window still with seed 2.
    const std::vector<std::pair<Window*, unsigned>> contents = {{first, 1}, {second, 2}, {first, 3}, {second, 2}};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const test_support::Image read = test_support::read_png((folder_ / names[i]).string());
        ASSERT_GT(read.width, 0) << "unreadable";
        const platform::Bitmap want = pattern(platform::client_size(contents[i].first), contents[i].second);
        expect_same_pixels(read, want);
    }
}

TEST_F(SnapshotTest, DestroyingAWindowSavesWhatItShowedFirst) {
    // A static, because the procedure is a captureless lambda and cannot capture a local.
    static bool cleared_on_destroy = false;
    platform::WindowDesc desc;
    desc.width = 6;
    desc.height = 4;
    desc.proc = [](Window* window, const platform::Message& message) -> long {
        if (message.kind == platform::MessageKind::Destroy) {
            // The procedure wipes the client on Destroy, yet the file still shows 0xABCDEF, so the
            // snapshot is taken before Destroy reaches the procedure.
            platform::window_surface(window).bitmap()->fill(0);
            cleared_on_destroy = true;
        }
        return platform::default_window_proc(window, message);
    };
    Window* window = platform::create_window(desc);
    ASSERT_NE(window, nullptr);
    platform::window_surface(window).bitmap()->set_pixel(2, 3, 0xABCDEF);
    platform::destroy_window(window);
    ASSERT_TRUE(cleared_on_destroy);

    const std::vector<std::string> names = files();
    ASSERT_EQ(names.size(), 1u);
    const test_support::Image read = test_support::read_png((folder_ / names[0]).string());
    ASSERT_GT(read.width, 0) << "unreadable";
    EXPECT_EQ(read.at(2, 3), 0xABCDEFu);
    EXPECT_EQ(read.at(0, 0), 0u);
}

// Without VELTA_SNAPSHOTS nothing is written and the folder is not created; a 0 by 0 client writes
// no file.
TEST_F(SnapshotTest, AnUnsetFolderAndEmptyClientsWriteNothing) {
    open_window(3, 3);
    unsetenv("VELTA_SNAPSHOTS");
    platform::save_snapshots();
    EXPECT_FALSE(fs::exists(folder_));

    setenv("VELTA_SNAPSHOTS", folder_.c_str(), 1);
    WindowTest::TearDown();  // the destroy saves it
    EXPECT_EQ(files().size(), 1u);
    // Emptying the folder lets the 0 by 0 window's save be checked on its own.
    fs::remove_all(folder_);
    open_window(0, 0);
    platform::save_snapshots();
    EXPECT_TRUE(files().empty());
}
