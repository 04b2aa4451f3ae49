// The gallery in a hostile environment, headless: snapshots that cannot be
// saved and memory that cannot be had end the run with status 1 and one
// clear message, never in silence or with an abort.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

std::size_t count(const std::string& text, const std::string& piece) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(piece, at)) != std::string::npos; at += piece.size()) ++n;
    return n;
}

struct SnapshotCase {
    const char* name;
    std::string setup;   // shell commands before the program starts
    std::string folder;  // VELTA_SNAPSHOTS, under the scratch folder unless absolute
    std::string file;    // the file or folder the message names
    std::string reason;
};

TEST(ShellFailures, SnapshotsThatCannotBeSavedAreReportedOnceAndFailTheRun) {
    const test_support::ScratchFolder scratch("shell-failures");
    std::ofstream(scratch / "a-file") << "not a folder\n";
    fs::create_directories(scratch / "read-only");
    fs::permissions(scratch / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    // Root writes anywhere: no folder is read-only to it, so root runs the
    // gallery as nobody there, who must reach the scratch folder.
    fs::permissions(scratch.path(), fs::perms::group_exec | fs::perms::others_exec, fs::perm_options::add);
    const std::string as_user = geteuid() == 0 ? "exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$0\"" : "";

    const SnapshotCase cases[] = {
        {"the folder is a device", "", "/dev/full", "/dev/full", "Not a directory"},
        {"the folder is under a file", "", "a-file/shots", "a-file/shots", "Not a directory"},
        {"the folder is read-only", as_user, "read-only", "read-only/001.png", "Permission denied"},
        // A file-size limit fails the write part way, as a disk that fills up does.
        {"the file-size limit is reached", "ulimit -f 2", "limited", "limited/001.png", "File too large"},
    };
    for (const SnapshotCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto place = [&](const std::string& p) { return p[0] == '/' ? p : (scratch / p).string(); };
        const test_support::RunResult r = test_support::run_program_after(
            c.setup, SHELL_PROGRAM, "", {{"VELTA_HEADLESS", "1"}, {"VELTA_SNAPSHOTS", place(c.folder)}});
        EXPECT_EQ(r.exit_code, 1) << r.err;
        // The gallery still runs to its end; one message names what failed and why.
        EXPECT_EQ(count(r.err, "WaitESC\n\n"), 14u) << r.err;
        EXPECT_EQ(count(r.err, "[window]"), 1u) << r.err;
        EXPECT_NE(r.err.find(place(c.file) + ": " + c.reason), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Write Error"), std::string::npos) << r.err;
        // No half-written figure is left behind.
        EXPECT_FALSE(fs::exists(place(c.folder) + "/001.png"));
    }
}

#if !defined(__SANITIZE_ADDRESS__)
// Under an address space of 32 MB the page bitmap of the first paint cannot
// be had: the library's memory error and its report, then status 1. (The
// sanitizers' shadow memory takes more address space than such a limit leaves.)
TEST(ShellFailures, MemoryThatCannotBeHadIsTheLibrarysMemoryError) {
    const test_support::RunResult r =
        test_support::run_program_after("ulimit -v 32000", SHELL_PROGRAM, "", {{"VELTA_HEADLESS", "1"}});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("WaitESC\nERRORE\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("ERRORI E WARNING"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("N. 1 - ERRORE \n Memoria insufficiente"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("bad_alloc"), std::string::npos) << r.err;
}
#endif

}  // namespace
