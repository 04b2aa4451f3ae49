// Test helpers for the library (see registro_pulito.h).
#include "tests/support/registro_pulito.h"

#include "library/velta7/ERRORE.h"

void inserisci(const std::string& testo) {
    // ERRORE::Ins writes into its argument, so it gets a writable, NUL-terminated copy rather than
    // the caller's string.
    std::vector<char> buffer(testo.begin(), testo.end());
    buffer.push_back('\0');
    ERRORE::Ins(buffer.data());
}

namespace {

std::string voce(int numero, const char* tipo, const std::string& testo) {
    // substr(1) drops the kind letter the diagnostic starts with; for 3 and "Ebad", an error entry
    // is "\n\nN. 3 - ERRORE \nbad".
    return "\n\nN. " + std::to_string(numero) + tipo + "\n" + testo.substr(1);
}

}  // namespace

std::string voce_errore(int numero, const std::string& testo) { return voce(numero, " - ERRORE ", testo); }

std::string voce_warning(int numero, const std::string& testo) { return voce(numero, " - WARNING ", testo); }

const std::string nota_ripetizione = "\n (Errore ripetuto anche per altri oggetti) ";

std::vector<std::string> uscita_errore(const std::string& rapporto) {
    return {"WaitESC\nERRORE\n", "ERRORI E WARNING\n", rapporto};
}
