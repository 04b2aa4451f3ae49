// A program of the layer checks' test project: calls the lower library in
// the case that names the call.
#include "core/lower.h"

int main() {
#ifdef ONE_CALLS_LOWER
    return lower_value() == 1 ? 0 : 1;
#else
    return 0;
#endif
}
