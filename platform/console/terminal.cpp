// Raw and line mode of the terminal, putting the first mode back, and whether
// standard input and output are terminals.
//
// Layer: platform (console internals). Relies on termios, atexit and sigaction.
// Reaches none of the console's stream buffers, so that a program that asks
// only whether its output is a terminal (as the listing writer does) links
// without them and without their installer.
// Guarantees: the restore path is async-signal-safe (tcsetattr, sigaction,
// sigprocmask and raise only); a signal the program already handles or
// ignores is left to it. A stop (Ctrl+Z) leaves the terminal in its first
// mode while the process is stopped, and raw mode comes back when it goes on.
#include "platform/console/terminal.h"

#include "platform/console/console.h"

#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform {

namespace {

termios first_mode{};
termios raw_mode{};
volatile std::sig_atomic_t first_mode_saved = 0;
volatile std::sig_atomic_t raw_now = 0;

// Signals whose default action ends the process.
constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                                 SIGFPE, SIGILL,  SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ};

void restore_first_mode() {
    if (first_mode_saved) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &first_mode);
    }
}

void restore_and_reraise(int sig) {
    restore_first_mode();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(sig, &default_action, nullptr);
    // Delivered with the default action once this handler returns (the
    // signal is blocked meanwhile); a fault re-runs the faulting instruction.
    ::raise(sig);
}

void stop_in_first_mode(int sig);

void catch_stop() {
    struct sigaction action {};
    action.sa_handler = stop_in_first_mode;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTSTP, &action, nullptr);
}

// Ctrl+Z: the first mode while stopped, then raw mode again if keys were
// being read when the process goes on.
void stop_in_first_mode(int sig) {
    const int saved_errno = errno;
    const bool was_raw = raw_now != 0;
    if (was_raw) {
        restore_first_mode();
    }
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(sig, &default_action, nullptr);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, sig);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    ::raise(sig);  // the process stops here until it is continued
    catch_stop();
    if (was_raw) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw_mode);
    }
    errno = saved_errno;
}

void at_exit_restore() { restore_first_mode(); }

// Saves the first mode and arranges for it to come back; once per process.
bool save_first_mode() {
    if (::tcgetattr(STDIN_FILENO, &first_mode) != 0) {
        return false;
    }
    raw_mode = first_mode;
    raw_mode.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
    raw_mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    raw_mode.c_cc[VMIN] = 1;
    raw_mode.c_cc[VTIME] = 0;
    first_mode_saved = 1;
    std::atexit(at_exit_restore);
    for (int sig : fatal_signals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = restore_and_reraise;
        sigemptyset(&action.sa_mask);
        ::sigaction(sig, &action, nullptr);
    }
    struct sigaction old_stop {};
    if (::sigaction(SIGTSTP, nullptr, &old_stop) == 0 && old_stop.sa_handler == SIG_DFL &&
        (old_stop.sa_flags & SA_SIGINFO) == 0) {
        catch_stop();
    }
    return true;
}

}  // namespace

void restore_first_terminal_mode() {
    restore_first_mode();
    raw_now = 0;
}

bool input_is_terminal() {
    static const bool terminal = ::isatty(STDIN_FILENO) == 1;
    return terminal;
}

// Asked each time: standard output may be put elsewhere while the program runs.
bool output_is_terminal() { return ::isatty(STDOUT_FILENO) == 1; }

void set_terminal_raw(bool raw) {
    if (!input_is_terminal() || raw == (raw_now != 0)) {
        return;
    }
    if (!first_mode_saved) {
        if (!raw || !save_first_mode()) {
            return;
        }
    }
    if (::tcsetattr(STDIN_FILENO, TCSANOW, raw ? &raw_mode : &first_mode) == 0) {
        raw_now = raw ? 1 : 0;
    }
}

}  // namespace platform
