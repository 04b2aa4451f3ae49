// A stream buffer cut at its flushes, and standard output on a terminal of
// its own (see flush_recorder.h).
#include "tests/support/flush_recorder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace test_support {

FlushRecorder::int_type FlushRecorder::overflow(int_type c) {
    // This single-character path appends `c` unless it is eof, and not_eof makes the return value
    // report success either way.
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
}

// Bulk writes arrive here and are appended whole. Returning `count` tells the stream that
// everything was taken.
std::streamsize FlushRecorder::xsputn(const char* text, std::streamsize count) {
    pending_.append(text, static_cast<std::size_t>(count));
    return count;
}

// The stream calls this on each flush. It closes off one piece, so a flush with nothing pending
// still adds an empty string.
int FlushRecorder::sync() {
    flushed_.push_back(pending_);
    pending_.clear();
    return 0;
}

StandardOutputOn::StandardOutputOn(Kind kind) {
    int output = -1;
    if (kind == Kind::terminal) {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        EXPECT_GE(master_, 0) << "no pseudo-terminal";
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
            output = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        }
    } else {
        output = ::open("/dev/null", O_WRONLY);
    }
    EXPECT_GE(output, 0) << "no file for standard output";
    // Both std::cout and C stdio are flushed before dup2, so earlier text still reaches the old
    // file descriptor 1.
    std::cout.flush();
    std::fflush(stdout);
    // A duplicate of the first descriptor 1 is kept so the destructor can restore it.
    saved_ = ::dup(STDOUT_FILENO);
    if (output >= 0) {
        ::dup2(output, STDOUT_FILENO);
        ::close(output);
    }
    // From here on, std::cout writes into `recorder` rather than to file descriptor 1, which still
    // receives C stdio output.
    saved_buffer_ = std::cout.rdbuf(&recorder);
}

StandardOutputOn::~StandardOutputOn() {
    std::cout.rdbuf(saved_buffer_);
    // The buffer is restored and stdio is flushed onto the terminal before descriptor 1 is put
    // back, so nothing written during the test lands on the first output.
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    if (master_ >= 0) ::close(master_);
}

}  // namespace test_support
