// Runs the console helper program (or another) on pipes or on a pseudo-terminal, for the console tests.
#pragma once

#include <sys/types.h>
#include <termios.h>
#include <string>
#include <vector>

namespace console_test {

// Path of the helper program, set by the build.
std::string helper_path();

struct ChildResult {
    int status = -1;  // as from waitpid
    std::string out;
    std::string err;
};

// Runs the helper with `args`, `input` on its standard input (closed after it
// unless `keep_input_open`), and collects both output streams.
ChildResult run_on_pipes(const std::vector<std::string>& args, const std::string& input, bool keep_input_open = false);

// The helper running on a pseudo-terminal that the test types into.
class TerminalChild {
public:
    // Runs the helper, or `program`, with `args`.
    explicit TerminalChild(const std::vector<std::string>& args, const std::string& program = helper_path());
    ~TerminalChild();
    TerminalChild(const TerminalChild&) = delete;
    TerminalChild& operator=(const TerminalChild&) = delete;

    void type(const std::string& bytes);
    // Everything the helper writes from now until `text` has come (or the
    // hang guard gives up); `text` included.
    std::string read_until(const std::string& text);
    // The terminal's current mode.
    termios mode() const;
    // Waits until the helper has set line mode (editing and echo) again.
    void wait_for_line_mode();
    // Waits until the helper has set raw mode (no editing, no echo) again.
    void wait_for_raw_mode();
    void send_signal(int sig);
    // Waits for the helper to end; the waitpid status.
    int wait();

private:
    void wait_for_mode(bool line_mode);

    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    std::string unread_;
};

}  // namespace console_test
