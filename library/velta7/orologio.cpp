// The library's elapsed-time clock (see orologio.h).
//
// Layer: library (core module). Relies on the window clock of platform/window.
#include "library/velta7/orologio.h"

#include "platform/window/window.h"

namespace velta7 {
namespace {

SorgenteOrologio sorgente_installata = nullptr;

// The window clock is real time in a window and the virtual clock headless,
// where the waits of the turtle steps move it: the same key script then gives
// the same readings on any machine, however fast it runs.
std::uint64_t dall_avvio_ms() {
    static const std::uint64_t avvio = platform::window_clock_ms();
    return platform::window_clock_ms() - avvio;
}

}  // namespace

float orologio_ms() {
    const std::uint64_t ms = sorgente_installata ? sorgente_installata() : dall_avvio_ms();
    return static_cast<float>(ms);
}

void imposta_orologio(SorgenteOrologio sorgente) { sorgente_installata = sorgente; }

}  // namespace velta7
