// GMP's allocation functions (see memoria_gmp.h).
//
// Layer: programs/exercises. Relies on GMP and the standard library.
#include "programs/exercises/memoria_gmp.h"

#include <gmp.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// What operator new does when the allocator has nothing: the handler of
// failed allocations, then another try. Without a handler nothing can make
// room, and GMP cannot go on without its memory: the end, as GMP's own.
void fai_spazio() {
    const std::new_handler gestore = std::get_new_handler();
    if (gestore == nullptr) std::abort();
    gestore();
}

void* alloca_blocco(std::size_t byte) {
    for (;;) {
        if (void* blocco = std::malloc(byte == 0 ? 1 : byte)) return blocco;
        fai_spazio();
    }
}

void* rialloca_blocco(void* blocco, std::size_t, std::size_t byte) {
    for (;;) {
        if (void* nuovo = std::realloc(blocco, byte == 0 ? 1 : byte)) return nuovo;
        fai_spazio();
    }
}

void libera_blocco(void* blocco, std::size_t) { std::free(blocco); }

}  // namespace

void SorvegliaMemoriaGmp() {
    // The C allocator's blocks, so that one GMP made before is freed alike.
    static const bool date = (mp_set_memory_functions(alloca_blocco, rialloca_blocco, libera_blocco), true);
    (void)date;
}
