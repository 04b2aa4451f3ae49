// Reference texts written by a hidden turtle on a fresh page (see scritte.h).
#include "tests/exercises/scritte.h"

#include <algorithm>
#include <sstream>

#include "graphics/grwin.h"
#include "library/velta7.h"

namespace scritte {

namespace {

// Box of pixel coordinates with both corners included, so {0, 0, 2, 2} holds 9 pixels.
struct Riquadro {
    int x0, y0, x1, y1;  // inclusive

    bool contiene(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// The page with the text, the cells of its characters and, when the figure counts,
// the square the figure at its end may cover.
struct Riferimento {
    // The whole window as the reference turtle left it after writing.
    test_support::Image pagina;
    // The text's cells: from the start column to one before the column where the writer stopped,
    // over the h rows just above the row it wrote from.
    Riquadro fascia;
    // A 33 x 33 square centred where the writer stopped; it is skipped only when con_figura is
    // set.
    Riquadro figura;
};

// Copies the window one row at a time into a row-major image, with pixel (x, y) at index y * 800 +
// x.
test_support::Image Leggi() {
    test_support::Image img;
    img.width = 800;
    img.height = 600;
    img.pixels.resize(800 * 600);
    for (int y = 0; y < 600; ++y) {
        int riga[800];
        GR_getpixels(0, y, 800, riga);
        for (int x = 0; x < 800; ++x)
            img.pixels[static_cast<std::size_t>(y) * 800 + x] = static_cast<std::uint32_t>(riga[x]);
    }
    return img;
}

// Height of "X" in text style (1, 0, 1), which sets the band height both for the references and
// for the row counts.
int Altezza() {
    settextstyle(1, 0, 1);
    return textheight("X");
}

// Writes the text on a cleared page, reads it back, then clears the window to the background
// colour it had before. The shown page is lost, so callers read the window before calling this.
// Logical y grows upward, so the pixel row is CentrY - t.y.
Riferimento Scrivi(ColoreRGB fondo, ColoreRGB penna, const Testo& t) {
    const ColoreRGB prima = Grafica::ColorBK;
    Tartaruga r(800, 600);
    r.Hide();
    r.TempoPasso(0);
    r.ClearScreen(fondo);
    r.Color(penna);
    r.Su();
    r.Vai(t.x, t.y);
    const int px0 = static_cast<int>(t.x + Grafica::CentrX);
    const float py = Grafica::CentrY - t.y;
    r << t.testo.c_str();
    const int px1 = static_cast<int>(r.X() + Grafica::CentrX);
    const int h = Altezza();
    Riferimento rif;
    rif.pagina = Leggi();
    // Example: py 260 and h 16 give alto 244 and band rows 244 to 259.
    const int alto = static_cast<int>(py - h);
    rif.fascia = {px0, alto, px1 - 1, alto + h - 1};
    rif.figura = {px1 - 16, static_cast<int>(py) - 16, px1 + 16, static_cast<int>(py) + 16};
    r.ClearScreen(prima);
    return rif;
}

std::string Descrivi(const Testo& t) {
    std::ostringstream os;
    os << '"' << t.testo << "\" at (" << t.x << ", " << t.y << ")";
    return os.str();
}

// Pixels that differ in being of the pen colour, inside the text's cells.
int Diversi(const test_support::Image& finestra, const Riferimento& rif, std::uint32_t penna, bool con_figura,
            int& attesi) {
    int diversi = 0;
    attesi = 0;
    // The band is clamped to the window. attesi counts the reference's pen pixels, and diversi
    // counts pixels that are pen-coloured in only one of the two images, in either direction.
    for (int y = std::max(rif.fascia.y0, 0); y <= std::min(rif.fascia.y1, 599); ++y) {
        for (int x = std::max(rif.fascia.x0, 0); x <= std::min(rif.fascia.x1, 799); ++x) {
            if (con_figura && rif.figura.contiene(x, y)) continue;
            const bool atteso = rif.pagina.at(x, y) == penna;
            attesi += atteso;
            diversi += atteso != (finestra.at(x, y) == penna);
        }
    }
    return diversi;
}

}  // namespace

test_support::Image Finestra() { return Leggi(); }

::testing::AssertionResult Mostra(const test_support::Image& finestra, ColoreRGB fondo, ColoreRGB penna, const Testo& t,
                                  bool con_figura) {
    return MostraInUno(finestra, fondo, penna, {t}, con_figura);
}

::testing::AssertionResult MostraInUno(const test_support::Image& finestra, ColoreRGB fondo, ColoreRGB penna,
                                       const std::vector<Testo>& candidati, bool con_figura) {
    if (finestra.width != 800 || finestra.height != 600)
        return ::testing::AssertionFailure() << "no 800 x 600 window image";
    std::ostringstream note;
    std::vector<std::string> trovati;
    for (const Testo& t : candidati) {
        int attesi = 0;
        const int diversi = Diversi(finestra, Scrivi(fondo, penna, t),
                                    static_cast<std::uint32_t>(static_cast<int>(penna)), con_figura, attesi);
        // A candidate with no pen pixels in its band never matches, even when nothing differs.
        if (attesi > 0 && diversi == 0) trovati.push_back(Descrivi(t));
        note << "\n  " << Descrivi(t) << ": " << diversi << " of " << attesi << " text pixels differ";
    }
    // Success needs exactly one match; zero or several matches fail, and the message lists each
    // candidate's count of differing pixels.
    if (trovati.size() == 1) return ::testing::AssertionSuccess() << trovati[0];
    return ::testing::AssertionFailure() << trovati.size() << " of the places match:" << note.str();
}

int PixelNellaRiga(const test_support::Image& finestra, float y, ColoreRGB colore) {
    Tartaruga r(800, 600);  // the window, for the text height
    r.Hide();
    const int h = Altezza();
    // Pixel row 299.5 - y is the row the text is written from; the counted rows run from 1.5 h
    // above it to h/2 below. Example: y 270 and h 16 give py 29.5 and rows 5 to 37.
    const float py = 299.5f - y;
    int n = 0;
    for (int r = std::max(static_cast<int>(py - h - h / 2), 0); r <= std::min(static_cast<int>(py + h / 2), 599); ++r)
        for (int x = 0; x < 800; ++x) n += finestra.at(x, r) == static_cast<std::uint32_t>(static_cast<int>(colore));
    return n;
}

}  // namespace scritte
