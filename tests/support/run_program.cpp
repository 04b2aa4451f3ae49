// fork and execve on three pipes or a pseudo-terminal. One poll loop writes
// the input while it reads the output, so that neither side blocks the other
// however much either holds. The program is reaped only after its group is
// killed, so that the group's id is still its own then.
#include "tests/support/run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

extern char** environ;

namespace test_support {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> environment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (changes.count(text.substr(0, text.find('='))) == 0) env.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    return env;
}

std::vector<std::string> command(const std::string& program, const RunOptions& options) {
    std::vector<std::string> argv;
    // The program's path and arguments come in as $0 and $@, never parsed as shell text.
    if (!options.setup.empty()) argv = {"/bin/sh", "-c", options.setup + "\nexec \"$0\" \"$@\""};
    argv.push_back(program);
    argv.insert(argv.end(), options.args.begin(), options.args.end());
    return argv;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

void set_flags(int fd, int status_flags) {
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | status_flags);
}

}  // namespace

RunningProgram::RunningProgram(const std::string& program, const RunOptions& options)
    : timeout_(options.timeout), keep_input_open_(options.keep_input_open), input_(options.input) {
    std::vector<std::string> argv_strings = command(program, options);
    std::vector<std::string> env_strings = environment(options.env);
    std::vector<char*> argv = pointers(argv_strings);
    std::vector<char*> envp = pointers(env_strings);
    std::signal(SIGPIPE, SIG_IGN);  // a program that stops reading early must not end the test

    int child_in = -1, child_out = -1, child_err = -1;
    if (options.terminal) {
        const termios* mode = options.terminal_mode ? &*options.terminal_mode : nullptr;
        if (::openpty(&terminal_, &child_in, nullptr, mode, nullptr) != 0) {
            ADD_FAILURE() << "openpty failed";
            return;
        }
        set_flags(terminal_, O_NONBLOCK);
        set_flags(child_in, 0);
        child_out = child_err = child_in;
        in_ = out_ = terminal_;
    } else {
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "pipe failed";
            return;
        }
        set_flags(in[1], O_NONBLOCK);
        child_in = in[0];
        child_out = out[1];
        child_err = options.merge_err ? out[1] : err[1];
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
        if (options.merge_err) ::close(err[1]);
    }
    // Before it starts, so that its first look at the input sees all that fits.
    write_input();

    pid_ = ::fork();
    if (pid_ == 0) {
        // A group of its own, which the guard can end whole.
        if (options.terminal) {
            ::setsid();
            ::ioctl(child_in, TIOCSCTTY, 0);
        } else {
            ::setpgid(0, 0);
        }
        ::dup2(child_in, STDIN_FILENO);
        ::dup2(child_out, STDOUT_FILENO);
        ::dup2(child_err, STDERR_FILENO);
        // As a shell starts a program in the foreground: no signal ignored
        // (as in a background job, or SIGPIPE here) or blocked.
        for (int sig = 1; sig < NSIG; ++sig) std::signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (pid_ < 0) ADD_FAILURE() << "fork failed";
    // Here too, so that the group is there before either side goes on (a
    // session leader's setsid comes first: it fails in a group of its own).
    if (pid_ > 0 && !options.terminal) ::setpgid(pid_, pid_);
    ::close(child_in);
    if (child_out != child_in) ::close(child_out);
    if (child_err != child_in && child_err != child_out) ::close(child_err);
    write_input();
}

RunningProgram::~RunningProgram() {
    if (pid_ > 0) {
        end_group();
        reap();
    }
    close_input();
    for (int fd : {out_, err_})
        if (fd >= 0 && fd != terminal_) ::close(fd);
    if (terminal_ >= 0) ::close(terminal_);
}

void RunningProgram::close_input() {
    if (in_ >= 0 && in_ != terminal_) ::close(in_);
    in_ = -1;
}

void RunningProgram::write_input() {
    while (in_ >= 0 && written_ < input_.size()) {
        const ssize_t n = ::write(in_, input_.data() + written_, input_.size() - written_);
        if (n > 0) {
            written_ += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            return;
        } else if (n >= 0 || errno != EINTR) {
            close_input();  // it stopped reading
        }
    }
    if (!keep_input_open_ && in_ != terminal_) close_input();
}

void RunningProgram::read_from(int& fd, std::string& sink) {
    char buffer[65536];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
        sink.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        // The end of a pipe, or EIO once the terminal's last user is gone.
        if (fd == terminal_) {
            in_ = -1;
        } else {
            ::close(fd);
        }
        fd = -1;
    }
}

template <typename Done>
bool RunningProgram::pump(Deadline deadline, Done done) {
    while (!done()) {
        const bool writing = in_ >= 0 && written_ < input_.size();
        pollfd fds[3];
        int count = 0;
        if (out_ >= 0) fds[count++] = {out_, static_cast<short>(POLLIN | (writing && in_ == out_ ? POLLOUT : 0)), 0};
        if (err_ >= 0) fds[count++] = {err_, POLLIN, 0};
        if (writing && in_ != out_) fds[count++] = {in_, POLLOUT, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (count == 0 || left <= 0) return false;
        const int ready = ::poll(fds, static_cast<nfds_t>(count), static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        for (int i = 0; i < count; ++i) {
            if (fds[i].fd == in_ && (fds[i].revents & (POLLOUT | POLLERR | POLLHUP))) write_input();
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (fds[i].fd == out_) read_from(out_, result_.out);
            if (fds[i].fd == err_) read_from(err_, result_.err);
        }
    }
    return true;
}

void RunningProgram::type(const std::string& bytes) {
    if (in_ < 0) {
        ADD_FAILURE() << "its standard input is closed";
        return;
    }
    input_ += bytes;
    pump(deadline(), [this] { return written_ == input_.size() || in_ < 0; });
    if (written_ < input_.size()) ADD_FAILURE() << "it took not all that was typed";
}

std::string RunningProgram::read_until(const std::string& text) {
    const auto at = [&] { return result_.out.find(text, read_); };
    const bool came = pump(deadline(), [&] { return at() != std::string::npos; });
    std::size_t end = result_.out.size();
    if (came) {
        end = at() + text.size();
    } else {
        ADD_FAILURE() << (out_ < 0 ? "the output ended before \"" : "waited in vain for \"") << text << "\"; got \""
                      << result_.out.substr(read_) << "\"";
    }
    std::string got = result_.out.substr(read_, end - read_);
    read_ = end;
    return got;
}

termios RunningProgram::terminal_mode() const {
    termios mode{};
    ::tcgetattr(terminal_, &mode);  // the master side gives the terminal's own settings
    return mode;
}

void RunningProgram::wait_for_mode(bool line_mode) {
    const Deadline until = deadline();
    for (;;) {
        const termios mode = terminal_mode();
        const bool line = (mode.c_lflag & ICANON) != 0 && (mode.c_lflag & ECHO) != 0;
        const bool raw = (mode.c_lflag & (ICANON | ECHO)) == 0;
        if (line_mode ? line : raw) return;
        if (Clock::now() >= until) break;
        // Its output is read meanwhile, so that it never waits for room.
        if (!pump(Clock::now() + std::chrono::milliseconds(1), [] { return false; }) && out_ < 0) ::usleep(1000);
    }
    ADD_FAILURE() << "the terminal never went " << (line_mode ? "back to line mode" : "raw");
}

void RunningProgram::wait_for_line_mode() { wait_for_mode(true); }

void RunningProgram::wait_for_raw_mode() { wait_for_mode(false); }

void RunningProgram::send_signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

bool RunningProgram::ended() {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return errno != EINTR;
    return info.si_pid == pid_;
}

void RunningProgram::end_group() {
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);  // on a terminal, before its setsid there is no group yet
}

void RunningProgram::reap() {
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid_, &status, 0)) < 0 && errno == EINTR) {
    }
    if (got == pid_ && WIFEXITED(status)) result_.exit_code = WEXITSTATUS(status);
    if (got == pid_ && WIFSIGNALED(status)) result_.signal = WTERMSIG(status);
    pid_ = -1;
}

RunResult RunningProgram::finish() {
    const Deadline until = deadline();
    const bool output_closed = pump(until, [this] { return out_ < 0 && err_ < 0; });
    while (pid_ > 0 && !ended() && Clock::now() < until) ::usleep(1000);
    if (pid_ > 0) {
        if (!ended()) {
            ADD_FAILURE() << "still running after " << timeout_.count() << " ms: killed";
            result_.timed_out = true;
        } else if (!output_closed) {
            ADD_FAILURE() << "its output still open after " << timeout_.count()
                          << " ms, though it has ended (a process it started holds it): killed";
            result_.timed_out = true;
        }
        // Still its zombie: the group's id cannot have gone to another.
        end_group();
        reap();
    }
    close_input();
    return result_;
}

RunResult run_program(const std::string& program, const RunOptions& options) {
    return RunningProgram(program, options).finish();
}

namespace {

// The options of the short forms: `input`, and `env` added to the environment.
RunOptions with_input_and_env(const std::string& input, const std::vector<std::pair<std::string, std::string>>& env) {
    RunOptions options;
    options.input = input;
    for (const auto& [name, value] : env) options.env[name] = value;
    return options;
}

}  // namespace

RunResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::pair<std::string, std::string>>& env) {
    RunOptions options = with_input_and_env(input, env);
    options.args = args;
    return run_program(program, options);
}

RunResult run_program_after(const std::string& setup, const std::string& program, const std::string& input,
                            const std::vector<std::pair<std::string, std::string>>& env) {
    RunOptions options = with_input_and_env(input, env);
    options.setup = setup;
    return run_program(program, options);
}

}  // namespace test_support
