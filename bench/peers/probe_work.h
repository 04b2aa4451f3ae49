// The raster work both sides of the peer comparison do: a 1920 x 1080 page
// of 32-bit pixels, the same deterministic segments and boxes on each side.
//
// Layer: bench. Standard library only, so that a probe built against a peer
// library includes it unchanged.
#pragma once

#include <algorithm>
#include <vector>

namespace probe_work {

constexpr int page_width = 1920;
constexpr int page_height = 1080;
constexpr int rect_side = 100;
constexpr int line_length = 100;

struct Segment {
    int x0, y0, x1, y1;
};

// A deterministic walk over the page: each point within `span` of the one before.
inline std::vector<Segment> walk(int count, int span) {
    std::vector<Segment> out;
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) & 0xFFFF);
    };
    int x = page_width / 2, y = page_height / 2;
    for (int i = 0; i < count; ++i) {
        const int nx = std::clamp(x + next() % (2 * span + 1) - span, 0, page_width - 1);
        const int ny = std::clamp(y + next() % (2 * span + 1) - span, 0, page_height - 1);
        out.push_back({x, y, nx, ny});
        x = nx;
        y = ny;
    }
    return out;
}

// Segments of the 1-pixel and the diagonal wide line rows.
inline std::vector<Segment> scattered_segments() { return walk(4096, line_length); }

// Vertical segments of line_length pixels spread over the page.
inline std::vector<Segment> vertical_segments() {
    std::vector<Segment> out;
    for (const Segment& s : walk(4096, 400)) {
        const int y0 = std::min(s.y0, page_height - 1 - line_length);
        out.push_back({s.x0, y0, s.x0, y0 + line_length});
    }
    return out;
}

// Top-left corners of the rect_side x rect_side boxes, all inside the page.
inline std::vector<Segment> box_corners() {
    std::vector<Segment> out;
    for (const Segment& s : walk(1024, 300))
        out.push_back({std::min(s.x0, page_width - rect_side), std::min(s.y0, page_height - rect_side), 0, 0});
    return out;
}

}  // namespace probe_work
