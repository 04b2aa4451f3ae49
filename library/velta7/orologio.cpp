// The library's elapsed-time clock (see orologio.h).
//
// Layer: library (core module). Relies on platform/clock.
#include "library/velta7/orologio.h"

#include "platform/clock/clock.h"

namespace velta7 {
namespace {

SorgenteOrologio sorgente_installata = nullptr;

std::uint64_t dall_avvio_ms() {
    static const std::uint64_t avvio = platform::monotonic_ms();
    return platform::monotonic_ms() - avvio;
}

}  // namespace

float orologio_ms() {
    const std::uint64_t ms = sorgente_installata ? sorgente_installata() : dall_avvio_ms();
    return static_cast<float>(ms);
}

void imposta_orologio(SorgenteOrologio sorgente) {
    sorgente_installata = sorgente;
}

}  // namespace velta7
