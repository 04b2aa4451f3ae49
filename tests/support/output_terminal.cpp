// A pseudo-terminal for a program's standard output (see output_terminal.h).
// Both sides held here are closed on exec, so that the program never holds
// the master and hanging up really leaves its terminal without a reader.
#include "tests/support/output_terminal.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace test_support {

OutputTerminal::OutputTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return;
    }
    slave_ = ::ptsname(master_);
    own_slave_ = ::open(slave_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (own_slave_ < 0) ADD_FAILURE() << "cannot open " << slave_;
}

OutputTerminal::~OutputTerminal() { hang_up(); }

std::string OutputTerminal::redirection() const { return "exec >'" + slave_ + "'"; }

bool OutputTerminal::read_until(const std::string& text, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (master_ >= 0 && read_.find(text) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd ready{master_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            read_.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            return false;
        }
    }
    return master_ >= 0;
}

void OutputTerminal::hang_up() {
    for (int* fd : {&master_, &own_slave_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

}  // namespace test_support
