// The stream buffer that reads standard input for std::cin and the key reads.
//
// Layer: platform (console internals). Relies on POSIX read() and poll().
// Guarantees: what it has read and not yet handed out is visible
// (in_avail()), so a key check sees bytes already taken from the descriptor.
#pragma once

#include <array>
#include <streambuf>

namespace platform {

class FdInputBuffer : public std::streambuf {
public:
    // `before_read` (may be null) runs before every read of the descriptor;
    // the console sets the terminal mode there.
    FdInputBuffer(int fd, void (*before_read)());

    FdInputBuffer(const FdInputBuffer&) = delete;
    FdInputBuffer& operator=(const FdInputBuffer&) = delete;

    int fd() const { return fd_; }
    // True when a byte can be taken without blocking (or the end is reached),
    // waiting at most `timeout_ms` for it; 0 only asks.
    bool ready(int timeout_ms);

protected:
    int_type underflow() override;
    std::streamsize showmanyc() override;

private:
    static constexpr std::size_t putback_size = 1;

    int fd_;
    void (*before_read_)();
    bool at_end_ = false;  // the last read found the end of input
    std::array<char, 4096> buffer_{};  // one byte to put back, then what was read
};

}  // namespace platform
