// Runs a program for end-to-end tests: its arguments, environment and
// standard input, on pipes or on a pseudo-terminal, with a guard against
// hangs; what it wrote and how it ended come back.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

struct RunOptions {
    std::vector<std::string> args;                          // after the program's name
    std::map<std::string, std::optional<std::string>> env;  // set (a value) or removed (nullopt)
    std::string input;                                      // standard input; what fits is there before it starts
    bool keep_input_open = false;  // no end of input after `input`: standard input stays open until it ends
    bool merge_err = false;        // standard error into standard output
    // POSIX shell text run first, whose limits (`ulimit -v 32000`), ignored
    // signals (`trap '' XFSZ`) and redirections (`exec >/dev/full`) then
    // apply to the program alone.
    std::string setup;
    // A pseudo-terminal of its own for all three streams, as its controlling
    // terminal, in `terminal_mode` (the system's default when empty).
    bool terminal = false;
    std::optional<termios> terminal_mode;
    // Only a guard against a program that hangs: how long one wait for it may
    // take (its whole run, a read_until, a wait for a terminal mode).
    std::chrono::milliseconds timeout = std::chrono::seconds(120);
};

// How it ended: an exit with a status, or a signal; never both.
struct RunResult {
    int exit_code = -1;      // the status it exited with; -1 when a signal ended it, or it never started
    int signal = 0;          // the signal that ended it; 0 when it exited
    bool timed_out = false;  // still running, or its output still open, at the timeout: ended by the guard
    std::string out;         // standard output (with standard error when merged; the terminal's output)
    std::string err;         // standard error
};

// A running program that a test types into and reads from. It runs in a
// process group of its own (a session of its own on a terminal), with all
// it starts: whatever of the group is left when it ends, or when the hang
// guard gives up, is killed. The hang guard reports a wait in vain as a test
// failure.
class RunningProgram {
public:
    RunningProgram(const std::string& program, const RunOptions& options);
    ~RunningProgram();  // its group is killed, the program too if still running
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // Sends `bytes` to its standard input (typed, on a terminal).
    void type(const std::string& bytes);
    // What it writes from the last read_until on, until `text` has come
    // (`text` included); all of it when its output ends or the guard gives up first.
    std::string read_until(const std::string& text);
    // The terminal's current settings.
    termios terminal_mode() const;
    // Waits until it has set line mode (editing and echo), or raw mode (neither).
    void wait_for_line_mode();
    void wait_for_raw_mode();
    // To the program alone.
    void send_signal(int signal);
    // Reads the rest of its output and waits for it to end; out holds all its
    // output. Within one timeout both must come: the end of its output (the
    // write ends closed, by processes it started too) and its own end.
    RunResult finish();

private:
    using Deadline = std::chrono::steady_clock::time_point;
    template <typename Done>
    bool pump(Deadline deadline, Done done);
    void read_from(int& fd, std::string& sink);
    void write_input();
    void close_input();
    void wait_for_mode(bool line_mode);
    bool ended();      // it has ended; still a zombie, so its group's id stays its own
    void end_group();  // kills what is left of its group
    void reap();       // collects how it ended
    Deadline deadline() const { return std::chrono::steady_clock::now() + timeout_; }

    std::chrono::milliseconds timeout_;
    bool keep_input_open_;
    pid_t pid_ = -1;
    int terminal_ = -1;  // the pseudo-terminal's master side: input and output
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string input_;
    std::size_t written_ = 0;
    RunResult result_;
    std::size_t read_ = 0;  // how much of result_.out read_until has returned
};

// Runs `program` to its end.
RunResult run_program(const std::string& program, const RunOptions& options);

// The same, with `args`, `input` and `env` (NAME, value) added to the environment.
RunResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::pair<std::string, std::string>>& env = {});

// The same, after the shell text `setup` (RunOptions::setup).
RunResult run_program_after(const std::string& setup, const std::string& program, const std::string& input,
                            const std::vector<std::pair<std::string, std::string>>& env = {});

}  // namespace test_support
