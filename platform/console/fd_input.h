// The stream buffer that reads standard input for std::cin and the key reads.
//
// Layer: platform (console internals). Relies on POSIX read() and poll().
// Guarantees: what it has read and not yet handed out is visible
// (in_avail()), so a key check sees bytes already taken from the descriptor.
// From a pipe or a file, CR LF is handed out as LF alone (a script saved with
// Windows line ends reads as one line end each). Once the end of input has
// been seen it stays: nothing reads or blocks after it.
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

    // Drops each CR before LF in [data, data + n); a CR at the end is held
    // back for the next read to decide. Returns the bytes kept.
    std::size_t fold_line_ends(char* data, std::size_t n);

    int fd_;
    void (*before_read_)();
    bool fold_crlf_;        // not a terminal: CR LF becomes LF
    bool held_cr_ = false;  // a CR at the end of the last read, not handed out yet
    bool at_end_ = false;   // the end of input was found
    std::array<char, 4096> buffer_{};  // one byte to put back, then what was read
};

}  // namespace platform
