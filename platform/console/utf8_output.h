// The stream buffer that writes code page 437 text to a file descriptor as UTF-8.
//
// Layer: platform (console internals). Relies on POSIX write().
// Guarantees: bytes below 128 pass unchanged; output is held in a buffer and
// written in large blocks, on a full buffer or a flush only, never per line.
#pragma once

#include <array>
#include <streambuf>
#include <string>

namespace platform {

class Utf8OutputBuffer : public std::streambuf {
public:
    explicit Utf8OutputBuffer(int fd);
    ~Utf8OutputBuffer() override;

    Utf8OutputBuffer(const Utf8OutputBuffer&) = delete;
    Utf8OutputBuffer& operator=(const Utf8OutputBuffer&) = delete;

protected:
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    // Converts the pending bytes and writes them out; false when the write failed.
    bool drain();

    int fd_;
    std::array<char, 16384> pending_{};  // code page 437 bytes not yet written
    std::string encoded_;                // their UTF-8 form while it is written
};

}  // namespace platform
