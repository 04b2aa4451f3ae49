// Collects output bytes in one large buffer and hands them to a stream's
// buffer in big blocks, so a listing costs a copy per byte, not a call per line.
//
// Layer: programs/coins. Relies on the standard library only.
// Guarantees: memory fixed at construction whatever is written; once the
// stream refuses a block, failed() is true and further output is dropped.
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <vector>

namespace coins {

class BlockWriter {
public:
    explicit BlockWriter(std::ostream& out, std::size_t capacity = 256 * 1024)
        : out_(out), buffer_(capacity), end_(buffer_.data() + capacity), next_(buffer_.data()) {}
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;
    ~BlockWriter() { flush(); }

    // Appends n bytes.
    void put(const char* p, std::size_t n) {
        if (n <= static_cast<std::size_t>(end_ - next_)) {
            std::memcpy(next_, p, n);
            next_ += n;
            return;
        }
        put_slow(p, n);
    }
    void put(char c) {
        if (next_ == end_) flush();
        *next_++ = c;
    }
    // Appends `count` copies of a unit of `unit` bytes; `block` holds
    // `block_units` copies of it back to back.
    void put_repeated(const char* block, std::size_t unit, std::size_t block_units, std::size_t count) {
        while (count > 0) {
            const std::size_t n = count < block_units ? count : block_units;
            put(block, n * unit);
            count -= n;
        }
    }
    // Hands the buffered bytes to the stream.
    void flush() {
        if (next_ != buffer_.data() && !failed_) {
            out_.write(buffer_.data(), next_ - buffer_.data());
            failed_ = !out_;
        }
        next_ = buffer_.data();
    }
    // True once the stream has refused output.
    bool failed() const { return failed_; }

private:
    void put_slow(const char* p, std::size_t n) {
        while (n > 0) {
            if (next_ == end_) flush();
            std::size_t room = static_cast<std::size_t>(end_ - next_);
            std::size_t part = n < room ? n : room;
            std::memcpy(next_, p, part);
            next_ += part;
            p += part;
            n -= part;
        }
    }

    std::ostream& out_;
    std::vector<char> buffer_;
    char* end_;
    char* next_;
    bool failed_ = false;
};

}  // namespace coins
