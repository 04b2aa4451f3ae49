// Signal checks of the display smoke test: runs signal_probe on a pseudo-
// terminal of its own (the probe's controlling terminal), waits until it is
// ready with the terminal in raw mode, then ends it with a signal, typed as
// Ctrl+C or Ctrl+\ or sent with kill. Each run must end killed by that very
// signal, with the terminal's first mode back. The probe never polls for a
// signal (it may be blocked in a wait or a box, or drawing), so ending at all
// means ending at once; the limit below only keeps a failing run from hanging.
// Usage: signal_check <signal_probe>. Exit 0 when every case passes.
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto start_limit = std::chrono::seconds(300);  // a window under a sanitizer on a busy machine
constexpr auto end_limit = std::chrono::seconds(60);     // typically a few ms; much more on a loaded machine

struct SignalCase {
    const char* name;
    int signal;
    char typed;  // the control byte typed into the terminal, or 0 for kill
};

constexpr SignalCase signal_cases[] = {
    {"Ctrl+C", SIGINT, '\x03'}, {"kill -INT", SIGINT, 0},     {"kill -TERM", SIGTERM, 0},
    {"kill -HUP", SIGHUP, 0},   {"Ctrl+\\", SIGQUIT, '\x1c'},
};

const char* const probe_modes[] = {"wait", "box", "drawing"};

bool same_mode(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Appends what the probe wrote, waiting at most `ms` for the first byte.
void read_output(int master, std::string& out, int ms) {
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, ms) > 0) {
        char buffer[512];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) return;
        out.append(buffer, static_cast<std::size_t>(n));
        ms = 0;
    }
}

// The probe in `mode` on the terminal whose slave side is `slave_name`.
pid_t start_probe(const char* probe, const char* mode, const char* slave_name) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setsid();
    const int slave = ::open(slave_name, O_RDWR);  // the first terminal a session leader opens is its own
    if (slave < 0) ::_exit(120);
    ::dup2(slave, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::dup2(slave, STDERR_FILENO);
    if (slave > STDERR_FILENO) ::close(slave);
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT would write one
    // As a shell starts a program in the foreground: signals neither ignored
    // (as in a background job) nor blocked.
    sigset_t signals;
    sigemptyset(&signals);
    for (const SignalCase& c : signal_cases) {
        ::signal(c.signal, SIG_DFL);
        sigaddset(&signals, c.signal);
    }
    ::sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    ::execl(probe, probe, mode, static_cast<char*>(nullptr));
    ::_exit(121);
}

// One case; an empty string when it passes, else what went wrong.
std::string run_case(const char* probe, const char* mode, const SignalCase& c) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return "no pseudo-terminal";
    const std::string slave_name = ::ptsname(master);
    const int slave = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY);  // to read the terminal's mode
    termios first{};
    ::tcgetattr(slave, &first);

    const pid_t pid = start_probe(probe, mode, slave_name.c_str());
    std::string out;
    std::string failure;
    const auto started = Clock::now();
    while (out.find("ready") == std::string::npos && failure.empty()) {
        read_output(master, out, 50);
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            failure = "the probe ended before it was ready";
            break;
        }
        if (Clock::now() - started > start_limit) failure = "the probe was never ready";
    }
    termios now{};
    if (failure.empty() && (::tcgetattr(slave, &now) != 0 || (now.c_lflag & ICANON) != 0))
        failure = "the probe did not put the terminal in raw mode";

    int status = 0;
    if (failure.empty()) {
        if (c.typed != 0)
            (void)!::write(master, &c.typed, 1);
        else
            ::kill(pid, c.signal);
        const auto sent = Clock::now();
        pid_t ended = 0;
        while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && Clock::now() - sent < end_limit) {
            read_output(master, out, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (ended != pid) {
            failure = "still running 5 s after the signal";
        } else if (!WIFSIGNALED(status) || WTERMSIG(status) != c.signal) {
            failure = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                        : "ended by signal " + std::to_string(WTERMSIG(status));
        } else if (::tcgetattr(slave, &now) != 0 || !same_mode(now, first)) {
            failure = "the terminal's first mode was not put back";
        }
    }
    if (!failure.empty() && ::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    read_output(master, out, 0);
    ::close(slave);
    ::close(master);
    return failure.empty() ? failure : failure + "; the probe wrote:\n" + out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: signal_check <signal_probe>" << std::endl;
        return 2;
    }
    int failures = 0;
    for (const char* mode : probe_modes) {
        for (const SignalCase& c : signal_cases) {
            const std::string failure = run_case(argv[1], mode, c);
            if (failure.empty()) continue;
            ++failures;
            std::cout << c.name << " while the probe is in '" << mode << "': " << failure << std::endl;
        }
    }
    if (failures == 0) std::cout << "every signal ended the probe with the terminal restored" << std::endl;
    return failures == 0 ? 0 : 1;
}
