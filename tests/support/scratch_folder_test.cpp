// The scratch folder: fresh and empty, one of its own for each, under the
// temporary folder; gone afterwards with all it held, read-only folders too;
// one that cannot be made fails the test and leaves nothing anywhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using test_support::ScratchFolder;

TEST(ScratchFolder, EachIsAFreshEmptyFolderOfItsOwnUnderTheTemporaryFolder) {
    const ScratchFolder one("scratch-test");
    const ScratchFolder two("scratch-test");
    EXPECT_NE(one.path(), two.path());
    for (const ScratchFolder* folder : {&one, &two}) {
        EXPECT_TRUE(fs::is_directory(folder->path()));
        EXPECT_TRUE(fs::is_empty(folder->path()));
        EXPECT_EQ(folder->path().parent_path(), fs::temp_directory_path());
        EXPECT_EQ(folder->path().filename().string().rfind("scratch-test-", 0), 0u) << folder->str();
    }
}

// What a test leaves in it, a folder it made read-only included.
void fill(const ScratchFolder& folder) {
    fs::create_directories(folder / "a" / "b");
    std::ofstream(folder / "a" / "b" / "file") << "text\n";
    std::ofstream(folder / "top") << "text\n";
    fs::permissions(folder / "a", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(folder / "a" / "b", fs::perms::none);
}

TEST(ScratchFolder, IsRemovedWithAllItHolds) {
    fs::path path;
    {
        const ScratchFolder folder("scratch-test");
        path = folder.path();
        fill(folder);
    }
    EXPECT_FALSE(fs::exists(path));
}

TEST(ScratchFolder, ClearEmptiesItAndKeepsIt) {
    const ScratchFolder folder("scratch-test");
    fill(folder);
    folder.clear();
    EXPECT_TRUE(fs::is_directory(folder.path()));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// TMPDIR and the working folder set for one case, and put back after it.
class Elsewhere {
public:
    Elsewhere(const char* temporary, const fs::path& working) : working_(fs::current_path()) {
        if (const char* before = std::getenv("TMPDIR")) temporary_ = before;
        setenv("TMPDIR", temporary, 1);
        fs::current_path(working);
    }
    ~Elsewhere() {
        fs::current_path(working_);
        if (temporary_)
            setenv("TMPDIR", temporary_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    Elsewhere(const Elsewhere&) = delete;
    Elsewhere& operator=(const Elsewhere&) = delete;

private:
    fs::path working_;
    std::optional<std::string> temporary_;
};

TEST(ScratchFolder, ThatCannotBeMadeThrowsAndLeavesNothingInTheWorkingFolder) {
    const ScratchFolder working("scratch-test");
    std::string failure;
    {
        const Elsewhere elsewhere("/proc", working.path());
        try {
            const ScratchFolder folder("scratch-test");
            fill(folder);
        } catch (const std::runtime_error& e) {
            failure = e.what();
        }
    }
    EXPECT_EQ(failure.rfind("cannot make a scratch folder /proc/scratch-test-XXXXXX: ", 0), 0u) << failure;
    EXPECT_TRUE(fs::is_empty(working.path()));
}

}  // namespace
