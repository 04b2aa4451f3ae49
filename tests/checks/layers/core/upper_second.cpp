// The upper library's second source: calls the lower library in the case
// that names that call, so that the checks read every object of a target.
#include "core/lower.h"
#include "core/upper.h"

int upper_second_value() {
#ifdef UPPER_CALLS_LOWER_SECOND
    return lower_value() + 3;
#else
    return 3;
#endif
}
