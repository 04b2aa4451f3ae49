// grwin: the graphics window module. A classic-style drawing interface over
// one top-level window with a back buffer of four screen-sized pages, a key
// queue fed by the window procedure and one slot per mouse message kind.
//
// Layer: graphics. Relies only on the platform layer (window, raster, font,
// console, clock). Everything runs on the caller's one thread; the window
// procedure runs inside the waits below and inside the platform's modal loops.
// Guarantees: without a window the drawing calls have no effect, the key
// functions read the console and GR_delay still waits about the time asked.
#pragma once

// ---- Records filled for callers --------------------------------------------

struct linesettingstype {
    int linestyle;      // 0 solid, 1 dotted, 2 centre line, 3 dashed, 4 user bits
    unsigned upattern;  // user pattern: low 16 bits, bit 0 the first pixel
    int thickness;      // pixels
};

struct fillsettingstype {
    int pattern;  // 0 to 12
    int color;
};

struct viewporttype {
    int left, top, right, bottom;  // window pixels
    int clip;                      // non-zero: drawing is clipped to the viewport
};

struct textsettingstype {
    int font;       // 0 to 10, only recorded
    int direction;  // 0 horizontal, otherwise vertical (alignment only)
    int charsize;   // at most 10, only recorded
    int horiz;      // 0 left, 1 centre, 2 right
    int vert;       // 0 bottom, 1 centre, 2 top
};

struct arccoordstype {
    int x, y;            // centre
    int xstart, ystart;  // start point
    int xend, yend;      // end point
};

// The ring of key bytes between the window procedure and GR_getch/GR_kbhit.
// Empty when get_pos equals put_pos; holds at most size - 1 bytes.
class char_queue {
public:
    char* buf;
    int put_pos;
    int get_pos;
    int size;

    // Appends a byte; when the ring is full the oldest byte is dropped.
    void put(char byte);
    // Takes the oldest byte (the queue must not be empty).
    char get();
    // True when no byte is waiting.
    bool empty() const { return get_pos == put_pos; }
};

// A mouse handler: called with the client position of the message.
using mouse_handler = void (*)(int x, int y);

// ---- Window life cycle and input --------------------------------------------

// Opens the window with a drawing area of width x height pixels (failure: graphresult).
void initwindow(int width, int height);
// Destroys the window and dispatches messages until the quit message; at once without a window.
void closegraph();
// Waits ms milliseconds on window timer 1, dispatching messages; without a window, on the clock.
void GR_delay(unsigned ms);
// 1 when a key byte is waiting (dispatches pending messages, never waits); console without a window.
int GR_kbhit();
// The next key byte 0 to 255, waiting for one; console without a window.
int GR_getch();
// 0 after a successful open, else the platform's error number.
int graphresult();
// The platform's text for an error number, in a buffer overwritten by each call.
char* grapherrormsg(int code);

// ---- Mouse (kinds are the message numbers 0x200 move to 0x20A wheel) --------

// Stores the handler of a kind (nullptr removes it); another kind is ignored.
void registermousehandler(unsigned kind, mouse_handler handler);
// True when a message of that kind arrived and was not yet taken.
bool ismouseclick(unsigned kind);
// Takes the position of the last message of that kind, or -1, -1 when none is ready.
void getmouseclick(unsigned kind, int& x, int& y);
// The same position, leaving the message ready; false (and -1, -1) when none is.
bool GR_peekmouseclick(unsigned kind, int& x, int& y);
// Forgets a ready message of that kind.
void clearmouseclick(unsigned kind);
// Position of the last mouse message of any kind.
int mousex();
int mousey();

// ---- Drawing state ----------------------------------------------------------

// Colours are 0x00BBGGRR in their low 24 bits.
void setcolor(int c);
int getcolor();
int getmaxcolor();
void setbkcolor(int c);
int getbkcolor();
// Line style 0 to 4 (others are ignored), user pattern, thickness.
void setlinestyle(int linestyle, unsigned upattern, int thickness);
void getlinesettings(linesettingstype* settings);
// Fill pattern 0 to 12 (others are ignored) and fill colour.
void setfillstyle(int pattern, int color);
void getfillsettings(fillsettingstype* settings);
// The user pattern (8 rows, most significant bit leftmost) and fill colour.
void setfillpattern(const char* upattern, int color);
void getfillpattern(char* upattern);

// ---- Viewport, clearing, pixels, position -----------------------------------

void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
// Fills the whole page with the background colour; moves to (0, 0).
void cleardevice();
// Fills the viewport with the background colour; moves to (0, 0).
void clearviewport();
void putpixel(int x, int y, int color);
// The pixel's colour, or -1 outside the page or the clip.
int getpixel(int x, int y);
// Entry of a row given to GR_putpixels that leaves its pixel as it is (getpixel never answers it).
constexpr int GR_keep_pixel = -0x7FFFFFFF - 1;
// Reads n pixels from (x, y) rightwards into out, each as getpixel would answer it.
void GR_getpixels(int x, int y, int n, int* out);
// Puts n pixels from (x, y) rightwards, each as putpixel would, skipping GR_keep_pixel entries.
void GR_putpixels(int x, int y, int n, const int* in);
// The same for a block of w x h pixels from (x, y), row after row, w entries a row.
void GR_getblock(int x, int y, int w, int h, int* out);
void GR_putblock(int x, int y, int w, int h, const int* in);
void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();

// ---- Pages (0 to 3; others are ignored) -------------------------------------

void setactivepage(int page);
void setvisualpage(int page);
int getactivepage();
int getvisualpage();

// ---- Modes and queries ------------------------------------------------------

int getmaxx();
int getmaxy();
int getmaxmode();
int getgraphmode();
void detectgraph(int* driver, int* mode);
// "W x H EGA" for modes up to 1, else "W x H VGA", in a buffer overwritten by each call.
char* getmodename(int mode);
// Resets the drawing state, the viewport and the fill brush.
void graphdefaults();
void restorecrtmode();

// 1: also draw into the page bitmap while the active page is shown.
extern int gr_handle_redraw;
// The graphics mode reported.
extern int gr_default_mode;

// ---- Primitives -------------------------------------------------------------

void lineto(int x, int y);
void linerel(int dx, int dy);
// Open polyline through n points given as x0, y0, x1, y1, ...
void drawpoly(int n, const int* points);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
// Filled rectangle without outline (right column and bottom row left out).
void bar(int left, int top, int right, int bottom);
// Closed polygon: outline in the drawing colour, interior in the fill pattern.
void fillpoly(int n, const int* points);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);
void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius);
void fillellipse(int x, int y, int xradius, int yradius);
void pieslice(int x, int y, int stangle, int endangle, int radius);
void sector(int x, int y, int stangle, int endangle, int xradius, int yradius);
// Fills the area around (x, y) bounded by the border colour. Slow on large areas.
void floodfill(int x, int y, int border);
void getarccoords(arccoordstype* coords);
// Ratio of circles' vertical to horizontal radius is xasp / yasp, stored as given (a y of 0 draws no circle).
void setaspectratio(int xasp, int yasp);
void getaspectratio(int* xasp, int* yasp);

// ---- Text -------------------------------------------------------------------

void settextstyle(int font, int direction, int charsize);
// Justification 0 to 2 each (others are ignored).
void settextjustify(int horiz, int vert);
void gettextsettings(textsettingstype* settings);
// Writes at (x, y); the current position does not move.
void outtextxy(int x, int y, const char* text);
// Writes at the current position and moves it past the text.
void outtext(const char* text);
// Width and height of a text in the window font (also without a window).
int textwidth(const char* text);
int textheight(const char* text);
