// The exit guard seen from outside: a probe test binary is run with one of
// its tests at a time, and its status and messages are checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"

// Present only when the leak checker is linked in (sanitizer builds).
extern "C" int __lsan_do_recoverable_leak_check() __attribute__((weak));

namespace {

struct Caso {
    const char* nome;
    std::vector<std::string> argomenti;
    int stato;
    std::string messaggio;  // expected in standard error; empty: no guard message
};

const std::string fine_anticipata = ": the process ended while this test was running";

TEST(ExitGuard, AnEndWhileATestRunsFailsWithItsName) {
    const Caso casi[] = {
        {"normal end", {"--gtest_filter=Sonda.RunsToItsEnd"}, 0, ""},
        {"exit(0)", {"--gtest_filter=Sonda.ExitZeroHalfway"}, 1, "Sonda.ExitZeroHalfway" + fine_anticipata},
        {"exit(3)",
         {"--gtest_filter=Sonda.ExitWithAStatusHalfway"},
         1,
         "Sonda.ExitWithAStatusHalfway" + fine_anticipata},
        {"quick_exit", {"--gtest_filter=Sonda.QuickExitHalfway"}, 1, "Sonda.QuickExitHalfway" + fine_anticipata},
        {"death test, fast", {"--gtest_filter=Sonda.ExitInsideADeathTest"}, 0, ""},
        {"death test, threadsafe",
         {"--gtest_filter=Sonda.ExitInsideADeathTest", "--gtest_death_test_style=threadsafe"},
         0,
         ""},
        {"whole binary", {}, 1, "Sonda.ExitZeroHalfway" + fine_anticipata},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const test_support::RunResult r = test_support::run_program(EXIT_GUARD_PROBE, c.argomenti, "");
        EXPECT_EQ(r.exit_code, c.stato) << r.out << r.err;
        if (c.messaggio.empty()) {
            EXPECT_EQ(r.err.find(fine_anticipata), std::string::npos) << r.err;
            EXPECT_NE(r.out.find("[  PASSED  ] 1 test"), std::string::npos) << r.out;
        } else {
            EXPECT_NE(r.err.find("[  FAILED  ] " + c.messaggio), std::string::npos) << r.err;
            EXPECT_EQ(r.out.find("[  PASSED  ]"), std::string::npos) << r.out;
        }
    }
}

// With the leak checker linked in, a death test whose child leaks fails:
// the child ends with the checker's status instead of the one expected.
TEST(ExitGuard, ADeathTestWhoseChildLeaksFailsUnderTheLeakChecker) {
    const bool controllo = &__lsan_do_recoverable_leak_check != nullptr;
    const test_support::RunResult r = test_support::run_program(
        EXIT_GUARD_PROBE, {"--gtest_filter=Sonda.LeakInsideADeathTest"}, "", {{"ASAN_OPTIONS", "detect_leaks=1"}});
    if (controllo) {
        EXPECT_EQ(r.exit_code, 1) << r.out << r.err;
        EXPECT_NE(r.out.find("the death test's child leaked memory"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("[  FAILED  ] Sonda.LeakInsideADeathTest"), std::string::npos) << r.out;
    } else {
        EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    }
}

}  // namespace
