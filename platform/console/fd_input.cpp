// Standard input as a stream buffer.
//
// Layer: platform (console internals). Relies on POSIX read() and poll().
// Guarantees: a read error counts as the end of input; never a busy loop.
#include "platform/console/fd_input.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace platform {

FdInputBuffer::FdInputBuffer(int fd, void (*before_read)()) : fd_(fd), before_read_(before_read)
{
    setg(buffer_.data() + putback_size, buffer_.data() + putback_size, buffer_.data() + putback_size);
}

bool FdInputBuffer::ready(int timeout_ms)
{
    if (gptr() < egptr()) {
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

FdInputBuffer::int_type FdInputBuffer::underflow()
{
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    // Keep the last byte handed out in front, so that it can be put back
    // (std::cin.unget()) as with the standard buffers.
    char* const start = buffer_.data() + putback_size;
    std::size_t kept = 0;
    if (gptr() > eback()) {
        buffer_[0] = gptr()[-1];
        kept = putback_size;
    }
    if (before_read_) {
        before_read_();
    }
    ssize_t n;
    do {
        n = ::read(fd_, start, buffer_.size() - putback_size);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) {
        // A terminal may deliver more after an end of file (Ctrl-D), so the
        // next call reads again.
        at_end_ = true;
        setg(start - kept, start, start);
        return traits_type::eof();
    }
    at_end_ = false;
    setg(start - kept, start, start + n);
    return traits_type::to_int_type(*gptr());
}

std::streamsize FdInputBuffer::showmanyc()
{
    return at_end_ ? -1 : 0;
}

}  // namespace platform
