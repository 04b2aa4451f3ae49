// Bounded composition of diagnostic texts (see componi.h).
//
// Layer: library (core module). Relies on the C string functions only.
#include "library/velta7/componi.h"

#include <cstdio>
#include <cstring>

namespace velta7 {
namespace {

// Length of `text`, looking at no more than `limit` characters.
std::size_t lunghezza_limitata(const char* text, std::size_t limit) {
    const void* end = std::memchr(text, '\0', limit);
    return end ? static_cast<std::size_t>(static_cast<const char*>(end) - text) : limit;
}

}  // namespace

void componi_inizio(char* buff, std::size_t size, const char* text) {
    if (size == 0) return;
    buff[0] = '\0';
    componi_accoda(buff, size, text);
}

void componi_accoda(char* buff, std::size_t size, const char* text) {
    if (size == 0 || text == nullptr) return;
    const std::size_t used = lunghezza_limitata(buff, size - 1);
    const std::size_t room = size - 1 - used;
    const std::size_t len = lunghezza_limitata(text, room);
    std::memcpy(buff + used, text, len);
    buff[used + len] = '\0';
}

void componi_accoda_intero(char* buff, std::size_t size, long long value) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%lld", value);
    componi_accoda(buff, size, digits);
}

}  // namespace velta7
