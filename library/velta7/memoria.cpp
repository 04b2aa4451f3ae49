// The guard against storage requests that the process cannot be given.
//
// Layer: library (core module). Relies on the platform's memory query and on
// the register for the error.
#include "library/velta7/memoria.h"

#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <new>

#include "library/velta7/ERRORE.h"
#include "library/velta7/componi.h"
#include "platform/console/console.h"
#include "platform/memory/memory.h"

namespace velta7 {

namespace {

// Requests up to this size are left to the allocator without asking the
// system how much it has (a matrix resizes every row).
constexpr std::size_t soglia_verifica = std::size_t{16} << 20;

const char* const testo_memoria = "E Memoria insufficiente: il contenitore chiede ";
const char* const testo_memoria_esaurita =
    "E Memoria insufficiente: il programma ha chiesto piu` memoria di quella disponibile";

// Set aside at start-up and given back at the first failure, so that the
// error box and the end-of-run report can still be made.
constexpr std::size_t byte_di_riserva = std::size_t{1} << 20;
char* riserva = nullptr;

// The container request being made, or 0 elements.
std::size_t richiesta_quanti = 0;
std::size_t richiesta_byte = 0;

// Set once a failure is being reported.
bool esaurita = false;

// A failure while the first one is reported: its text straight to standard
// error, the terminal's mode back, and the end with status 1 at once.
[[noreturn]] void fine_senza_memoria() {
    const char testo[] = "\nERRORE \n Memoria insufficiente\n";
    platform::restore_terminal();
    const ssize_t scritti = ::write(STDERR_FILENO, testo, sizeof testo - 1);
    (void)scritti;
    std::_Exit(1);
}

// The handler of failed allocations: the library error, for the container
// request under way if there is one.
void memoria_esaurita() {
    if (esaurita) fine_senza_memoria();
    esaurita = true;
    delete[] riserva;
    riserva = nullptr;
    if (richiesta_byte != 0) errore_memoria(richiesta_quanti, richiesta_byte);
    componi_inizio(BuffStr400, testo_memoria_esaurita);
    ERRORE::Ins(BuffStr400);
    std::abort();
}

}  // namespace

bool sorveglia_memoria() {
    riserva = new char[byte_di_riserva];
    std::set_new_handler(memoria_esaurita);
    return true;
}

RichiestaContenitore::RichiestaContenitore(std::size_t quanti, std::size_t byte_ciascuno) {
    richiesta_quanti = quanti;
    richiesta_byte = byte_ciascuno;
}

RichiestaContenitore::~RichiestaContenitore() {
    richiesta_quanti = 0;
    richiesta_byte = 0;
}

bool supera_memoria(std::size_t quanti, std::size_t byte_ciascuno, std::size_t limite) {
    if (quanti == 0 || byte_ciascuno == 0) return false;
    if (quanti > std::numeric_limits<std::size_t>::max() / byte_ciascuno) return true;
    return quanti * byte_ciascuno > limite;
}

void verifica_memoria(std::size_t quanti, std::size_t byte_ciascuno) {
    if (!supera_memoria(quanti, byte_ciascuno, soglia_verifica)) return;
    // At most half of what the process can be given: a typed size must not
    // take the memory the rest of the machine is using.
    if (supera_memoria(quanti, byte_ciascuno, platform::allocatable_bytes() / 2)) errore_memoria(quanti, byte_ciascuno);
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
