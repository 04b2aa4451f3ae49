// The UTF-8 output buffer: conversion across buffer boundaries, plain blocks
// written straight out in their place, and output held until a flush instead
// of written line by line.
#include "platform/console/codepage.h"
#include "platform/console/utf8_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

class OutputBufferTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
    void TearDown() override {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }

    bool pipe_has_data() {
        pollfd p{fds_[0], POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

    std::string read_everything_until(std::size_t size) {
        std::string got;
        char buf[65536];
        while (got.size() < size) {
            const ssize_t n = ::read(fds_[0], buf, sizeof buf);
            if (n <= 0) {
                break;
            }
            got.append(buf, static_cast<std::size_t>(n));
        }
        return got;
    }

    // Closes the pipe's writing end: a reader still waiting for bytes that
    // never came stops, and the test fails instead of hanging.
    void end_output() {
        ::close(fds_[1]);
        fds_[1] = -1;
    }

    // Writes each piece through one buffer with write(), flushes it, and
    // returns what came out of the pipe (read until `expected_size` bytes or
    // the end of output).
    std::string written_through_buffer(const std::vector<std::string>& pieces, std::size_t expected_size) {
        std::string got;
        std::thread reader([&] { got = read_everything_until(expected_size); });
        {
            platform::Utf8OutputBuffer buffer(fds_[1]);
            std::ostream out(&buffer);
            for (const std::string& text : pieces) {
                out.write(text.data(), static_cast<std::streamsize>(text.size()));
            }
            out.flush();
            EXPECT_TRUE(out.good());
        }
        end_output();
        reader.join();
        return got;
    }

    int fds_[2] = {-1, -1};
};

TEST_F(OutputBufferTest, HoldsLinesUntilFlushed) {
    platform::Utf8OutputBuffer buffer(fds_[1]);
    std::ostream out(&buffer);
    for (int i = 0; i < 100; ++i) {
        out << "riga " << i << '\n';
    }
    EXPECT_FALSE(pipe_has_data()) << "lines written before any flush";
    out << std::flush;
    EXPECT_TRUE(pipe_has_data());
}

TEST_F(OutputBufferTest, ConvertsOneMegabyteInOrder) {
    // Every byte value, over and over, so that multi-byte forms straddle the
    // buffer's boundaries.
    std::string text;
    std::string expected;
    for (std::size_t i = 0; text.size() < (1u << 20); ++i) {
        const auto byte = static_cast<unsigned char>(i * 7);
        text += static_cast<char>(byte);
        platform::append_utf8(expected, platform::cp437_to_unicode(byte));
    }
    std::string got;
    std::thread reader([&] { got = read_everything_until(expected.size()); });
    {
        platform::Utf8OutputBuffer buffer(fds_[1]);
        std::ostream out(&buffer);
        out.write(text.data(), 1000);
        for (std::size_t i = 1000; i < text.size(); ++i) {
            out.put(text[i]);
        }
        out.flush();
        EXPECT_TRUE(out.good());
    }
    end_output();
    reader.join();
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "converted text differs";
}

TEST_F(OutputBufferTest, ConvertsLongMixedRunsAcrossBoundaries) {
    // Runs of plain bytes, short and longer than the buffer, between runs of
    // bytes of 128 and above, so that both kinds end and start on a boundary.
    const std::size_t plain_runs[] = {1, 16383, 2, 16384, 0, 16385, 40000, 7, 5000, 100000, 3};
    const std::size_t high_runs[] = {1, 3, 0, 1, 200, 2, 1, 16384, 4, 1, 1};
    std::string text;
    std::string expected;
    for (std::size_t r = 0; r < std::size(plain_runs); ++r) {
        for (std::size_t i = 0; i < plain_runs[r]; ++i) {
            const auto byte = static_cast<char>(' ' + (i + r) % 95);
            text += byte;
            expected += byte;
        }
        for (std::size_t i = 0; i < high_runs[r]; ++i) {
            const auto byte = static_cast<unsigned char>(0x80 + (i * 13 + r) % 128);
            text += static_cast<char>(byte);
            platform::append_utf8(expected, platform::cp437_to_unicode(byte));
        }
    }
    const std::string got = written_through_buffer({text}, expected.size());
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "converted text differs";
}

// One write of a run of text: `size` bytes cycling through the printable
// ASCII characters, with a byte of 128 or above at each of `high`.
struct Piece {
    std::size_t size;
    std::vector<std::size_t> high;
};

struct WriteCase {
    const char* name;
    std::vector<Piece> pieces;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class OutputBufferWrites : public OutputBufferTest, public testing::WithParamInterface<WriteCase> {};

// Whatever way each piece takes (into the buffer, straight out as plain text,
// or converted through the buffer), the UTF-8 form of every byte comes out
// once, in order.
TEST_P(OutputBufferWrites, ConvertsEveryPieceInOrder) {
    std::vector<std::string> pieces;
    std::string expected;
    std::size_t made = 0;
    for (const Piece& piece : GetParam().pieces) {
        std::string text;
        for (std::size_t i = 0; i < piece.size; ++i, ++made) {
            text += static_cast<char>(' ' + made % 95);
        }
        for (std::size_t at : piece.high) {
            text[at] = static_cast<char>(0x80 + (at * 31 + made) % 128);
        }
        for (const char c : text) {
            platform::append_utf8(expected, platform::cp437_to_unicode(static_cast<unsigned char>(c)));
        }
        pieces.push_back(text);
    }
    const std::string got = written_through_buffer(pieces, expected.size());
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i], expected[i]) << "first difference at output byte " << i;
    }
}

constexpr std::size_t kCap = platform::Utf8OutputBuffer::capacity;

INSTANTIATE_TEST_SUITE_P(
    Pieces, OutputBufferWrites,
    testing::Values(
        WriteCase{"PlainBlocksOfEverySizeAroundTheBuffer",
                  {{kCap - 1, {}}, {kCap, {}}, {kCap + 1, {}}, {3 * kCap + 7, {}}}},
        WriteCase{"PlainBlockAfterPendingHighBytes", {{5, {0, 4}}, {kCap, {}}, {3, {1}}}},
        WriteCase{"PlainBlockAfterAFullBufferOfHighBytes", {{kCap, {0, kCap / 2, kCap - 1}}, {2 * kCap, {}}, {1, {0}}}},
        WriteCase{"OneHighByteInABlockAtEachPlace",
                  {{kCap, {0}},
                   {kCap, {7}},
                   {kCap, {8}},
                   {kCap, {31}},
                   {kCap, {32}},
                   {kCap, {kCap - 33}},
                   {kCap, {kCap - 9}},
                   {kCap, {kCap - 8}},
                   {kCap, {kCap - 1}},
                   {kCap + 5, {kCap + 4}},
                   {2 * kCap + 3, {kCap}}}},
        WriteCase{"SmallPiecesBetweenBlocks", {{10, {}}, {kCap + 100, {}}, {kCap - 20, {}}, {40, {39}}, {kCap, {}}}},
        WriteCase{"HighBytesOnTheBufferBoundaries",
                  {{kCap - 1, {kCap - 2}}, {2, {0, 1}}, {kCap, {kCap - 1}}, {1, {0}}}}),
    [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

TEST_F(OutputBufferTest, AFailedPlainBlockMarksTheStreamBad) {
    ::close(fds_[1]);
    fds_[1] = ::open("/dev/null", O_RDONLY);  // writing to it fails
    platform::Utf8OutputBuffer buffer(fds_[1]);
    std::ostream out(&buffer);
    const std::string block(3 * platform::Utf8OutputBuffer::capacity, 'x');
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    EXPECT_TRUE(out.bad());
}

TEST_F(OutputBufferTest, AFailedWriteMarksTheStreamBad) {
    ::close(fds_[0]);
    fds_[0] = ::open("/dev/null", O_RDONLY);
    ::close(fds_[1]);
    fds_[1] = ::open("/dev/null", O_RDONLY);  // writing to it fails
    platform::Utf8OutputBuffer buffer(fds_[1]);
    std::ostream out(&buffer);
    out << "testo" << std::flush;
    EXPECT_TRUE(out.bad());
}

}  // namespace
