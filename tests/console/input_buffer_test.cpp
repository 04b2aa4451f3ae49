// The standard input buffer: what it reports as ready, and putting back the
// byte just read across a refill.
#include "platform/console/fd_input.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <istream>
#include <string>
#include <vector>

namespace {

class InputBufferTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
    void TearDown() override {
        ::close(fds_[0]);
        close_writer();
    }
    void send(const std::string& bytes) {
        ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void close_writer() {
        if (fds_[1] >= 0) {
            ::close(fds_[1]);
            fds_[1] = -1;
        }
    }

    int fds_[2] = {-1, -1};
};

TEST_F(InputBufferTest, ReadyForBufferedBytesAndAtTheEndButNotOnAnEmptyOpenPipe) {
    platform::FdInputBuffer buffer(fds_[0], nullptr);
    EXPECT_FALSE(buffer.ready(0));
    send("ab");
    EXPECT_TRUE(buffer.ready(0));
    EXPECT_EQ(buffer.sbumpc(), 'a');
    // 'b' now sits in the buffer, no longer in the pipe.
    EXPECT_TRUE(buffer.ready(0));
    EXPECT_EQ(buffer.sbumpc(), 'b');
    EXPECT_FALSE(buffer.ready(0));
    close_writer();
    EXPECT_TRUE(buffer.ready(0));
    EXPECT_EQ(buffer.sbumpc(), std::char_traits<char>::eof());
}

TEST_F(InputBufferTest, TheLastByteCanBePutBackAfterARefill) {
    platform::FdInputBuffer buffer(fds_[0], nullptr);
    std::istream in(&buffer);
    send("ab");
    EXPECT_EQ(in.get(), 'a');
    EXPECT_EQ(in.get(), 'b');
    send("c");
    EXPECT_EQ(in.peek(), 'c');  // refills the buffer
    EXPECT_TRUE(in.unget());
    EXPECT_EQ(in.get(), 'b');
    EXPECT_EQ(in.get(), 'c');
}

TEST_F(InputBufferTest, RunsTheHookBeforeEveryRead) {
    static int reads = 0;
    reads = 0;
    platform::FdInputBuffer buffer(fds_[0], [] { ++reads; });
    send("x");
    EXPECT_EQ(buffer.sbumpc(), 'x');
    EXPECT_EQ(reads, 1);
    close_writer();
    EXPECT_EQ(buffer.sbumpc(), std::char_traits<char>::eof());
    EXPECT_EQ(reads, 2);
}

}  // namespace

// Everything the buffer hands out until the end of input.
std::string drain(platform::FdInputBuffer& buffer) {
    std::string got;
    for (auto c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
        got += std::char_traits<char>::to_char_type(c);
    }
    return got;
}

// From a pipe, CR LF is one line end, however the writes split it; a CR
// alone stays.
TEST_F(InputBufferTest, CrLfFromAPipeComesOutAsLf) {
    struct Case {
        const char* name;
        std::vector<std::string> writes;
        std::string expected;
    };
    const Case cases[] = {
        {"windows line ends", {"1\r\n1\r\n5\r\n0\r\n"}, "1\n1\n5\n0\n"},
        {"a CR alone", {"a\rb\n"}, "a\rb\n"},
        {"CR CR LF", {"a\r\r\n"}, "a\r\n"},
        {"CR at the end of input", {"a\r"}, "a\r"},
        {"CR LF split across writes", {"1\r", "\n2"}, "1\n2"},
        {"CR then another byte in the next write", {"1\r", "x"}, "1\rx"},
        {"plain line ends", {"x\ny\n"}, "x\ny\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        platform::FdInputBuffer buffer(fds[0], nullptr);
        std::string got;
        for (const std::string& w : c.writes) {
            ASSERT_EQ(::write(fds[1], w.data(), w.size()), static_cast<ssize_t>(w.size()));
            // Take what this write made available before the next one.
            while (buffer.ready(0)) {
                got += std::char_traits<char>::to_char_type(buffer.sbumpc());
            }
        }
        ::close(fds[1]);
        got += drain(buffer);
        ::close(fds[0]);
        EXPECT_EQ(got, c.expected);
    }
}

// One end of input is the end: nothing after it is read, and nothing blocks.
TEST_F(InputBufferTest, TheEndOfInputStays) {
    platform::FdInputBuffer buffer(fds_[0], nullptr);
    send("a");
    EXPECT_EQ(buffer.sbumpc(), 'a');
    // An empty read stands for the end, as Ctrl-D gives on a terminal.
    int empty[2];
    ASSERT_EQ(::pipe(empty), 0);
    ::close(empty[1]);
    ASSERT_EQ(::dup2(empty[0], fds_[0]), fds_[0]);
    ::close(empty[0]);
    EXPECT_EQ(buffer.sbumpc(), std::char_traits<char>::eof());
    // The descriptor would give more now; the buffer does not read it.
    int more[2];
    ASSERT_EQ(::pipe(more), 0);
    ASSERT_EQ(::write(more[1], "b", 1), 1);
    ASSERT_EQ(::dup2(more[0], fds_[0]), fds_[0]);
    ::close(more[0]);
    ::close(more[1]);
    EXPECT_TRUE(buffer.ready(0));
    EXPECT_EQ(buffer.sbumpc(), std::char_traits<char>::eof());
}
