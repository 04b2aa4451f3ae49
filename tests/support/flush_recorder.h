// How a stream's output is handed over, seen from the stream: a buffer that
// keeps what it is given cut where it is flushed, and standard output put on
// a pseudo-terminal (or on /dev/null) for the span of a test, with std::cout
// writing into such a buffer. For the tests of the listing writer, which
// hands its lines over one by one only to a terminal.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace test_support {

// A stream buffer that keeps what it is given, one piece per flush.
class FlushRecorder : public std::streambuf {
public:
    // The text given between one flush and the next, for each flush.
    const std::vector<std::string>& flushed() const { return flushed_; }
    // The text given after the last flush.
    const std::string& pending() const { return pending_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    std::vector<std::string> flushed_;
    std::string pending_;
};

// While it lives, file descriptor 1 is the slave side of a pseudo-terminal of
// its own (or /dev/null), and std::cout writes into `recorder`.
class StandardOutputOn {
public:
    enum class Kind { terminal, not_terminal };
    explicit StandardOutputOn(Kind kind);
    // File descriptor 1 and std::cout's buffer as they were.
    ~StandardOutputOn();
    StandardOutputOn(const StandardOutputOn&) = delete;
    StandardOutputOn& operator=(const StandardOutputOn&) = delete;

    FlushRecorder recorder;

private:
    int saved_ = -1;   // the first file descriptor 1
    int master_ = -1;  // the pseudo-terminal's master side, or -1
    std::streambuf* saved_buffer_ = nullptr;
};

}  // namespace test_support
