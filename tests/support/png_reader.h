// Reads the PNG snapshots the headless window writes, for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00BBGGRR, row after row

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The image in `path`; an empty image (width 0) when it cannot be read.
Image read_png(const std::string& path);

}  // namespace test_support
