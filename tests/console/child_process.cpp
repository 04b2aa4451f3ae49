// Child processes for the console tests: pipes and pseudo-terminals.
#include "child_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <utility>

namespace console_test {

namespace {

// Only a guard against a helper that hangs; no test depends on it.
constexpr int hang_guard_ms = 20000;

// execv needs non-const char*, so the arguments are copied into strings whose data() is writable;
// argv[0] is the path and the list ends in a null. If execv fails, _exit(127) ends the child
// without running the test process's exit handlers.
[[noreturn]] void exec_program(std::string path, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(path.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    ::_exit(127);
}

void write_all(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    // write may take only part of the bytes, so it loops; EINTR retries. ASSERT_GT returns only
    // from this function, so the caller goes on after a failed write.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ASSERT_GT(n, 0) << "write to the helper failed";
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

}  // namespace

std::string helper_path() { return CONSOLE_KEY_HELPER; }

ChildResult run_on_pipes(const std::vector<std::string>& args, const std::string& input, bool keep_input_open) {
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    // The whole input is in the pipe (and its end too) before the helper
    // starts, so that its first key check sees it. Inputs are small: they
    // fit in the pipe.
    write_all(in[1], input);
    // Closing the write end lets the helper read end of input after the bytes; with
    // keep_input_open it never sees an end.
    if (!keep_input_open) {
        ::close(in[1]);
        in[1] = -1;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // The child closes every original descriptor, the parent's ends included; otherwise the
        // output pipes would never report end while the helper runs.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
        exec_program(helper_path(), args);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);

    ChildResult result;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open_streams = 2;
    // Both streams are drained together, so the helper cannot block on a full error pipe while
    // only standard output is read.
    while (open_streams > 0) {
        const int n = ::poll(fds, 2, hang_guard_ms);
        // After hang_guard_ms with no activity the helper is killed; the loop ends and waitpid
        // below still reaps it.
        if (n == 0) {
            ADD_FAILURE() << "helper hangs; output so far: " << result.out;
            ::kill(pid, SIGKILL);
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // POLLHUP and POLLERR also lead to a read, which then returns 0 or less and closes the
            // stream; a negative fd is skipped here and ignored by poll.
            if (fds[i].fd >= 0 && (fds[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buf[4096];
                const ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
                if (got > 0) {
                    sinks[i]->append(buf, static_cast<std::size_t>(got));
                } else {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --open_streams;
                }
            }
        }
    }
    ::waitpid(pid, &result.status, 0);
    // A kept-open input end is closed only after the helper has ended.
    if (in[1] >= 0) {
        ::close(in[1]);
    }
    for (const pollfd& p : fds) {
        if (p.fd >= 0) {
            ::close(p.fd);
        }
    }
    return result;
}

TerminalChild::TerminalChild(const std::vector<std::string>& args, const std::string& program) {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty failed";
        return;
    }
    // The child starts a new session and takes the pseudo-terminal as its controlling terminal, so
    // terminal signals and modes apply to it. The parent keeps slave_ open so mode() can read its
    // settings.
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setsid();
        ::ioctl(slave_, TIOCSCTTY, 0);
        ::dup2(slave_, 0);
        ::dup2(slave_, 1);
        ::dup2(slave_, 2);
        ::close(master_);
        ::close(slave_);
        exec_program(program, args);
    }
}

TerminalChild::~TerminalChild() {
    // pid_ is -1 after wait(), so a finished helper is not killed again; a running one is killed
    // and reaped.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
    if (slave_ >= 0) {
        ::close(slave_);
    }
}

void TerminalChild::type(const std::string& bytes) { write_all(master_, bytes); }

std::string TerminalChild::read_until(const std::string& text) {
    for (;;) {
        // Bytes after `text` stay in unread_ for the next call. On timeout or a closed terminal,
        // everything buffered is returned and unread_ is emptied.
        const std::size_t at = unread_.find(text);
        if (at != std::string::npos) {
            std::string got = unread_.substr(0, at + text.size());
            unread_.erase(0, at + text.size());
            return got;
        }
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, hang_guard_ms) <= 0) {
            ADD_FAILURE() << "waited in vain for \"" << text << "\"; got \"" << unread_ << "\"";
            return std::exchange(unread_, {});
        }
        char buf[1024];
        const ssize_t got = ::read(master_, buf, sizeof buf);
        if (got <= 0) {
            ADD_FAILURE() << "terminal closed before \"" << text << "\"; got \"" << unread_ << "\"";
            return std::exchange(unread_, {});
        }
        unread_.append(buf, static_cast<std::size_t>(got));
    }
}

termios TerminalChild::mode() const {
    // Zero-initialised, so a failed tcgetattr yields no flags set.
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

// Checks every millisecond for up to hang_guard_ms tries. Line mode needs ICANON and ECHO both
// set, raw needs both clear, so a mix of the two matches neither.
void TerminalChild::wait_for_mode(bool line_mode) {
    for (int waited_ms = 0; waited_ms < hang_guard_ms; ++waited_ms) {
        const termios t = mode();
        const bool line = (t.c_lflag & ICANON) != 0 && (t.c_lflag & ECHO) != 0;
        const bool raw = (t.c_lflag & (ICANON | ECHO)) == 0;
        if (line_mode ? line : raw) {
            return;
        }
        ::usleep(1000);
    }
    ADD_FAILURE() << "the terminal never went " << (line_mode ? "back to line mode" : "raw");
}

void TerminalChild::wait_for_line_mode() { wait_for_mode(true); }

void TerminalChild::wait_for_raw_mode() { wait_for_mode(false); }

void TerminalChild::send_signal(int sig) { ::kill(pid_, sig); }

// status stays -1 if waitpid fails; clearing pid_ stops the destructor from signalling a reaped
// process.
int TerminalChild::wait() {
    int status = -1;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
}

}  // namespace console_test
