// Sprite: the turtle figure, its maps, its forming and its save-under.
//
// Layer: library (module Tarta). Relies on grwin's pixel rows and getpixel,
// the core's colours and register, and calcoli for the direction index.
#include "library/Tarta/Sprite.h"

#include <cstring>

#include "graphics/grwin.h"
#include "library/Tarta/calcoli.h"
#include "library/velta7.h"

// Each row holds 16 columns, with bit 15 as column 0, as ColorePixel reads it. These five base
// maps become the 17 direction maps through the flips and mirrors listed in versi.
const unsigned int pMapCur1[32] = {0xFE7F, 0xFDBF, 0xFC3F, 0x8E71, 0x0000, 0xE007, 0xC003, 0xC183,
                                   0xC183, 0xC183, 0xC183, 0xC813, 0xE007, 0xC183, 0x8811, 0xFE7F,
                                   0x0000, 0x0180, 0x0000, 0x0000, 0x0420, 0x0FF0, 0x1248, 0x1DB8,
                                   0x1DB8, 0x1DB8, 0x1DB8, 0x1A58, 0x0FF0, 0x07E0, 0x0000, 0x0000};
const unsigned int pMapCur2[32] = {0xFC7F, 0xFE71, 0xF835, 0xF011, 0xE00F, 0xC007, 0xC080, 0x41C0,
                                   0x1382, 0x0303, 0xE003, 0xE807, 0xE10F, 0xDC1F, 0xFCFF, 0xFC7F,
                                   0x0000, 0x0000, 0x0004, 0x07C0, 0x0E60, 0x1F70, 0x1EB8, 0x1DC8,
                                   0x33A8, 0x1B78, 0x0CF8, 0x0EF0, 0x03E0, 0x0100, 0x0000, 0x0000};
const unsigned int pMapCur3[32] = {0xFFEF, 0xBFE7, 0x9027, 0x8007, 0xC80F, 0x800F, 0x8009, 0x2782,
                                   0x2782, 0x8009, 0x800F, 0xC80F, 0x8007, 0x9027, 0xBFE7, 0xFFEF,
                                   0x0000, 0x0000, 0x0000, 0x0FC0, 0x1FA0, 0x37B0, 0x3860, 0x37A2,
                                   0x37A2, 0x3860, 0x37B0, 0x1FA0, 0x0FC0, 0x0000, 0x0000, 0x0000};
const unsigned int pMapCur22[32] = {0xE78F, 0xC3AF, 0xF08F, 0xF01F, 0xE00F, 0xE000, 0xC180, 0xC182,
                                    0x4383, 0x1303, 0x0007, 0xE027, 0xF60F, 0xF80F, 0xFBCF, 0xFFC7,
                                    0x0000, 0x0020, 0x0000, 0x0700, 0x0DC0, 0x0E70, 0x1D98, 0x1DA8,
                                    0x13B8, 0x1B78, 0x1C70, 0x0FB0, 0x07E0, 0x0000, 0x0000, 0x0000};
const unsigned int pMapCur112[32] = {0xF8FF, 0xF9FF, 0xF83D, 0xF20C, 0xE000, 0x9001, 0xD303, 0xC3C3,
                                     0xC1C7, 0xC000, 0x0802, 0x0008, 0x701F, 0xFC1F, 0xFF9F, 0xFF1F,
                                     0x0000, 0x0000, 0x0000, 0x07C0, 0x0EF0, 0x1CF8, 0x1B28, 0x1BD8,
                                     0x19D0, 0x1630, 0x1FA2, 0x0F60, 0x03C0, 0x0000, 0x0000, 0x0000};
// The AND plane is all zero, so ColorePixel never returns GR_keep_pixel for this map: the whole 16
// x 16 square is painted.
const unsigned int pMapCur0[32] = {0,      0,      0,      0,      0,      0,      0,      0,
                                   0,      0,      0,      0,      0,      0,      0,      0,
                                   0x0000, 0x0000, 0x0000, 0x1FF8, 0x1FF8, 0x1FF8, 0x1FF8, 0x1FF8,
                                   0x1FF8, 0x1FF8, 0x1FF8, 0x1FF8, 0x1FF8, 0x0000, 0x0000, 0x0000};
// Shared by every Sprite. Each FormaFiguraCalcolaPosCoda overwrites it, so figura_di must run
// after the same figure's forming, as DisegnaFiguretta_g and Show_g do before disegna_g.
unsigned int Cur[32];

namespace {

// How a base map becomes a direction's map. CapovolgiSpecchia flips the rows first and then
// mirrors the columns.
enum class Trasforma { Copia, Capovolgi, Specchia, CapovolgiSpecchia };

// A base map, its transform, and the tail point inside the 16 x 16 square: the pixel placed on the
// turtle's position, since xSinistra = x - codaX and yAlto = y - codaY.
struct Verso {
    const unsigned int* mappa;
    Trasforma trasforma;
    signed char codaX, codaY;
};

// Index 0 to 16 of the direction (anticlockwise from east, in sixteenths).
const Verso versi[17] = {
    {pMapCur3, Trasforma::Copia, 0, 7},
    {pMapCur112, Trasforma::Capovolgi, 1, 10},
    {pMapCur2, Trasforma::Copia, 2, 13},
    {pMapCur22, Trasforma::Copia, 5, 14},
    {pMapCur1, Trasforma::Copia, 7, 15},
    {pMapCur22, Trasforma::Specchia, 10, 14},
    {pMapCur2, Trasforma::Specchia, 13, 13},
    {pMapCur112, Trasforma::CapovolgiSpecchia, 14, 10},
    {pMapCur3, Trasforma::Specchia, 15, 7},
    {pMapCur112, Trasforma::Specchia, 14, 5},
    {pMapCur2, Trasforma::CapovolgiSpecchia, 13, 2},
    {pMapCur22, Trasforma::CapovolgiSpecchia, 10, 1},
    {pMapCur1, Trasforma::Capovolgi, 7, 0},
    {pMapCur22, Trasforma::Capovolgi, 5, 1},
    {pMapCur2, Trasforma::Capovolgi, 2, 2},
    {pMapCur112, Trasforma::Copia, 1, 5},
    {pMapCur3, Trasforma::Copia, 0, 7},
};
// Used for any index outside 0..16, with the tail near the square's middle.
const Verso verso_ignoto = {pMapCur0, Trasforma::Copia, 7, 7};

// Packed as red + green * 256 + blue * 65536: 10 + 7680 + 65536 = 73226.
constexpr int colore_contorno = 10 + 30 * 256 + 1 * 65536;    // (10, 30, 1)
constexpr int colore_anello = 200 + 200 * 256 + 200 * 65536;  // (200, 200, 200)

// Ring dots of a copied turtle's figure: the two columns of each row, -1 for none.
const signed char anello_colonne[16][2] = {{6, 9},   {4, 11}, {2, 13},  {-1, -1}, {1, 14},  {-1, -1}, {0, 15}, {-1, -1},
                                           {-1, -1}, {0, 15}, {-1, -1}, {1, 14},  {-1, -1}, {2, 13},  {4, 11}, {6, 9}};

// The low 16 bits in reverse order: halves, bytes, nibbles, pairs, bits swapped.
unsigned int rovescia16(unsigned int riga) {
    unsigned int r = riga & 0xFFFFu;
    r = ((r >> 8) | (r << 8)) & 0xFFFFu;
    r = ((r >> 4) & 0x0F0Fu) | ((r & 0x0F0Fu) << 4);
    r = ((r >> 2) & 0x3333u) | ((r & 0x3333u) << 2);
    r = ((r >> 1) & 0x5555u) | ((r & 0x5555u) << 1);
    return r;
}

}  // namespace

// The idOwner argument is unused. Both colours are drawn once here and never change afterwards,
// which lets figura_di cache each decoded direction.
Sprite::Sprite(int /*idOwner*/, int anello_)
    : Grafica(0, 0), anello(anello_), coloreA(ColoreRGB::Random()), coloreB(ColoreRGB::Random()) {}

// contaVisibile is shows minus hides. A figure destroyed at 1 or -1 passes silently; the warnings
// need at least two unbalanced requests of one kind.
Sprite::~Sprite() {
    if (contaVisibile > 1) {
        std::strcpy(BuffStr400, "W Troppi messaggi \"Show\" (\"Mostra\") per la Tartaruga.");
        ERRORE::Ins(BuffStr400);
    } else if (contaVisibile < -1) {
        std::strcpy(BuffStr400, "W Troppi messaggi \"Hide\" (\"Nascondi\") per la Tartaruga.");
        ERRORE::Ins(BuffStr400);
    }
}

// Copies all 32 rows, both planes.
void Sprite::Copia(const unsigned int* da, unsigned int* a) {
    for (int r = 0; r < 32; ++r) a[r] = da[r];
}

// Reverses the row order inside each plane separately, so AND row r still pairs with XOR row r. It
// reads rows it has already written if da and a are the same array, so they must differ;
// DestraSinistra works row by row and can run in place.
void Sprite::AltoBasso(const unsigned int* da, unsigned int* a) {
    for (int r = 0; r < 16; ++r) {
        a[r] = da[15 - r];
        a[16 + r] = da[16 + 15 - r];
    }
}

// Mirrors each row, moving column c to column 15 - c.
void Sprite::DestraSinistra(const unsigned int* da, unsigned int* a) {
    for (int r = 0; r < 32; ++r) a[r] = rovescia16(da[r]);
}

namespace {

// The map of every direction index (17: the unknown direction), formed once.
struct MappeFormate {
    unsigned int mappa[Sprite::versi_figura][32];
};

// Built on the first call as a function-local static, whose initialisation C++ makes thread-safe,
// and reused afterwards. Index 17 is formed from verso_ignoto.
const MappeFormate& mappe_formate() {
    static const MappeFormate tutte = [] {
        MappeFormate m{};
        for (int v = 0; v < Sprite::versi_figura; ++v) {
            const Verso& d = v <= 16 ? versi[v] : verso_ignoto;
            unsigned int* a = m.mappa[v];
            switch (d.trasforma) {
                case Trasforma::Copia:
                    Sprite::Copia(d.mappa, a);
                    break;
                case Trasforma::Capovolgi:
                    Sprite::AltoBasso(d.mappa, a);
                    break;
                case Trasforma::Specchia:
                    Sprite::DestraSinistra(d.mappa, a);
                    break;
                case Trasforma::CapovolgiSpecchia:
                    // The flip writes into a, and the mirror then reworks a in place.
                    Sprite::AltoBasso(d.mappa, a);
                    Sprite::DestraSinistra(a, a);
                    break;
            }
        }
        return m;
    }();
    return tutte;
}

}  // namespace

// Any v outside 0..16 uses index 17 and verso_ignoto. The preformed map is copied into the shared
// Cur rather than transformed again.
void Sprite::FormaFiguraCalcolaPosCoda(int v) {
    const bool noto = v >= 0 && v <= 16;
    const Verso& d = noto ? versi[v] : verso_ignoto;
    Copia(mappe_formate().mappa[noto ? v : versi_figura - 1], Cur);
    codaX = d.codaX;
    codaY = d.codaY;
}

// GetImage_g and PutImage_g must receive the same corner; Hide_g passes the xSinistra and yAlto of
// the last placement.
void Sprite::GetImage_g(int x, int y) { GR_getblock(x, y, 16, 16, &sfondo[0][0]); }

void Sprite::PutImage_g(int x, int y) { GR_putblock(x, y, 16, 16, &sfondo[0][0]); }

// AND bit e and XOR bit o select the colour: e=1 and o=0 keeps the background, 0/0 is the outline,
// 0/1 is colour A, 1/1 is colour B. For column 0 the tested bit is 0x8000.
int Sprite::ColorePixel(const unsigned int* mappa, int riga, int colonna, int coloreA, int coloreB) {
    const unsigned bit = 1u << (15 - colonna);
    const bool e = mappa[riga] & bit, o = mappa[16 + riga] & bit;
    return e && !o ? GR_keep_pixel : !e && !o ? colore_contorno : !e ? coloreA : coloreB;
}

// The figure formed in Cur and its ring; the AND-only pixels are left as
// they are. Cur holds the map of v whenever this is called, and the colours
// never change, so each direction is decoded once.
const int* Sprite::figura_di(int v) {
    const int k = (v >= 0 && v <= 16) ? v : versi_figura - 1;
    int(&f)[16][16] = figura[k];
    // Decoding reads Cur, so Cur must hold the map of v. Since the colours and anello are fixed,
    // each index is decoded only once.
    if (!decodificata[k]) {
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < 16; ++c) f[r][c] = ColorePixel(Cur, r, c, coloreA, coloreB);
            // Rows whose entry is -1 get no ring. Otherwise both listed columns are overwritten
            // with the ring colour after the figure's own pixels.
            if (anello && anello_colonne[r][0] >= 0) {
                f[r][anello_colonne[r][0]] = colore_anello;
                f[r][anello_colonne[r][1]] = colore_anello;
            }
        }
        decodificata[k] = true;
    }
    return &f[0][0];
}

// Saves the background, then paints the figure.
void Sprite::disegna_g() {
    // The background is saved before painting so that Hide_g can put it back. Entries holding
    // GR_keep_pixel leave that screen pixel as it was.
    GetImage_g(xSinistra, yAlto);
    GR_putblock(xSinistra, yAlto, 16, 16, figura_di(verso));
}

// The placement is recorded on every call, but the figure is painted only when the count goes from
// 0 to 1. Example: direction index 0 has tail (0, 7), so a tail at (100, 50) gives a corner at
// (100, 43).
void Sprite::DisegnaFiguretta_g(float angolo, int x, int y) {
    verso = tarta::indice_verso(angolo);
    FormaFiguraCalcolaPosCoda(verso);
    xSinistra = x - codaX;
    yAlto = y - codaY;
    if (++contaVisibile == 1) disegna_g();
}

// Cur is formed again because another figure may have overwritten it since the last placement.
void Sprite::Show_g() {
    if (++contaVisibile != 1) return;
    FormaFiguraCalcolaPosCoda(verso);
    disegna_g();
}

// Extra hides drive the count below 0, and as many shows are then needed before the figure appears
// again.
void Sprite::Hide_g() {
    if (--contaVisibile == 0) PutImage_g(xSinistra, yAlto);
}

// The differences are taken in long long, so far-apart ints cannot overflow. Example: corners at x
// 10 and 25 give dx 15 < 16, which overlaps; at 10 and 26, dx is 16 and they do not.
bool Sprite::Interseca(const Sprite& altro) const {
    const long long dx = static_cast<long long>(xSinistra) - altro.xSinistra;
    const long long dy = static_cast<long long>(yAlto) - altro.yAlto;
    return (dx < 0 ? -dx : dx) < dimX && (dy < 0 ? -dy : dy) < dimY;
}

// While the figure is shown the screen holds the figure itself, so the saved background is read
// instead, indexed [codaY][codaX].
ColoreRGB Sprite::ColoreSottoLaCoda() const {
    if (contaVisibile > 0) return ColoreRGB(sfondo[codaY][codaX]);
    return ColoreRGB(getpixel(xSinistra + codaX, yAlto + codaY));
}
