// The containers' shared diagnostics (see contenitori_comuni.h).
//
// Layer: library (core module). Every text is composed in BuffStr400 with
// bounds and handed to the register.
#include "library/velta7/contenitori_comuni.h"

#include "library/velta7/ERRORE.h"
#include "library/velta7/componi.h"

namespace velta7 {
namespace {

void segnala(const char* testo) {
    componi_inizio(BuffStr400, testo);
    ERRORE::Ins(BuffStr400);
}

}  // namespace

void avviso_copia(const char* riga_tipo) {
    componi_inizio(BuffStr400, MsgW_Copia);
    componi_accoda(BuffStr400, riga_tipo);
    ERRORE::Ins(BuffStr400);
}

void verifica_indice(unsigned i, unsigned n, const char* vuoto, const char* coda) {
    if (n == 0) {
        segnala(vuoto);
    } else if (i >= n) {
        // Both numbers as signed 32-bit values: an index of -1 reads as -1.
        componi_inizio(BuffStr400, ErrIndice);
        componi_accoda_intero(BuffStr400, static_cast<int>(i));
        componi_accoda(BuffStr400, coda);
        componi_accoda_intero(BuffStr400, static_cast<int>(n - 1));
        ERRORE::Ins(BuffStr400);
    }
}

void verifica_riga(unsigned i, unsigned righe, const char* zero_righe, const char* fuori) {
    if (righe == 0)
        segnala(zero_righe);
    else if (i >= righe)
        segnala(fuori);
}

void errore_lettura() { segnala(cicloFor); }

}  // namespace velta7
