// The upper library: calls the lower one's function and template instance
// in the cases that name those calls.
#include "core/upper.h"
#include "core/lower.h"

int upper_value() {
    int value = 2;
#ifdef UPPER_CALLS_LOWER
    value += lower_value();
#endif
#ifdef UPPER_CALLS_TEMPLATE
    Scatola<int> scatola{3};
    value += scatola.valore();
#endif
    return value;
}
