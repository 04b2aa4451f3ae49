// The lower library: its function calls the upper one in the case that
// calls up.
#include "core/lower.h"
#ifdef LOWER_CALLS_UPPER
#include "core/upper.h"
#endif

int lower_value() {
#ifdef LOWER_CALLS_UPPER
    return upper_value() + 1;
#else
    return 1;
#endif
}

template <typename T>
T Scatola<T>::valore() const {
    return contenuto;
}
template struct Scatola<int>;
