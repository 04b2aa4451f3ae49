// Memory: how many bytes the process can still be given.
//
// Layer: platform. Relies on /proc/meminfo, /proc/self/statm and getrlimit.
// A figure that cannot be read does not limit the answer.
#include "platform/memory/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// The kB figures of MemAvailable and SwapFree, in bytes; kNoLimit if absent.
std::size_t available_system_bytes() {
    std::FILE* file = std::fopen("/proc/meminfo", "r");
    if (file == nullptr) return kNoLimit;
    unsigned long long available = 0, swap = 0;
    bool found = false;
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        unsigned long long kb = 0;
        if (std::sscanf(line, "MemAvailable: %llu kB", &kb) == 1) {
            available = kb;
            found = true;
        } else if (std::sscanf(line, "SwapFree: %llu kB", &kb) == 1) {
            swap = kb;
        }
    }
    std::fclose(file);
    if (!found) return kNoLimit;
    const unsigned long long kb = available + swap;
    return kb > kNoLimit / 1024 ? kNoLimit : static_cast<std::size_t>(kb * 1024);
}

// The bytes the process maps now; 0 if unknown.
std::size_t mapped_bytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (file == nullptr) return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(file, "%llu", &pages) == 1;
    std::fclose(file);
    const long page = sysconf(_SC_PAGESIZE);
    return read && page > 0 ? static_cast<std::size_t>(pages) * static_cast<std::size_t>(page) : 0;
}

// A resource limit's soft value; kNoLimit when unlimited or unknown.
std::size_t limit_of(int resource) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kNoLimit;
    return limit.rlim_cur > kNoLimit ? kNoLimit : static_cast<std::size_t>(limit.rlim_cur);
}

}  // namespace

std::size_t allocatable_bytes() {
    std::size_t bytes = available_system_bytes();
    const std::size_t address_space = limit_of(RLIMIT_AS);
    if (address_space != kNoLimit) {
        const std::size_t mapped = mapped_bytes();
        bytes = std::min(bytes, address_space > mapped ? address_space - mapped : 0);
    }
    return std::min(bytes, limit_of(RLIMIT_DATA));
}

}  // namespace platform
