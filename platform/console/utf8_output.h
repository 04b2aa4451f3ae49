// The stream buffer that writes code page 437 text to a file descriptor as UTF-8.
//
// Layer: platform (console internals). Relies on POSIX write().
// Guarantees: bytes below 128 pass unchanged; output is held in a buffer and
// written in large blocks, on a full buffer or a flush only, never per line.
// Plain text (bytes below 128 only) is written as it is, without a copy: a
// block of at least the buffer's size straight from the caller's memory,
// after what was pending.
#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>

namespace platform {

class Utf8OutputBuffer : public std::streambuf {
public:
    explicit Utf8OutputBuffer(int fd);
    ~Utf8OutputBuffer() override;

    Utf8OutputBuffer(const Utf8OutputBuffer&) = delete;
    Utf8OutputBuffer& operator=(const Utf8OutputBuffer&) = delete;

    // Bytes held before they are written.
    static constexpr std::size_t capacity = 16384;

protected:
    int_type overflow(int_type ch) override;
    int sync() override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;

private:
    // Converts the pending bytes and writes them out; false when the write failed.
    bool drain();
    // Writes the bytes as they are; false when a write failed.
    bool write_all(const char* data, std::size_t size);

    int fd_;
    std::array<char, capacity> pending_{};  // code page 437 bytes not yet written
    std::string encoded_;                   // their UTF-8 form while it is written
};

}  // namespace platform
