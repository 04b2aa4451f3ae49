// Code page 437 output as UTF-8 on a file descriptor.
//
// Layer: platform (console internals). Relies on POSIX write().
// Guarantees: a failed write drops what was pending and reports the failure
// to the stream (which sets its badbit); it never loops on an error.
#include "platform/console/utf8_output.h"

#include "platform/console/codepage.h"

#include <unistd.h>
#include <cerrno>

namespace platform {

Utf8OutputBuffer::Utf8OutputBuffer(int fd) : fd_(fd) {
    encoded_.reserve(pending_.size() * 3);
    setp(pending_.data(), pending_.data() + pending_.size());
}

Utf8OutputBuffer::~Utf8OutputBuffer() { drain(); }

Utf8OutputBuffer::int_type Utf8OutputBuffer::overflow(int_type ch) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int Utf8OutputBuffer::sync() { return drain() ? 0 : -1; }

bool Utf8OutputBuffer::drain() {
    encoded_.clear();
    const char* p = pbase();
    const char* const end = pptr();
    while (p != end) {
        // A run of bytes below 128 passes unchanged: append it in one go.
        const char* run = p;
        while (p != end && static_cast<unsigned char>(*p) < 0x80) {
            ++p;
        }
        encoded_.append(run, static_cast<std::size_t>(p - run));
        if (p != end) {
            append_utf8(encoded_, cp437_to_unicode(static_cast<unsigned char>(*p)));
            ++p;
        }
    }
    setp(pending_.data(), pending_.data() + pending_.size());

    const char* data = encoded_.data();
    std::size_t left = encoded_.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace platform
