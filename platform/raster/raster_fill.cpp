// Long solid runs of pixels: the library's wide-character fill for row-sized
// runs, and on x86-64 the processor's string store for runs of many rows
// (it writes whole cache lines without reading them first, as memset does).
//
// Layer: platform (raster). Relies on raster_internal.h.
// Guarantees: writes exactly the n pixels from p on.
#include "platform/raster/raster_internal.h"

#include <cwchar>

namespace platform::raster_detail {

static_assert(sizeof(wchar_t) == sizeof(Color), "a pixel run is filled as a wide-character run");

namespace {
// From this many pixels (a quarter of a megabyte) the string store is faster.
constexpr std::size_t string_store_from = std::size_t{1} << 16;
}  // namespace

void fill_long(Color* p, std::size_t n, Color c) {
#if defined(__x86_64__)
    if (n >= string_store_from) {
        if (n & 1) {
            *p++ = c;
            --n;
        }
        std::uint64_t pair = (static_cast<std::uint64_t>(c) << 32) | c;
        std::size_t count = n / 2;
        asm volatile("rep stosq" : "+D"(p), "+c"(count) : "a"(pair) : "memory");
        return;
    }
#endif
    std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(c), n);
}

}  // namespace platform::raster_detail
