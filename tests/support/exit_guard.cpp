// Exit guard: fails a process that ends while its tests are running.
//
// Layer: tests. Relies on GoogleTest's listeners and on the exit handlers of
// the C library. The state is plain static storage, so it is still there when
// the exit handlers run after static destructors.
#include "tests/support/exit_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

// Present only when the leak checker is linked in (sanitizer builds).
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace test_support {

namespace {

bool running = false;         // between install_exit_guard and tests_finished
char current_test[512] = "";  // the test that is running, or empty between tests

void write_err(const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(2, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// A death test's child ends on purpose, often with a nonzero status, which
// the leak checker keeps even when it finds leaks: they would only show in
// the child's captured output. The check is made here instead, and leaks end
// the child with the checker's own status (23), which fails an expected status.
void check_leaks_of_death_test_child() {
    if (&__lsan_do_recoverable_leak_check == nullptr || __lsan_do_recoverable_leak_check() == 0) return;
    write_err("[  FAILED  ] the death test's child leaked memory (report above)\n");
    std::_Exit(23);
}

void on_process_end() {
    if (!running) return;
    if (testing::internal::InDeathTestChild()) {
        check_leaks_of_death_test_child();
        return;
    }
    running = false;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    if (current_test[0] != '\0') {
        write_err("[  FAILED  ] ");
        write_err(current_test);
        write_err(": the process ended while this test was running; the rest of it never ran\n");
    } else {
        write_err("[  FAILED  ] the process ended between tests; the tests after it never ran\n");
    }
    std::_Exit(1);
}

class CurrentTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override {
        std::snprintf(current_test, sizeof current_test, "%s.%s", info.test_suite_name(), info.name());
    }
    void OnTestEnd(const testing::TestInfo&) override { current_test[0] = '\0'; }
};

}  // namespace

void install_exit_guard() {
    testing::UnitTest::GetInstance()->listeners().Append(new CurrentTest);
    std::atexit(on_process_end);
    std::at_quick_exit(on_process_end);
    running = true;
}

void tests_finished() { running = false; }

}  // namespace test_support
