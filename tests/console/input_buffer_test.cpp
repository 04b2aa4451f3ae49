// The standard input buffer: what it reports as ready, and putting back the
// byte just read across a refill.
#include "platform/console/fd_input.h"

#include <gtest/gtest.h>

#include <istream>
#include <unistd.h>

namespace {

class InputBufferTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::pipe(fds_), 0); }
    void TearDown() override
    {
        ::close(fds_[0]);
        close_writer();
    }
    void send(const std::string& bytes) { ASSERT_EQ(::write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    void close_writer()
    {
        if (fds_[1] >= 0) {
            ::close(fds_[1]);
            fds_[1] = -1;
        }
    }

    int fds_[2] = {-1, -1};
};

TEST_F(InputBufferTest, ReadyForBufferedBytesAndAtTheEndButNotOnAnEmptyOpenPipe)
{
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

TEST_F(InputBufferTest, TheLastByteCanBePutBackAfterARefill)
{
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

TEST_F(InputBufferTest, RunsTheHookBeforeEveryRead)
{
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
