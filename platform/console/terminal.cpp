// Raw and line mode of the terminal, and putting the first mode back.
//
// Layer: platform (console internals). Relies on termios, atexit and sigaction.
// Guarantees: the restore path is async-signal-safe (tcsetattr, sigaction and
// raise only); a signal the program already handles or ignores is left to it.
#include "platform/console/terminal.h"

#include <csignal>
#include <cstdlib>
#include <termios.h>
#include <unistd.h>

namespace platform {

namespace {

termios first_mode{};
volatile std::sig_atomic_t first_mode_saved = 0;
bool raw_now = false;

// Signals whose default action ends the process.
constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT,
                                 SIGBUS, SIGFPE,  SIGILL, SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ};

void restore_first_mode()
{
    if (first_mode_saved) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &first_mode);
    }
}

void restore_and_reraise(int sig)
{
    restore_first_mode();
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    ::sigaction(sig, &default_action, nullptr);
    // Delivered with the default action once this handler returns (the
    // signal is blocked meanwhile); a fault re-runs the faulting instruction.
    ::raise(sig);
}

void at_exit_restore()
{
    restore_first_mode();
}

// Saves the first mode and arranges for it to come back; once per process.
bool save_first_mode()
{
    if (::tcgetattr(STDIN_FILENO, &first_mode) != 0) {
        return false;
    }
    first_mode_saved = 1;
    std::atexit(at_exit_restore);
    for (int sig : fatal_signals) {
        struct sigaction old {};
        if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL ||
            (old.sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = restore_and_reraise;
        sigemptyset(&action.sa_mask);
        ::sigaction(sig, &action, nullptr);
    }
    return true;
}

}  // namespace

bool input_is_terminal()
{
    static const bool terminal = ::isatty(STDIN_FILENO) == 1;
    return terminal;
}

void set_terminal_raw(bool raw)
{
    if (!input_is_terminal() || raw == raw_now) {
        return;
    }
    if (!first_mode_saved) {
        if (!raw || !save_first_mode()) {
            return;
        }
    }
    termios mode = first_mode;
    if (raw) {
        mode.c_lflag &= ~(ICANON | ECHO | ECHONL | IEXTEN);
        mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
    }
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0) {
        raw_now = raw;
    }
}

}  // namespace platform
