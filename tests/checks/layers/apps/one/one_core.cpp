// A program's library in the layer checks' test project: calls the
// program's other library in the case that names the call.
#include "apps/one/one_extra.h"

int one_value() {
#ifdef ONE_CORE_CALLS_EXTRA
    return one_extra_value() - 2;
#else
    return 4;
#endif
}
