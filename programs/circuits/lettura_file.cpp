// LetturaDaFile: fills a graph from an adjacency-matrix text file.
//
// Layer: programs/circuits. Relies on Maglia and the ENTER pause.
// A path that opens but gives a read error (a directory) counts as a file
// that cannot be read.
#include "programs/circuits/lettura_file.h"

#include <fstream>

#include "programs/circuits/terminale.h"

namespace {

constexpr int kLungaRiga = 98;  // characters of a line that are read
constexpr int kMaxSegni = 248;  // "1" marks accepted in the whole file

// How a line read ended.
enum class FineRiga { kCompleta, kTroncata, kFineFile };

// Reads one line into `riga` (line end not stored): at most kLungaRiga
// characters; a longer line is left unread after them.
FineRiga LeggiRiga(std::istream& file, std::string& riga) {
    riga.clear();
    for (;;) {
        const int c = file.get();
        if (c == std::char_traits<char>::eof()) return FineRiga::kFineFile;
        if (c == '\n') return FineRiga::kCompleta;
        if (c == '\r' && file.peek() == '\n') {
            file.get();
            return FineRiga::kCompleta;
        }
        if (static_cast<int>(riga.size()) == kLungaRiga) {
            file.unget();
            return FineRiga::kTroncata;
        }
        riga.push_back(static_cast<char>(c));
    }
}

}  // namespace

int LetturaDaFile(const std::string& nomeFile, Maglia& grafo, std::istream& in, std::ostream& out) {
    std::ifstream file(nomeFile, std::ios::binary);
    if (file.is_open()) file.peek();
    if (!file.is_open() || file.bad()) {
        out << " ERRORE nel file ";
        WaitENTER(in, out);
        return kFileIllegibile;
    }

    int ordine = 0;
    int segni = 0;
    std::string riga;
    for (int r = 1;; ++r) {
        const FineRiga fine = LeggiRiga(file, riga);
        if (ordine == 0) {
            ordine = static_cast<int>(riga.size());
            for (int n = 1; n <= ordine; ++n) grafo.InserisciNodo(static_cast<signed char>(n));
        }
        for (int c = 1; c <= static_cast<int>(riga.size()); ++c) {
            if (riga[c - 1] != '1') continue;
            if (c <= ordine) {
                grafo.CollegaArco(static_cast<signed char>(r), static_cast<signed char>(c));
            }
            if (++segni > kMaxSegni) {
                out << "ERRORE: troppi collegamenti (max:" << kMaxSegni << ")";
                return kTroppiCollegamenti;
            }
        }
        if (fine != FineRiga::kCompleta || r >= ordine) break;
    }
    return 0;
}
