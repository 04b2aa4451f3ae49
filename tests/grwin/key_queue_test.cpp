// The key queue at its limits and the keys of the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/grwin_module.h"
#include "grwin_fixture.h"

namespace {

using grwin_test::GrwinTest;

// Counts the waiting bytes from the two positions. Adding size before the modulo keeps the result
// non-negative once put_pos has wrapped past the end: size 256, get_pos 250, put_pos 4 gives (4 -
// 250 + 256) % 256 = 10. Equal positions read as empty, so a full queue reads 255, not 256.
int waiting(const char_queue& q) { return (q.put_pos - q.get_pos + q.size) % q.size; }

// The bytes a queue holds, oldest first, without taking them.
std::vector<int> contents(const char_queue& q) {
    std::vector<int> bytes;
    // Walks from get_pos to put_pos, wrapping at size. The unsigned char cast turns bytes above
    // 127 into 128..255, so they compare with the int values of the cases.
    for (int i = q.get_pos; i != q.put_pos; i = (i + 1) % q.size) bytes.push_back(static_cast<unsigned char>(q.buf[i]));
    return bytes;
}

struct OverflowCase {
    const char* name;
    int start;               // where both positions start (tests the wrap)
    int already;             // bytes 1, 2, ... waiting before
    std::vector<int> added;  // bytes appended then
    int first_left;          // the oldest byte afterwards
};

class KeyQueueOverflow : public ::testing::TestWithParam<OverflowCase> {};

// With 256 slots at most 255 bytes wait, and each put into a full queue drops the oldest. In
// pair_on_254 the first added byte fills the queue and the second drops byte 1, leaving 2 as the
// oldest. In pair_on_255 both puts drop, leaving 3.
TEST_P(KeyQueueOverflow, DropsTheOldestAndKeeps255) {
    const OverflowCase& c = GetParam();
    char storage[256];
    char_queue q{storage, c.start, c.start, 256};
    for (int i = 1; i <= c.already; ++i) q.put(static_cast<char>(i));
    for (int b : c.added) q.put(static_cast<char>(b));
    EXPECT_EQ(waiting(q), 255);
    const std::vector<int> bytes = contents(q);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.front(), c.first_left);
    // The appended bytes are the newest, in order.
    const std::vector<int> tail(bytes.end() - static_cast<long>(c.added.size()), bytes.end());
    EXPECT_EQ(tail, c.added);
}

// The wrapped cases start at 250 and 255, so the puts cross the end of storage. The lambda turns
// each case's name into its test name.
INSTANTIATE_TEST_SUITE_P(Limits, KeyQueueOverflow,
                         ::testing::Values(OverflowCase{"byte_on_255", 0, 255, {200}, 2},
                                           OverflowCase{"byte_on_255_wrapped", 250, 255, {200}, 2},
                                           OverflowCase{"pair_on_254", 0, 254, {0, 76}, 2},
                                           OverflowCase{"pair_on_255", 0, 255, {0, 76}, 3},
                                           OverflowCase{"pair_on_255_wrapped", 255, 255, {0, 67}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// 255 bytes put into an empty queue fill it exactly, and nothing is dropped: the first get still
// returns byte 1.
TEST(KeyQueue, BelowTheLimitNothingIsLost) {
    char storage[256];
    char_queue q{storage, 0, 0, 256};
    for (int i = 1; i <= 254; ++i) q.put(static_cast<char>(i));
    q.put(static_cast<char>(255));
    EXPECT_EQ(waiting(q), 255);
    EXPECT_EQ(static_cast<unsigned char>(q.get()), 1);
}

// The module's own queue has 256 slots with storage in place, independent of any open window.
TEST(KeyQueue, TheModuleQueueIsStaticAndHolds256) {
    EXPECT_EQ(grwin::kbd_queue.size, 256);
    EXPECT_NE(grwin::kbd_queue.buf, nullptr);
}

// ---- Through the window ----------------------------------------------------

TEST_F(GrwinTest, CharactersArriveAsBytesAbove127Unsigned) {
    // The characters are handled only when pump runs the window's messages. The values 0x8A, 200
    // and 255 check that bytes above 127 come back from GR_getch as positive values.
    for (int b : {13, 8, 27, int{'a'}, 0x8A, 200, 255}) platform::post_char(grwin::hWnd, static_cast<unsigned char>(b));
    grwin_test::pump();
    for (int b : {13, 8, 27, int{'a'}, 0x8A, 200}) EXPECT_EQ(GR_getch(), b);
    // char_queue::get gives the same byte as a char.
    EXPECT_EQ(grwin::kbd_queue.get(), static_cast<char>(255));
    EXPECT_TRUE(grwin::kbd_queue.empty());
}

TEST_F(GrwinTest, TypingIntoAFullQueueLosesTheOldest) {
    // The 256 bytes run 1..100, 1..100, then 1..56. The last put finds 255 waiting and drops the
    // first 1, so 2 is read first.
    for (int i = 0; i < 256; ++i) platform::post_char(grwin::hWnd, static_cast<unsigned char>(i % 100 + 1));
    grwin_test::pump();
    EXPECT_EQ(waiting(grwin::kbd_queue), 255);
    EXPECT_EQ(GR_getch(), 2);  // the first byte (1) was dropped
}

struct KeyCase {
    const char* name;
    platform::Key key;
    int code;  // 0: no byte
};

class ExtendedKeys : public GrwinTest, public ::testing::WithParamInterface<KeyCase> {};

// A key with a code yields the pair 0 then that code. A key whose table code is 0 yields nothing
// at all.
TEST_P(ExtendedKeys, GiveThePairOrNothing) {
    const KeyCase& c = GetParam();
    platform::post_key_down(grwin::hWnd, c.key);
    grwin_test::pump();
    if (c.code == 0) {
        EXPECT_TRUE(grwin::kbd_queue.empty());
        return;
    }
    EXPECT_EQ(waiting(grwin::kbd_queue), 2);
    EXPECT_EQ(GR_getch(), 0);
    EXPECT_EQ(GR_getch(), c.code);
}

using platform::Key;
// F10, F11, F12 and Other have code 0, so they are expected to leave the queue empty.
INSTANTIATE_TEST_SUITE_P(
    Table, ExtendedKeys,
    ::testing::Values(KeyCase{"Home", Key::Home, 71}, KeyCase{"Up", Key::Up, 72}, KeyCase{"PageUp", Key::PageUp, 73},
                      KeyCase{"Left", Key::Left, 75}, KeyCase{"Clear", Key::Clear, 76},
                      KeyCase{"Right", Key::Right, 77}, KeyCase{"End", Key::End, 79}, KeyCase{"Down", Key::Down, 80},
                      KeyCase{"PageDown", Key::PageDown, 81}, KeyCase{"Insert", Key::Insert, 82},
                      KeyCase{"Delete", Key::Delete, 83}, KeyCase{"F1", Key::F1, 59}, KeyCase{"F2", Key::F2, 60},
                      KeyCase{"F5", Key::F5, 63}, KeyCase{"F9", Key::F9, 67}, KeyCase{"F10", Key::F10, 0},
                      KeyCase{"F11", Key::F11, 0}, KeyCase{"F12", Key::F12, 0}, KeyCase{"Other", Key::Other, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
