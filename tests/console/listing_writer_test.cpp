// The listing writer: numbers counted up in place against their plain text,
// lines handed over in blocks or one by one on a terminal, long pieces
// across the block's end, and a stream that refuses output.
#include "platform/console/listing_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/flush_recorder.h"

namespace {

using platform::ListingWriter;
using test_support::StandardOutputOn;

// What the writer gives for each number put, each followed by a line end.
std::string numbers_through_writer(const std::vector<long long>& numbers) {
    std::ostringstream out;
    {
        ListingWriter writer(out);
        for (const long long n : numbers) {
            writer.put_number(n);
            writer.put('\n');
        }
        writer.finish();
        EXPECT_FALSE(writer.failed());
    }
    return out.str();
}

std::string plain_numbers(const std::vector<long long>& numbers) {
    std::string text;
    for (const long long n : numbers) text += std::to_string(n) + "\n";
    return text;
}

// Runs of numbers each one more than the one before, from `first`.
std::vector<long long> run_from(long long first, int count) {
    std::vector<long long> run;
    for (int i = 0; i < count; ++i) run.push_back(first + i);
    return run;
}

TEST(ListingWriterNumbers, CountUpFromOneAcrossAMillion) {
    const std::vector<long long> numbers = run_from(1, 1000010);
    EXPECT_TRUE(numbers_through_writer(numbers) == plain_numbers(numbers)) << "the numbers differ";
}

// From a start near 2^31, past it, and across every power of ten from 10^6
// on, up to the largest long long.
TEST(ListingWriterNumbers, CountUpAcrossTwoToTheThirtyFirstAndEveryPowerOfTen) {
    std::vector<long long> starts = {INT_MAX - 3LL, 4294967293LL, LLONG_MAX - 4};
    for (long long power = 1000000; power <= LLONG_MAX / 10; power *= 10) starts.push_back(power - 3);
    starts.push_back(1000000000000000000LL - 3);
    for (const long long start : starts) {
        SCOPED_TRACE(start);
        const std::vector<long long> numbers = run_from(start, start > LLONG_MAX - 8 ? 5 : 7);
        EXPECT_EQ(numbers_through_writer(numbers), plain_numbers(numbers));
    }
}

// Numbers that are not one more than the last: converted, and counting goes
// on from them (a shorter number after a longer one too).
TEST(ListingWriterNumbers, JumpsBackAndNegativeNumbers) {
    const std::vector<std::vector<long long>> cases = {
        {1, 2, 3, 1, 2},
        {99999, 99, 100, 101},
        {990, 9, 10, 11},
        {999999999, 9, 10, 11},
        {-3, -2, -1, 0, 1, 2},
        {LLONG_MIN, LLONG_MIN + 1, 0, 1},
        {LLONG_MAX, LLONG_MAX, 1, 2},
        {5, 5, 7, 6},
    };
    for (const auto& numbers : cases) {
        SCOPED_TRACE(plain_numbers(numbers));
        EXPECT_EQ(numbers_through_writer(numbers), plain_numbers(numbers));
    }
}

// Lines of `size` bytes through the writer on `out`, each with line_done.
std::string write_lines(ListingWriter& writer, int lines, std::size_t size) {
    std::string all;
    for (int i = 0; i < lines; ++i) {
        const std::string line = std::string(size - 1, static_cast<char>('a' + i % 26)) + "\n";
        writer.put(line);
        writer.line_done();
        all += line;
    }
    return all;
}

TEST(ListingWriterHandOver, OffATerminalLinesLeaveInBlocksAndAtTheEnd) {
    test_support::FlushRecorder recorder;
    std::ostream out(&recorder);
    ListingWriter writer(out);
    const std::size_t line = 100;
    const std::string all = write_lines(writer, 5000, line);
    // Nothing flushed yet; what was handed over came in whole blocks.
    EXPECT_TRUE(recorder.flushed().empty());
    EXPECT_EQ(recorder.pending().size() % ListingWriter::block_size, 0u);
    EXPECT_GE(recorder.pending().size(), all.size() - ListingWriter::block_size);
    writer.finish();
    ASSERT_EQ(recorder.flushed().size(), 1u);
    EXPECT_TRUE(recorder.flushed()[0] == all);
}

// A new start hands the stream before it the lines gathered for it, flushed,
// and the next stream gets only its own.
TEST(ListingWriterHandOver, StartHandsThePreviousStreamItsLines) {
    test_support::FlushRecorder first;
    test_support::FlushRecorder second;
    std::ostream first_out(&first);
    std::ostream second_out(&second);
    {
        ListingWriter writer(first_out);
        writer.put("1 uno\n");
        writer.start(second_out);
        writer.put("2 due\n");
    }
    EXPECT_EQ(first.flushed(), std::vector<std::string>{"1 uno\n"});
    EXPECT_EQ(first.pending(), "");
    EXPECT_EQ(second.flushed(), std::vector<std::string>{"2 due\n"});
}

class ListingWriterOnStandardOutput : public testing::TestWithParam<StandardOutputOn::Kind> {};

// On std::cout: each line flushed at once when standard output is a
// terminal, the lines kept for a block otherwise.
TEST_P(ListingWriterOnStandardOutput, HandsLinesToATerminalOneByOne) {
    const bool terminal = GetParam() == StandardOutputOn::Kind::terminal;
    std::vector<std::string> flushed;
    {
        StandardOutputOn output(GetParam());
        ListingWriter writer(std::cout);
        for (const char* line : {"1 uno\n", "2 due\n", "3 tre\n"}) {
            writer.put(line);
            writer.line_done();
        }
        writer.finish();
        flushed = output.recorder.flushed();
    }
    if (terminal) {
        EXPECT_EQ(flushed, (std::vector<std::string>{"1 uno\n", "2 due\n", "3 tre\n"}));
    } else {
        EXPECT_EQ(flushed, (std::vector<std::string>{"1 uno\n2 due\n3 tre\n"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, ListingWriterOnStandardOutput,
                         testing::Values(StandardOutputOn::Kind::terminal, StandardOutputOn::Kind::not_terminal),
                         [](const testing::TestParamInfo<StandardOutputOn::Kind>& info) {
                             return info.param == StandardOutputOn::Kind::terminal ? "Terminal" : "NotTerminal";
                         });

// Pieces longer than the room left and than the whole block, and repeated
// units, arrive whole and in order.
TEST(ListingWriterPieces, LongAndRepeatedPiecesAcrossTheBlocksEnd) {
    std::ostringstream out;
    std::string expected;
    {
        ListingWriter writer(out);
        const std::string filler(ListingWriter::block_size - 7, 'f');
        const std::string longer(3 * ListingWriter::block_size + 11, 'L');
        std::string copies;
        for (int i = 0; i < 1024; ++i) copies += "20 ";
        writer.put(filler);
        writer.put(longer);
        writer.put_repeated(copies.data(), 3, 1024, 100000);
        char* p = writer.reserve(ListingWriter::block_size);
        for (std::size_t i = 0; i < ListingWriter::block_size; ++i) *p++ = 'r';
        writer.commit(p);
        expected = filler + longer;
        for (int i = 0; i < 100000; ++i) expected += "20 ";
        expected += std::string(ListingWriter::block_size, 'r');
    }
    EXPECT_TRUE(out.str() == expected) << out.str().size() << " bytes against " << expected.size();
}

// A stream buffer that takes `room` bytes and refuses the rest.
class RefusingBuffer : public std::streambuf {
public:
    explicit RefusingBuffer(std::size_t room) : room_(room) {}
    std::size_t taken = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const std::size_t n = std::min(room_ - taken, static_cast<std::size_t>(count));
        taken += n;
        return static_cast<std::streamsize>(n);
    }
    int_type overflow(int_type) override { return traits_type::eof(); }

private:
    std::size_t room_;
};

TEST(ListingWriterFailure, AFailedWriteIsKeptAndDropsWhatFollows) {
    RefusingBuffer refusing(ListingWriter::block_size + 10);
    std::ostream out(&refusing);
    ListingWriter writer(out);
    write_lines(writer, 2 * ListingWriter::block_size / 64, 64);
    EXPECT_FALSE(writer.failed()) << "a block that fitted failed";
    write_lines(writer, 2 * ListingWriter::block_size / 64, 64);
    EXPECT_TRUE(writer.failed());
    const std::size_t taken = refusing.taken;
    write_lines(writer, 4 * ListingWriter::block_size / 64, 64);
    writer.finish();
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(refusing.taken, taken) << "output went on after the failure";

    // A new start on a sound stream is sound again.
    std::ostringstream sound;
    writer.start(sound);
    EXPECT_FALSE(writer.failed());
    writer.put("riga\n");
    writer.finish();
    EXPECT_EQ(sound.str(), "riga\n");
}

// Takes every byte, but its flush fails (as a file whose last write is
// refused only when it is flushed).
class UnflushableBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int sync() override { return -1; }
};

TEST(ListingWriterFailure, AFailedFlushIsAFailure) {
    UnflushableBuffer unflushable;
    std::ostream out(&unflushable);
    ListingWriter writer(out);
    writer.put("riga\n");
    writer.finish();
    EXPECT_TRUE(writer.failed());
}

TEST(ListingWriterFailure, AStreamAlreadyFailedFailsAtOnce) {
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    ListingWriter writer(out);
    EXPECT_TRUE(writer.failed());
}

}  // namespace
