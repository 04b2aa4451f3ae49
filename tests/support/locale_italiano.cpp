#include "tests/support/locale_italiano.h"

#include <clocale>
#include <cstdlib>

namespace test_support {

bool usa_locale_italiano() {
    // The C library reads LOCPATH at each setlocale call.
    setenv("LOCPATH", VELTA_TEST_LOCALES, 1);
    return std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
}

}  // namespace test_support
