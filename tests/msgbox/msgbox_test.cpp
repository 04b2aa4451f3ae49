// The message box seen from a child process: headless, standard output
// flushed first, caption and text on standard error, a snapshot before it;
// the drawn box shown from an exit handler.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/png_reader.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;
using test_support::run_program;
using test_support::RunOptions;

namespace {

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/msgbox_snapshots_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    test_support::RunResult run(const char* mode) {
        RunOptions options;
        options.args = {mode};
        options.env["VELTA_SNAPSHOTS"] = folder_.string();
        options.merge_err = true;
        return run_program(MSGBOX_PROBE, options);
    }

    fs::path folder_;
};

// The caption's 0x8A is è, written as UTF-8 by the console layer.
const char* const box_output = "before\nTitolo \xC3\xA8\nriga uno\nriga due\nafter\n";

}  // namespace

TEST_F(MessageBoxTest, CaptionAndTextGoToStandardErrorAfterTheFlushedOutput) {
    const auto result = run("none");
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, box_output);
    EXPECT_TRUE(fs::is_empty(folder_)) << "no window, no snapshot";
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
