// Code page 437: the single-byte character set of every text of the programs.
//
// Layer: platform. Pure code, shared by the console (UTF-8 output and input)
// and the font (which glyph a byte shows).
// Guarantees: the table is a bijection between the 256 bytes and 256 code
// points; UTF-8 encoding and decoding never read or write out of bounds.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// ---- Code page 437 ----------------------------------------------------------

// The Unicode code point of a code page 437 byte (bytes below 128 map to themselves).
char32_t cp437_to_unicode(unsigned char byte);
// The code page 437 byte of a code point, or -1 when the code page has none.
int unicode_to_cp437(char32_t code_point);

// ---- UTF-8 ------------------------------------------------------------------

// Appends the UTF-8 form of a code point (at most 4 bytes) to `out`.
void append_utf8(std::string& out, char32_t code_point);
// Bytes of the UTF-8 sequence that starts with `lead`: 1 to 4, or 0 when
// `lead` cannot start one (a continuation byte or an invalid byte).
int utf8_sequence_length(unsigned char lead);
// The code point of a complete UTF-8 sequence of `length` bytes, or -1 when
// it is malformed (bad continuation, overlong form, surrogate, beyond U+10FFFF).
long decode_utf8(const unsigned char* bytes, std::size_t length);

}  // namespace platform
