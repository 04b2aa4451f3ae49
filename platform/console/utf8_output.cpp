// Code page 437 output as UTF-8 on a file descriptor.
//
// Layer: platform (console internals). Relies on POSIX write().
// Guarantees: a failed write drops what was pending and reports the failure
// to the stream (which sets its badbit); it never loops on an error.
#include "platform/console/utf8_output.h"

#include "platform/console/codepage.h"

#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

// Length of the run of bytes below 128 at the start of the text, looked at a
// word at a time.
std::size_t plain_run(const char* text, std::size_t size) {
    constexpr std::uint64_t high_bits = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, text + i, sizeof words);
        if (((words[0] | words[1] | words[2] | words[3]) & high_bits) != 0) {
            break;
        }
    }
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, sizeof word);
        if ((word & high_bits) != 0) {
            break;
        }
    }
    while (i < size && static_cast<unsigned char>(text[i]) < 0x80) {
        ++i;
    }
    return i;
}

}  // namespace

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

std::streamsize Utf8OutputBuffer::xsputn(const char* text, std::streamsize count) {
    const auto size = static_cast<std::size_t>(count);
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size));
        return count;
    }
    if (size >= capacity && plain_run(text, size) == size) {
        return drain() && write_all(text, size) ? count : 0;
    }
    // Text to convert goes through the buffer; overflow() drains it when full.
    return std::streambuf::xsputn(text, count);
}

bool Utf8OutputBuffer::drain() {
    const char* p = pbase();
    const char* const end = pptr();
    setp(pending_.data(), pending_.data() + pending_.size());
    std::size_t run = plain_run(p, static_cast<std::size_t>(end - p));
    if (p + run == end) {
        return write_all(p, run);
    }
    encoded_.clear();
    for (;;) {
        // A run of bytes below 128 passes unchanged: append it in one go.
        encoded_.append(p, run);
        p += run;
        if (p == end) {
            break;
        }
        append_utf8(encoded_, cp437_to_unicode(static_cast<unsigned char>(*p)));
        ++p;
        run = plain_run(p, static_cast<std::size_t>(end - p));
    }
    return write_all(encoded_.data(), encoded_.size());
}

bool Utf8OutputBuffer::write_all(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace platform
