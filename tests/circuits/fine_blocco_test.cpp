// Circuit lines at the end of the listing writer's block: a line whose
// number is long, with the block's room left about its length, arrives
// whole, and the block never holds more than its size.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/console/listing_writer.h"
#include "programs/circuits/rotelline.h"
#include "tests/circuits/support/ricerca_semplice.h"

namespace {

using platform::ListingWriter;

// Keeps what it is handed, and the length of the longest piece.
class PezziConsegnati : public std::streambuf {
public:
    std::string testo;
    std::size_t piuLungo = 0;

protected:
    std::streamsize xsputn(const char* pezzo, std::streamsize lunghezza) override {
        testo.append(pezzo, static_cast<std::size_t>(lunghezza));
        piuLungo = std::max(piuLungo, static_cast<std::size_t>(lunghezza));
        return lunghezza;
    }
};

constexpr int kNodi = 3;
constexpr int kCifreMassime = 19;  // of a non-negative long long

// The circuit ACBA on the wheels of K3, and the text of its line.
struct Circuito {
    signed char celle[kNodi + 1] = {0, 1, 2, 3};
    signed char* scelte[kNodi + 1] = {nullptr, &celle[1], &celle[2], &celle[3]};
    static std::string Riga(long long numero) { return "\n" + std::to_string(numero) + " percorso H => ACBA"; }
};

// The smallest number of `cifre` digits.
long long ConCifre(int cifre) {
    long long numero = 1;
    for (int c = 1; c < cifre; ++c) numero *= 10;
    return numero;
}

// Lines of numbers of one to 19 digits that fill exactly `byte` bytes (from
// the block's start on), written through `ruote` to `out`; their text.
std::string Riempi(Rotelline& ruote, Circuito& circuito, std::ostream& out, std::size_t byte) {
    const std::size_t corta = Circuito::Riga(1).size();
    const std::size_t lunga = corta + kCifreMassime - 1;
    const std::size_t righe = (byte + lunga - 1) / lunga;
    std::size_t oltre = byte - righe * corta;  // bytes past the shortest lines
    std::string testo;
    for (std::size_t r = 0; r < righe; ++r) {
        const std::size_t cifre = 1 + std::min<std::size_t>(oltre, kCifreMassime - 1);
        oltre -= cifre - 1;
        const long long numero = ConCifre(static_cast<int>(cifre));
        ruote.DisplayPercorso(numero, circuito.scelte, out);
        testo += Circuito::Riga(numero);
    }
    return testo;
}

// Numbers of five digits (the fewest whose digits and the line's fixed text
// together pass the room kept for a number), ten and nineteen, the block's
// room before their line from less than the line to more than what the line
// reserves.
TEST(FineBlocco, LongNumbersAtTheBlocksEndArriveWhole) {
    auto t = TabellaCompleta(kNodi);
    for (const long long numero : {10000LL, 6227020800LL, LLONG_MAX}) {
        const std::size_t riga = Circuito::Riga(numero).size();
        for (std::size_t spazio = riga - 5; spazio <= riga + ListingWriter::number_room; ++spazio) {
            SCOPED_TRACE(testing::Message() << numero << " with " << spazio << " bytes of room");
            PezziConsegnati pezzi;
            std::ostream out(&pezzi);
            std::ostringstream altro;  // outlives the search's writer, which ends on it
            Rotelline ruote(t->dimensione, t->matrice);
            Circuito circuito;
            const std::string atteso =
                Riempi(ruote, circuito, out, ListingWriter::block_size - spazio) + Circuito::Riga(numero);
            ruote.DisplayPercorso(numero, circuito.scelte, out);
            // A line to another stream first hands `out` all that was gathered.
            ruote.DisplayPercorso(1, circuito.scelte, altro);
            ASSERT_LE(pezzi.piuLungo, ListingWriter::block_size);
            ASSERT_TRUE(pezzi.testo == atteso) << pezzi.testo.size() << " bytes against " << atteso.size();
        }
    }
}

}  // namespace
