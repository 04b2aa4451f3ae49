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
    // Ends the input for good here, as an end of file would (Ctrl+D typed at
    // a key read); what was read and not handed out is dropped.
    void end_input();
    // How many bytes have been handed out so far.
    unsigned long long taken() const { return handed_out_before_ + static_cast<unsigned long long>(gptr() - start()); }
    // The last byte handed out, or -1 before the first.
    int last_taken() const;

protected:
    int_type underflow() override;
    std::streamsize showmanyc() override;

private:
    static constexpr std::size_t putback_size = 1;

    // Drops each CR before LF in [data, data + n); a CR at the end is held
    // back for the next read to decide. Returns the bytes kept.
    std::size_t fold_line_ends(char* data, std::size_t n);
    // Where the bytes of the last read begin in the buffer.
    char* start() { return buffer_.data() + putback_size; }
    const char* start() const { return buffer_.data() + putback_size; }

    int fd_;
    void (*before_read_)();
    bool fold_crlf_;                            // not a terminal: CR LF becomes LF
    bool held_cr_ = false;                      // a CR at the end of the last read, not handed out yet
    bool at_end_ = false;                       // the end of input was found
    unsigned long long handed_out_before_ = 0;  // bytes handed out before the last read
    std::array<char, 4096> buffer_{};           // one byte to put back, then what was read
};

}  // namespace platform
