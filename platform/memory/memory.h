// Memory: how many bytes the process can still be given.
//
// Layer: platform. Relies on Linux /proc/meminfo and the process limits.
#pragma once

#include <cstddef>

namespace platform {

// The smallest of: the memory the system has available now (free memory and
// reclaimable caches, with free swap), the process's address-space limit
// less what it already maps, and its data limit. Reads /proc: a few
// microseconds, so callers ask it only for large requests.
std::size_t allocatable_bytes();

}  // namespace platform
