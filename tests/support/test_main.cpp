// The main of every test binary: runs the tests with the early-exit guard.
//
// Layer: tests. Relies on GoogleTest and tests/support/exit_guard.
#include <gtest/gtest.h>

#include "tests/support/exit_guard.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    test_support::install_exit_guard();
    const int status = RUN_ALL_TESTS();
    test_support::tests_finished();
    return status;
}
