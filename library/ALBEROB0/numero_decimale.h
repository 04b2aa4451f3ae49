// Reading a number in decimal notation, the same under every process locale.
//
// Layer: library (module ALBEROB0), internal to the scanner. Relies on the C
// library's conversion in the C locale.
#pragma once

namespace alberob0 {

// Reads, at `testo`, optional white space, an optional sign, digits with an
// optional decimal point (at least one digit) and an optional exponent, as
// strtod reads them in the C locale; hexadecimal, infinity and NaN forms are
// not numbers here ("0x10" is the number 0 followed by "x10").
// Answers the first character after the number, or null when none stands at
// `testo`; `valore` is set only for a number.
const char* leggi_decimale(const char* testo, double& valore);

}  // namespace alberob0
