// The guard against storage requests that the process cannot be given.
//
// Layer: library (core module). Relies on the platform's memory query and on
// the register for the error.
#include "library/velta7/memoria.h"

#include <cstdlib>
#include <limits>

#include "library/velta7/ERRORE.h"
#include "library/velta7/componi.h"
#include "platform/memory/memory.h"

namespace velta7 {

namespace {

// Requests up to this size are left to the allocator without asking the
// system how much it has (a matrix resizes every row).
constexpr std::size_t soglia_verifica = std::size_t{16} << 20;

const char* const testo_memoria = "E Memoria insufficiente: il contenitore chiede ";

}  // namespace

bool supera_memoria(std::size_t quanti, std::size_t byte_ciascuno, std::size_t limite) {
    if (quanti == 0 || byte_ciascuno == 0) return false;
    if (quanti > std::numeric_limits<std::size_t>::max() / byte_ciascuno) return true;
    return quanti * byte_ciascuno > limite;
}

void verifica_memoria(std::size_t quanti, std::size_t byte_ciascuno) {
    if (!supera_memoria(quanti, byte_ciascuno, soglia_verifica)) return;
    // At most half of what the process can be given: a typed size must not
    // take the memory the rest of the machine is using.
    if (supera_memoria(quanti, byte_ciascuno, platform::allocatable_bytes() / 2))
        errore_memoria(quanti, byte_ciascuno);
}

void errore_memoria(std::size_t quanti, std::size_t byte_ciascuno) {
    componi_inizio(BuffStr400, testo_memoria);
    componi_accoda_intero(BuffStr400, static_cast<long long>(quanti));
    componi_accoda(BuffStr400, " elementi di ");
    componi_accoda_intero(BuffStr400, static_cast<long long>(byte_ciascuno));
    componi_accoda(BuffStr400, " byte");
    ERRORE::Ins(BuffStr400);
    // Ins ends the process for an error; only the tests' hook returns here
    // by throwing, so this line is never reached.
    std::abort();
}

}  // namespace velta7
