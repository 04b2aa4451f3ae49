// The stopwatch (see Cronometro.h).
//
// Layer: library (core module). All arithmetic on readings is in float.
#include "library/velta7/Cronometro.h"

#include "library/velta7/orologio.h"

Cronometro::Cronometro() : inizio(0.0f), accumulato(0.0f), attivo(false) {}

void Cronometro::Start() {
    if (attivo) return;
    attivo = true;
    inizio = velta7::orologio_ms();
}

void Cronometro::Stop() {
    if (!attivo) return;
    accumulato += velta7::orologio_ms() - inizio;
    attivo = false;
}

void Cronometro::Reset() {
    if (!attivo) accumulato = 0.0f;
}

float Cronometro::Tempo() const {
    if (attivo) return (velta7::orologio_ms() + accumulato - inizio) / 1000.0f;
    return accumulato / 1000.0f;
}
