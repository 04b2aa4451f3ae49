// ScrittorePercorsi: the circuit lines of one search (see scrittore_percorsi.h).
//
// Layer: programs/circuits. Relies on the node symbols.
#include "programs/circuits/scrittore_percorsi.h"

#include "programs/circuits/terminale.h"

namespace {

// Digits of the largest line number, an int.
constexpr std::size_t kCifreMassime = 10;
// Bytes gathered before they go to the stream.
constexpr std::size_t kBlocco = 64 * 1024;

}  // namespace

ScrittorePercorsi::ScrittorePercorsi(int n) : simboli_(256) {
    for (int nodo = 0; nodo < 256; ++nodo) {
        simboli_[nodo] = SimboloNodo(static_cast<signed char>(static_cast<unsigned char>(nodo)));
    }
    const std::size_t livelli = n > 0 ? static_cast<std::size_t>(n) : 0;
    fineNumero_ = 1 + kCifreMassime;
    fineRiga_ = fineNumero_ + sizeof kTestoPercorso - 1 + livelli;
    riga_.assign(fineRiga_, 0);
    std::memcpy(&riga_[fineNumero_], kTestoPercorso, sizeof kTestoPercorso - 1);
    rigaMassima_ = fineRiga_;
    blocco_.resize(kBlocco > rigaMassima_ ? kBlocco : rigaMassima_);
    libero_ = blocco_.data();
    fineBlocco_ = blocco_.data() + blocco_.size();
}

void ScrittorePercorsi::Inizia(std::ostream& out) {
    Svuota();
    out_ = &out;
    inizioRiga_ = fineNumero_ - 2;
    riga_[inizioRiga_] = '\n';
    riga_[fineNumero_ - 1] = '0';
}

void ScrittorePercorsi::Svuota() {
    if (out_ != nullptr && libero_ != blocco_.data()) out_->write(blocco_.data(), libero_ - blocco_.data());
    libero_ = blocco_.data();
}

void ScrittorePercorsi::AvanzaNumero() {
    std::size_t i = fineNumero_ - 1;
    while (riga_[i] == '9') riga_[i--] = '0';
    if (riga_[i] == '\n') {
        // One digit more: the line begins one place earlier.
        riga_[i] = '1';
        riga_[--inizioRiga_] = '\n';
    } else {
        ++riga_[i];
    }
}
