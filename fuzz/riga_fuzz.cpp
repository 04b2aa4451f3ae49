// Fuzz target: a typed line, as the turtle's line editor takes its keys and
// the numeric reads convert the line it returns.
//
// Layer: fuzz. Relies on the pure line-editor and conversion rules of the
// turtle module only (no window). Each input byte is a key; a byte 0 takes
// the next byte as its scan code. The line must stay within its limits, and
// every line given on Enter or Esc, and the raw input itself, is converted
// to each numeric type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "library/Tarta/calcoli.h"

namespace {

void converti_tutto(const char* testo) {
    int i = 0;
    long l = 0;
    double d = 0;
    float f = 0;
    tarta::converti_riga(testo, i);
    tarta::converti_riga(testo, l);
    tarta::converti_riga(testo, d);
    tarta::converti_riga(testo, f);
}

void verifica(const tarta::RigaEditor& riga) {
    if (riga.testo.size() > tarta::RigaEditor::massimo || riga.cursore > riga.testo.size()) std::abort();
    for (const char c : riga.testo)
        if (c < 32 || c > 126) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarta::RigaEditor riga;
    for (std::size_t i = 0; i < size; ++i) {
        const int byte = data[i];
        const int scan = byte == 0 && i + 1 < size ? data[++i] : 0;
        const tarta::EsitoTasto esito = tarta::applica_tasto(riga, byte, scan);
        verifica(riga);
        if (esito.fine != tarta::FineTasto::Continua) {
            converti_tutto(riga.testo.c_str());
            riga = tarta::RigaEditor{};
        }
    }
    converti_tutto(riga.testo.c_str());
    const std::string grezzo(reinterpret_cast<const char*>(data), size);
    converti_tutto(grezzo.c_str());
    return 0;
}
