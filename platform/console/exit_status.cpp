// The last exit handler: exit status 1 for a run whose results were lost.
//
// Layer: platform (console). Relies on atexit, _Exit and signal.
// The handler is registered before any static object of the program is
// constructed (a constructor of the earliest priority), so it runs after all
// of their destructors and after every handler registered later. To change
// the status it ends the process itself, once the streams are flushed.
// From the same start on, SIGXFSZ is ignored: a write past the file-size
// limit then fails with EFBIG, as a write to a full disk fails, and the
// writer reports it, where the signal's default action would end the process
// in silence and leave a partial file behind.
#include "platform/console/exit_status.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace platform {

namespace {

bool output_checked_at_exit = false;
bool run_failed = false;

void final_exit_status() {
    if (output_checked_at_exit && !console_output_written()) {
        run_failed = true;
    }
    if (!run_failed) {
        return;
    }
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(1);
}

__attribute__((constructor(101))) void register_final_exit_status() {
    std::atexit(final_exit_status);
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

bool console_output_written() {
    if (std::cout.flush()) {
        return true;
    }
    std::cerr << "ERRORE di scrittura: risultati incompleti" << std::endl;
    return false;
}

void check_console_output_at_exit() { output_checked_at_exit = true; }

void fail_run_at_exit() { run_failed = true; }

}  // namespace platform
