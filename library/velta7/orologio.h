// The library's elapsed-time clock, in milliseconds.
//
// Layer: library (core module). Relies on the platform's window clock: real
// time on a display, the virtual clock of the waits when headless. Readings
// count from the first reading of the process, so that they stay small
// enough to keep millisecond precision as float for hours.
#pragma once

#include <cstdint>

namespace velta7 {

// Milliseconds of elapsed time, as float.
float orologio_ms();

// A source of milliseconds that replaces the platform's (for tests).
using SorgenteOrologio = std::uint64_t (*)();
// Installs `sorgente`; nullptr puts the platform's clock back.
void imposta_orologio(SorgenteOrologio sorgente);

}  // namespace velta7
