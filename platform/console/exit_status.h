// The exit status of a run whose results were lost: console output that
// could not be written, or files the run was asked to save and did not.
//
// Layer: platform (console). Relies on atexit, _Exit and signal.
// Guarantees: the check at exit runs after every other exit handler and
// static destructor of the program, so output written by them counts too.
// A file-size limit (ulimit -f) is a write failure like a full disk: writes
// past it fail with EFBIG instead of the process being killed by SIGXFSZ.
#pragma once

namespace platform {

// Flushes std::cout and answers whether everything written to it reached its
// file. When it did not (a full disk, a closed standard output), writes
// "ERRORE di scrittura: risultati incompleti" on standard error first.
bool console_output_written();

// From now on, however the process ends normally (a return from main,
// std::exit, the end of input), console output that was lost makes it end
// with status 1 after console_output_written()'s message. For programs whose
// only exit statuses are 0 and 1.
void check_console_output_at_exit();

// Marks the run as failed: however it ends normally, its exit status is 1.
void fail_run_at_exit();

}  // namespace platform
