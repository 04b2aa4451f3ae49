// Fuzz target: the adjacency-matrix file reader of circuits, then, for small
// graphs, the table built from what it read, its listing and the search.
//
// Layer: fuzz. Relies on circuits_core only. Each input is written to one
// scratch file, read by LetturaDaFile as the program reads a named file.
// The work of one input is bounded, or the fuzzer would keep the inputs that
// run longest and try few others: the table and its listing are made for
// graphs of up to kOrdineTabella nodes (the listing's three ranges of node
// symbols and its pause every 24 lines show by then), the search for graphs
// of up to kOrdineRicerca (a complete graph of 6 has 120 circuits, of 9
// already 40,320); the listing reuses one string, so that an input allocates
// little.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "programs/circuits/lettura_file.h"
#include "programs/circuits/maglia.h"
#include "programs/circuits/tabella2.h"
#include "programs/circuits/terminale.h"

namespace {

constexpr int kOrdineTabella = 60;
constexpr int kOrdineRicerca = 6;

// The scratch file: an anonymous file in memory, opened by name through its
// descriptor, so that an input costs no disk write and nothing is left
// behind however the fuzzer ends.
struct Scratch {
    int fd;
    std::string nome;
};

const Scratch& scratch() {
    static const Scratch file = [] {
        const int fd = memfd_create("matrice_fuzz", 0);
        if (fd < 0) std::abort();
        return Scratch{fd, "/proc/self/fd/" + std::to_string(fd)};
    }();
    return file;
}

// Makes the input the whole scratch file.
void scrivi(const std::uint8_t* data, std::size_t size) {
    const int fd = scratch().fd;
    if (ftruncate(fd, 0) != 0) std::abort();
    for (std::size_t fatti = 0; fatti < size;) {
        const ssize_t scritti = pwrite(fd, data + fatti, size - fatti, static_cast<off_t>(fatti));
        if (scritti <= 0) std::abort();
        fatti += static_cast<std::size_t>(scritti);
    }
}

// The stream the listing goes to, emptied; its room is kept from one input
// to the next.
std::ostringstream& listing_vuoto() {
    static std::ostringstream listing;
    listing.str("");
    listing.clear();
    return listing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    scrivi(data, size);
    ridirezione = 1;
    std::istringstream no_input;
    std::ostringstream& listing = listing_vuoto();
    Maglia grafo;
    if (LetturaDaFile(scratch().nome, grafo, no_input, listing) != 0) return 0;
    if (grafo.ordine > kOrdineTabella) return 0;
    Tabella2 tabella(grafo);
    tabella.AnnullaDiagonale();
    tabella.DisplayTabella(listing, no_input);
    if (tabella.dimensione <= kOrdineRicerca) tabella.PercorsiCircolariH(listing, no_input);
    return 0;
}
