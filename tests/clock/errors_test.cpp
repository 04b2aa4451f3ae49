// Tests of the error numbers and their texts.
#include "platform/clock/errors.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Each known number, error_none included, must map to a non-empty text with no line break and
// under 256 characters, so it prints as one line of a message.
TEST(Errors, KnownNumbersHaveOneLineTexts) {
    for (int code : {platform::error_none, platform::error_display_unavailable, platform::error_invalid_window_size,
                     platform::error_window_creation_failed}) {
        SCOPED_TRACE(code);
        const std::string text = platform::error_text(code);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_LT(text.size(), 256u);
    }
}

TEST(Errors, FailureNumbersAreDistinctAndNonZero) {
    const int codes[] = {platform::error_display_unavailable, platform::error_invalid_window_size,
                         platform::error_window_creation_failed};
    // Counts how often `a` occurs among the failure numbers: it matches itself once, so a count
    // above 1 means two failures share a number.
    for (int a : codes) {
        EXPECT_NE(a, platform::error_none);
        int same = 0;
        for (int b : codes) {
            same += a == b;
        }
        EXPECT_EQ(same, 1) << "number " << a << " used twice";
    }
}

TEST(Errors, UnknownNumbersHaveNoText) {
    // Negative and large unknown numbers give the empty string rather than some other number's
    // text.
    for (int code : {-1, 999, 123456}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(platform::error_text(code), "");
    }
}

TEST(Errors, LastErrorIsWhatWasStoredAndPerThread) {
    platform::set_last_error(platform::error_invalid_window_size);
    EXPECT_EQ(platform::last_error(), platform::error_invalid_window_size);
    int seen_by_other_thread = -1;
    // The lambda writes through a reference, and join() runs before the check, so the value is
    // settled; a fresh thread seeing error_none shows the stored number is per thread.
    std::thread([&] { seen_by_other_thread = platform::last_error(); }).join();
    EXPECT_EQ(seen_by_other_thread, platform::error_none);
    // Resets to error_none so later tests on this thread do not start with a leftover error.
    platform::set_last_error(platform::error_none);
    EXPECT_EQ(platform::last_error(), platform::error_none);
}

}  // namespace
