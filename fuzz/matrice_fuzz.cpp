// Fuzz target: the adjacency-matrix file reader of circuits, then the table
// built from what it read, its listing and, for small graphs, the search.
//
// Layer: fuzz. Relies on circuits_core only. Each input is written to one
// scratch file, read by LetturaDaFile as the program reads a named file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "programs/circuits/lettura_file.h"
#include "programs/circuits/maglia.h"
#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"

namespace {

// Graphs up to this order are searched too; larger ones only read and listed.
constexpr int kOrdineRicerca = 9;

std::string& scratch_file() {
    static std::string name = [] {
        char pattern[] = "/tmp/matrice_fuzz_XXXXXX";
        const int fd = mkstemp(pattern);
        if (fd < 0) std::abort();
        close(fd);
        std::atexit([] { std::remove(scratch_file().c_str()); });
        return std::string(pattern);
    }();
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ridirezione = 1;
    std::istringstream no_input;
    std::ostringstream listing;
    Maglia grafo;
    if (LetturaDaFile(scratch_file(), grafo, no_input, listing) != 0) return 0;
    Tabella2 tabella(grafo);
    tabella.AnnullaDiagonale();
    tabella.DisplayTabella(listing, no_input);
    if (tabella.dimensione <= kOrdineRicerca) tabella.PercorsiCircolariH(listing, no_input);
    return 0;
}
