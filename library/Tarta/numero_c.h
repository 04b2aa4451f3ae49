// Numbers read from command texts the same way in every process locale.
//
// Layer: library (module Tarta). Relies on the C library's strtod_l and a
// C locale made once.
// Guarantees: the forms accepted are those of strtod in the C locale (the
// decimal point is always '.'), whatever locale the program has set.
#pragma once

namespace tarta {

// strtod in the C locale: the value read at `testo` and, in `fine`, where the
// reading stopped (`testo` itself when nothing could be read, the value 0).
double strtod_c(const char* testo, char** fine);

// The same value as a float; beyond the float range it becomes an infinity
// of its sign instead of an out-of-range conversion.
float strtof_c(const char* testo, char** fine);

}  // namespace tarta
