// The exercises program headless on a terminal: Ctrl+D at a key read of the
// window ends the run as the end of a piped script does.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "child_process.h"

namespace {

TEST(ExercisesTerminal, CtrlDAtTheMainMenuEndsTheRun) {
    for (const std::string tasti : {"\x04", "7\x04"}) {
        SCOPED_TRACE(tasti.size());
        setenv("VELTA_HEADLESS", "1", 1);
        console_test::TerminalChild child({}, EXERCISES_PROGRAM);
        child.wait_for_raw_mode();
        child.type(tasti);
        const std::string uscita = child.read_until("fine dell'input: uscita\r\n");
        if (uscita.find("fine dell'input: uscita") == std::string::npos) {
            ADD_FAILURE() << "the run did not end: " << uscita;
            child.send_signal(SIGKILL);
        }
        const int status = child.wait();
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

}  // namespace
