// The address-space limit (see address_space.h).
#include "tests/support/address_space.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace test_support {

bool limit_address_space(std::size_t extra) {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    // The first field of /proc/self/statm is the total size of the process's mappings in pages.
    if (!(statm >> pages)) return false;
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0) return false;
    // For example, 1000 pages of 4096 bytes with extra = 0 gives a limit of 4,096,000 bytes.
    const rlim_t wanted = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + extra;
    // Only the soft limit is raised or lowered, and it may not exceed a finite hard limit.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < wanted) return false;
    limit.rlim_cur = wanted;
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace test_support
