// The writer of long listings (see listing_writer.h).
//
// Layer: platform (console). Relies on the console's terminal query and the
// standard streams.
#include "platform/console/listing_writer.h"

#include "platform/console/console.h"

#include <charconv>
#include <climits>
#include <iostream>

namespace platform {

bool writes_to_terminal(const std::ostream& out) { return out.rdbuf() == std::cout.rdbuf() && output_is_terminal(); }

ListingWriter::ListingWriter(std::ostream& out) : out_(&out), block_(block_size) {
    next_ = block_.data();
    end_ = block_.data() + block_.size();
    digits_[first_digit_] = '1';
    start(out);
}

void ListingWriter::start(std::ostream& out) {
    finish();
    out_ = &out;
    line_by_line_ = writes_to_terminal(out);
    failed_ = !out;
}

void ListingWriter::put_repeated(const char* copies, std::size_t unit, std::size_t copies_units, std::size_t count) {
    while (count > 0) {
        const std::size_t n = count < copies_units ? count : copies_units;
        put(copies, n * unit);
        count -= n;
    }
}

void ListingWriter::put_long(const char* text, std::size_t size) {
    while (size > 0) {
        if (next_ == end_) hand_over();
        const std::size_t room = static_cast<std::size_t>(end_ - next_);
        const std::size_t part = size < room ? size : room;
        std::memcpy(next_, text, part);
        next_ += part;
        text += part;
        size -= part;
    }
}

void ListingWriter::hand_over() {
    if (next_ != block_.data() && !failed_) {
        out_->write(block_.data(), next_ - block_.data());
        failed_ = !*out_;
        unflushed_ = true;
    }
    next_ = block_.data();
}

void ListingWriter::finish() {
    hand_over();
    if (unflushed_ && !failed_) failed_ = !out_->flush();
    unflushed_ = false;
}

void ListingWriter::set_number(long long number) {
    char text[number_room];
    const char* const end = std::to_chars(text, text + sizeof text, number).ptr;
    const auto length = static_cast<std::size_t>(end - text);
    first_digit_ = number_room - length;
    std::memcpy(digits_ + first_digit_, text, length);
    next_number_ = number;
}

void ListingWriter::advance_number() {
    if (next_number_ == LLONG_MAX) return;
    if (next_number_ < 0) {
        set_number(next_number_ + 1);
        return;
    }
    // The trailing nines become zeros and the digit before them rises, or a
    // 1 goes in front (a non-negative long long has at most 19 digits, so
    // there is always a place for it).
    int i = static_cast<int>(number_room) - 1;
    const int first = static_cast<int>(first_digit_);
    while (i >= first && digits_[i] == '9') digits_[i--] = '0';
    if (i < first) {
        digits_[i] = '1';
        first_digit_ = static_cast<std::size_t>(i);
    } else {
        ++digits_[i];
    }
    ++next_number_;
}

}  // namespace platform
