#pragma once

#include <vector>

namespace tools {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> rects; // in the order of the sizes given
};

// Places rectangles on shelves, tallest first, in a texture whose width is a power of two near
// the square root of their area. Simple and stable: equal input gives equal output.
class ShelfPacker final {
public:
    // `padding` transparent pixels around every rect keep filtering from bleeding neighbours in.
    static Packing pack(const std::vector<PixelRect>& sizes, int padding);
};

} // namespace tools
