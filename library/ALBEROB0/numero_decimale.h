// Reading numbers from text, the same under every process locale: the one
// reader of the library, used by the expression scanner, the turtle's command
// interpreter and the numeric reads of its line editor.
//
// Layer: library (module ALBEROB0). Relies on the C library's conversion in
// the C locale (the decimal point is always '.').
// Guarantees: one conversion to double for every form, and one rule from a
// double to a float (come_float), so that a text gives the same number
// wherever it is read.
#pragma once

namespace alberob0 {

// Reads, at `testo`, optional white space, an optional sign, digits with an
// optional decimal point (at least one digit) and an optional exponent, as
// strtod reads them in the C locale; hexadecimal, infinity and NaN forms are
// not numbers here ("0x10" is the number 0 followed by "x10"). The scanner's
// form.
// Answers the first character after the number, or null when none stands at
// `testo`; `valore` is set only for a number.
const char* leggi_decimale(const char* testo, double& valore);

// strtod in the C locale, every form it takes (hexadecimal, infinity and NaN
// included): the value read at `testo` and, in `fine`, where the reading
// stopped (`testo` itself when nothing could be read, the value 0).
double strtod_c(const char* testo, char** fine);

// The float nearest to `v`, as the conversion rounds: up to half a unit past
// the largest float a value is still the largest float; from there on it is
// outside the float range and becomes an infinity of its sign. NaN stays NaN.
float come_float(double v);

// strtod_c, the result by come_float.
float strtof_c(const char* testo, char** fine);

}  // namespace alberob0
