// The message box seen from a child process: headless, standard output
// flushed first, caption and text on standard error, a snapshot before it;
// the drawn box shown from an exit handler.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace fs = std::filesystem;
using test_support::run_program;
using test_support::RunOptions;

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    // Standard error merged into standard output when `merged`, apart otherwise.
    test_support::RunResult run(const char* mode, bool merged = true) {
        RunOptions options;
        options.args = {mode};
        options.env["VELTA_SNAPSHOTS"] = folder_.str();
        options.merge_err = merged;
        return run_program(MSGBOX_PROBE, options);
    }

    const test_support::ScratchFolder folder_{"msgbox_snapshots"};
};

// The caption's 0x8A is è, written as UTF-8 by the console layer.
const char* const box_text = "Titolo \xC3\xA8\nriga uno\nriga due\n";
const std::string box_output = std::string("before\n") + box_text + "after\n";

}  // namespace

TEST_F(MessageBoxTest, CaptionAndTextGoToStandardErrorAfterTheFlushedOutput) {
    // Apart, each stream holds its own; merged, the output before the box
    // comes first.
    const auto apart = run("none", false);
    EXPECT_EQ(apart.exit_code, 0);
    EXPECT_EQ(apart.out, "before\nafter\n");
    EXPECT_EQ(apart.err, box_text);
    const auto merged = run("none");
    EXPECT_EQ(merged.exit_code, 0);
    EXPECT_EQ(merged.out, box_output);
    EXPECT_TRUE(fs::is_empty(folder_.path())) << "no window, no snapshot";
}

TEST_F(MessageBoxTest, TheWindowIsSnapshotBeforeTheBox) {
    const auto result = run("window");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, box_output);
    const test_support::Image snapshot = test_support::read_png((folder_ / "001.png").string());
    ASSERT_GT(snapshot.width, 0) << "unreadable";
    EXPECT_EQ(snapshot.width, 4);
    EXPECT_EQ(snapshot.height, 3);
    EXPECT_EQ(snapshot.at(3, 2), 0x00FF80u);
    EXPECT_FALSE(fs::exists(folder_ / "002.png"));
}

TEST_F(MessageBoxTest, TheDrawnBoxWorksInsideAnExitHandler) {
    RunOptions options;
    options.args = {"exit-handler"};
    options.input = "\r";  // keys go to the newest window: the box
    const auto result = run_program(MSGBOX_PROBE, options);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "box answered\n");
    EXPECT_EQ(result.err, "");
}
