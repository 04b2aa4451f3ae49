// The writer of long listings (the lines of coins and the circuits of
// circuits): lines gathered in one block and handed to a stream in large
// pieces, so that a line costs a copy, not a call on the stream.
//
// Layer: platform (console). Relies on the standard streams only.
// On standard output the stream's buffer is the console's output buffer,
// which writes a large plain piece straight from the block, without a copy.
// Guarantees: memory fixed at construction whatever is written; when the
// stream writes to a terminal, each whole line goes out at once (line_done),
// elsewhere in blocks; once the stream has refused output, failed() is true
// and everything after is dropped.
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

namespace platform {

// True when `out` writes to standard output and standard output is a terminal.
bool writes_to_terminal(const std::ostream& out);

class ListingWriter {
public:
    // Bytes gathered before they are handed to the stream.
    static constexpr std::size_t block_size = 64 * 1024;

    // The lines go to `out`.
    explicit ListingWriter(std::ostream& out);
    // Hands over and flushes what is still gathered (the stream is not
    // touched when nothing is).
    ~ListingWriter() {
        if (next_ != block_.data()) finish();
    }
    ListingWriter(const ListingWriter&) = delete;
    ListingWriter& operator=(const ListingWriter&) = delete;

    // ---- target ----
    // Hands what is gathered to the stream before (finish), and writes to
    // `out` from now on; failed() tells how `out` stands.
    void start(std::ostream& out);
    const std::ostream* stream() const { return out_; }

    // ---- lines ----
    // Room for `size` bytes (at most block_size) at the end of the block,
    // handing the block over first when it lacks it; commit() says where the
    // bytes written there end.
    char* reserve(std::size_t size) {
        if (size > static_cast<std::size_t>(end_ - next_)) hand_over();
        return next_;
    }
    void commit(char* end) { next_ = end; }
    void put(const char* text, std::size_t size) {
        if (size <= static_cast<std::size_t>(end_ - next_)) {
            std::memcpy(next_, text, size);
            next_ += size;
            return;
        }
        put_long(text, size);
    }
    void put(std::string_view text) { put(text.data(), text.size()); }
    void put(char c) {
        if (next_ == end_) hand_over();
        *next_++ = c;
    }
    // `count` copies of a unit of `unit` bytes, taken from `copies`, which
    // holds `copies_units` of them back to back.
    void put_repeated(const char* copies, std::size_t unit, std::size_t copies_units, std::size_t count);
    // The number in decimal. Counted up in place when it is one more than the
    // number put before (the line numbers of a listing), converted otherwise.
    void put_number(long long number) { put(number_text(number)); }
    // A line is whole: on a terminal it goes out now.
    void line_done() {
        if (line_by_line_) finish();
    }

    // ---- hand-over ----
    // Hands the block to the stream.
    void hand_over();
    // Hands the block to the stream and flushes the stream, when anything
    // was handed over since the last flush.
    void finish();
    // True once the stream has refused output.
    bool failed() const { return failed_; }

private:
    void put_long(const char* text, std::size_t size);
    // The digits of `number`, kept in digits_.
    std::string_view number_text(long long number);

    std::ostream* out_;
    bool line_by_line_ = false;
    bool failed_ = false;
    bool unflushed_ = false;  // handed over since the stream's last flush
    std::vector<char> block_;
    char* next_;
    char* end_;
    // The last number put, its text ending at the end of digits_ (20 places:
    // every long long, its sign included).
    long long last_number_ = 0;
    char digits_[20] = {};
    std::size_t first_digit_ = sizeof digits_ - 1;
};

}  // namespace platform
