// Exit guard: a test binary that ends while its tests are running fails.
//
// Layer: tests. Relies on GoogleTest.
// A test that calls exit or quick_exit (or reaches a library path that does,
// such as the end of the key script) would otherwise end the process with the
// status it gives, often 0, and everything after that call would never run.
// Once installed, such an end writes the running test's name to standard
// error and ends the process with status 1 instead. A death test's child is
// left alone: ending is what it is there for.
#pragma once

namespace test_support {

// Registers the exit handlers and the test listener; call once, after
// InitGoogleTest and before RUN_ALL_TESTS.
void install_exit_guard();
// Marks the run as over: ending the process is normal from here on.
void tests_finished();

}  // namespace test_support
