// The code page 437 table and the UTF-8 forms of code points.
#include "platform/console/codepage.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CodePage, EveryByteRoundTrips) {
    std::set<char32_t> seen;
    // Every byte must map to a code point not used by any other byte and back to itself, so the
    // 256-entry table is one-to-one both ways.
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char32_t cp = platform::cp437_to_unicode(static_cast<unsigned char>(b));
        EXPECT_TRUE(seen.insert(cp).second) << "code point U+" << std::hex << cp << " used twice";
        EXPECT_EQ(platform::unicode_to_cp437(cp), b);
    }
}

TEST(CodePage, KnownCharacters) {
    // Control bytes such as 0x0A and 0x7F keep their values, while high bytes give accented
    // letters, box drawing, ß, ° and the no-break space.
    const std::pair<unsigned char, char32_t> known[] = {
        {'A', U'A'},       {0x0A, 0x0A},      {0x7F, 0x7F},      {0x80, U'\u00C7'}, {0x8A, U'\u00E8'},
        {0x97, U'\u00F9'}, {0x85, U'\u00E0'}, {0x95, U'\u00F2'}, {0xB3, U'\u2502'}, {0xBB, U'\u2557'},
        {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'},
        {0xF8, U'\u00B0'}, {0xFF, U'\u00A0'},
    };
    for (const auto& [byte, cp] : known) {
        SCOPED_TRACE(static_cast<int>(byte));
        EXPECT_EQ(platform::cp437_to_unicode(byte), cp);
    }
}

TEST(CodePage, CodePointsOutsideTheTableHaveNoByte) {
    // A code point outside the table, such as the euro sign or an emoji, gives -1 rather than a
    // nearby byte.
    for (char32_t cp : {U'\u20AC', U'\u00E3', U'\u4E2D', U'\U0001F600'}) {
        SCOPED_TRACE(static_cast<long>(cp));
        EXPECT_EQ(platform::unicode_to_cp437(cp), -1);
    }
}

TEST(Utf8, EncodesAndDecodesEveryLength) {
    // The points sit at the length edges: U+07FF is the last two-byte form, U+0800 the first
    // three-byte form, and U+10000 and U+10FFFF the first and last four-byte forms.
    for (char32_t cp : {U'\x41', U'\u00E8', U'\u07FF', U'\u0800', U'\u2554', U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
        SCOPED_TRACE(static_cast<long>(cp));
        std::string bytes;
        platform::append_utf8(bytes, cp);
        ASSERT_FALSE(bytes.empty());
        // The length read from the lead byte must equal the bytes append_utf8 actually wrote.
        EXPECT_EQ(platform::utf8_sequence_length(static_cast<unsigned char>(bytes[0])), static_cast<int>(bytes.size()));
        EXPECT_EQ(platform::decode_utf8(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                  static_cast<long>(cp));
    }
}

TEST(Utf8, RejectsMalformedSequences) {
    const std::string bad[] = {
        "\xC0\x80",          // overlong (lead never valid)
        "\xE0\x80\x80",      // overlong three bytes
        "\xED\xA0\x80",      // surrogate
        "\xF4\x90\x80\x80",  // beyond U+10FFFF
        "\xC3\x28",          // bad continuation
        "\xC3",              // too short for its lead
        "\x80",              // a lone continuation byte
    };
    for (const std::string& s : bad) {
        SCOPED_TRACE(testing::PrintToString(s));
        // Each malformed input gives -1 as a whole, never a partial code point; that includes a
        // lead byte whose length asks for more bytes than the input has.
        EXPECT_EQ(platform::decode_utf8(reinterpret_cast<const unsigned char*>(s.data()), s.size()), -1);
    }
}

}  // namespace
