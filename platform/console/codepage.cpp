// Code page 437 to Unicode and back, and the UTF-8 forms of code points.
//
// Layer: platform. Pure code.
// Guarantees: cp437_to_unicode and unicode_to_cp437 are inverse on all 256 bytes.
#include "platform/console/codepage.h"

#include <array>

namespace platform {

namespace {

// Code points of the bytes 0x80 to 0xFF.
constexpr std::array<char32_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

}  // namespace

// Bytes below 0x80 are their own code point; higher bytes index upper_half from 0, so 0x80 reads
// entry 0 and 0xFF reads entry 127.
char32_t cp437_to_unicode(unsigned char byte) { return byte < 0x80 ? char32_t{byte} : upper_half[byte - 0x80]; }

int unicode_to_cp437(char32_t code_point) {
    if (code_point < 0x80) {
        return static_cast<int>(code_point);
    }
    // A linear search over the 128 entries; the index found is offset by 0x80, so a match at index
    // 5 gives byte 0x85.
    for (std::size_t i = 0; i < upper_half.size(); ++i) {
        if (upper_half[i] == code_point) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// The output length is chosen by range. For example, 0x3A9 is below 0x800, so it takes two bytes:
// 0xC0|(0x3A9>>6) is 0xCE and 0x80|(0x3A9&0x3F) is 0xA9.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int utf8_sequence_length(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms. Lead bytes
    // from 0xF5 upward are left out because they would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

long decode_utf8(const unsigned char* bytes, std::size_t length) {
    // The buffer must hold exactly the length its lead byte announces, so a truncated or overlong
    // buffer fails before any continuation byte is read.
    if (length == 0 || utf8_sequence_length(bytes[0]) != static_cast<int>(length)) {
        return -1;
    }
    if (length == 1) {
        return bytes[0];
    }
    // The mask keeps the lead byte's payload bits: 0x1F for length 2, 0x0F for 3 and 0x07 for 4.
    long cp = bytes[0] & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) {
            return -1;
        }
        cp = (cp << 6) | (bytes[i] & 0x3F);
    }
    constexpr long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // smallest is indexed by length. E0 80 80 decodes to 0, which is below 0x800, so this overlong
    // form is rejected.
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return -1;
    }
    return cp;
}

}  // namespace platform
