// Standard input as a stream buffer.
//
// Layer: platform (console internals). Relies on POSIX read() and poll().
// Guarantees: a read error counts as the end of input; never a busy loop.
#include "platform/console/fd_input.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace platform {

FdInputBuffer::FdInputBuffer(int fd, void (*before_read)())
    : fd_(fd), before_read_(before_read), fold_crlf_(::isatty(fd) != 1) {
    setg(buffer_.data() + putback_size, buffer_.data() + putback_size, buffer_.data() + putback_size);
}

bool FdInputBuffer::ready(int timeout_ms) {
    if (gptr() < egptr() || at_end_) {
        return true;
    }
    pollfd p{fd_, POLLIN, 0};
    int n;
    do {
        n = ::poll(&p, 1, timeout_ms);
    } while (n < 0 && errno == EINTR);
    // An error or a hang-up counts as ready: the next read reports the end.
    return n != 0;
}

FdInputBuffer::int_type FdInputBuffer::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    // Keep the last byte handed out in front, so that it can be put back
    // (std::cin.unget()) as with the standard buffers.
    char* const first = start();
    handed_out_before_ += static_cast<unsigned long long>(gptr() - first);
    std::size_t kept = 0;
    if (gptr() > eback()) {
        buffer_[0] = gptr()[-1];
        kept = putback_size;
    }
    if (at_end_) {
        setg(first - kept, first, first);
        return traits_type::eof();
    }
    for (;;) {
        std::size_t got = 0;
        if (held_cr_) {
            *first = '\r';
            got = 1;
            held_cr_ = false;
        }
        if (before_read_) {
            before_read_();
        }
        ssize_t n;
        do {
            n = ::read(fd_, first + got, buffer_.size() - putback_size - got);
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            // An end of file (Ctrl-D on a terminal) or a read error ends the
            // input for good; a CR held back is still handed out.
            at_end_ = true;
            if (got == 0) {
                setg(first - kept, first, first);
                return traits_type::eof();
            }
        } else {
            got += static_cast<std::size_t>(n);
            if (fold_crlf_) {
                got = fold_line_ends(first, got);
            }
        }
        if (got > 0) {
            setg(first - kept, first, first + got);
            return traits_type::to_int_type(*gptr());
        }
    }
}

void FdInputBuffer::end_input() {
    at_end_ = true;
    held_cr_ = false;
    setg(eback(), gptr(), gptr());
}

int FdInputBuffer::last_taken() const { return gptr() > eback() ? static_cast<unsigned char>(gptr()[-1]) : -1; }

std::size_t FdInputBuffer::fold_line_ends(char* data, std::size_t n) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (data[i] == '\r') {
            if (i + 1 == n) {
                held_cr_ = true;
                continue;
            }
            if (i + 1 < n && data[i + 1] == '\n') {
                continue;
            }
        }
        data[kept++] = data[i];
    }
    return kept;
}

std::streamsize FdInputBuffer::showmanyc() { return at_end_ ? -1 : 0; }

}  // namespace platform
