// Bounded composition of diagnostic texts into fixed buffers.
//
// Layer: library (core module), for the library's own modules. Every
// diagnostic is composed in a fixed buffer (BuffStr400 and the like) by
// copying a fixed text to its start and appending pieces. These helpers never
// write past the buffer: a piece that does not fit is cut, and the buffer
// always ends with its NUL. Texts are copied as they are, never used as
// formats.
#pragma once

#include <cstddef>

namespace velta7 {

// Replaces the content of `buff` (of `size` characters) with `text`.
void componi_inizio(char* buff, std::size_t size, const char* text);
// Appends `text` to the NUL-terminated content of `buff`.
void componi_accoda(char* buff, std::size_t size, const char* text);
// Appends `value` in decimal.
void componi_accoda_intero(char* buff, std::size_t size, long long value);

// The same for arrays, whose size the compiler knows.
template <std::size_t N>
void componi_inizio(char (&buff)[N], const char* text) {
    componi_inizio(buff, N, text);
}
template <std::size_t N>
void componi_accoda(char (&buff)[N], const char* text) {
    componi_accoda(buff, N, text);
}
template <std::size_t N>
void componi_accoda_intero(char (&buff)[N], long long value) {
    componi_accoda_intero(buff, N, value);
}

}  // namespace velta7
