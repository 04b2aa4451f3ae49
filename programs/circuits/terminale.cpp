// Console helpers of circuits: node symbols, the ENTER pause and answer lines.
//
// Layer: programs/circuits. Relies on the standard streams only.
#include "programs/circuits/terminale.h"

char ridirezione = 0;

char SimboloNodo(signed char numero) {
    const int n = numero;
    if (n - 1 <= 25) return static_cast<char>(n + 64);
    if (n - 1 <= 51) return static_cast<char>(n + 70);
    return static_cast<char>(n - 5);
}

bool LeggiRisposta(std::string& risposta, std::size_t massimo, std::istream& in) {
    risposta.clear();
    std::size_t lunghezza = 0;  // characters of the line, kept or not
    bool cr_finale = false;     // the line's last character so far is a CR
    for (;;) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof()) {
            if (lunghezza == 0) return false;
            in.clear(in.rdstate() & ~std::ios::failbit);
            break;
        }
        if (c == '\n') break;
        ++lunghezza;
        cr_finale = c == '\r';
        if (risposta.size() < massimo) risposta.push_back(static_cast<char>(c));
    }
    // A CR before the line end belongs to the line end (Windows line ends).
    if (cr_finale && lunghezza == risposta.size()) risposta.pop_back();
    return true;
}

void WaitENTER(std::istream& in, std::ostream& out) {
    if (ridirezione) return;
    out << "\n<ENTER> ";
    out.flush();
    std::string riga;
    LeggiRisposta(riga, 9, in);
}
