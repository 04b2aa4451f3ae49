// The Italian locale for tests of number reading: the build makes its own
// copy of it_IT.UTF-8 (localedef), so no system locale need be installed.
#pragma once

namespace test_support {

// Switches the whole process to it_IT.UTF-8, found first in the build's own
// locale folder; false when the locale cannot be had at all.
bool usa_locale_italiano();

}  // namespace test_support
