// The guard against storage requests that the machine can never hold.
//
// Layer: library (core module). Relies on POSIX sysconf for the size of the
// physical memory.
#include "library/velta7/memoria.h"

#include <unistd.h>

#include <limits>
#include <new>

namespace velta7 {

std::size_t memoria_fisica() {
    const long pagine = sysconf(_SC_PHYS_PAGES);
    const long pagina = sysconf(_SC_PAGESIZE);
    if (pagine <= 0 || pagina <= 0) return std::numeric_limits<std::size_t>::max();
    const auto p = static_cast<std::size_t>(pagine);
    const auto s = static_cast<std::size_t>(pagina);
    if (p > std::numeric_limits<std::size_t>::max() / s) return std::numeric_limits<std::size_t>::max();
    return p * s;
}

bool supera_memoria(std::size_t quanti, std::size_t byte_ciascuno, std::size_t limite) {
    if (quanti == 0 || byte_ciascuno == 0) return false;
    if (quanti > std::numeric_limits<std::size_t>::max() / byte_ciascuno) return true;
    return quanti * byte_ciascuno > limite;
}

void verifica_memoria(std::size_t quanti, std::size_t byte_ciascuno) {
    static const std::size_t limite = memoria_fisica();
    if (supera_memoria(quanti, byte_ciascuno, limite)) throw std::bad_alloc();
}

}  // namespace velta7
