// The address-space limit of `ulimit -v`, set from inside a test process
// (in a death test's child, so that the limit dies with it).
#pragma once

#include <cstddef>

namespace test_support {

// Limits the process to the address space it maps now and `extra` bytes
// more; false where the limit cannot be set that high or at all.
bool limit_address_space(std::size_t extra);

}  // namespace test_support
