/*
 * Packs padded rectangles in rows: it fixes the texture width from the total area, fills shelves
 * from the top in order of falling height, then derives the texture height from the last shelf.
 * Empty input gives a 1 x 4 texture.
 */
#include "tools/artgen/ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tools {

Packing ShelfPacker::pack(const std::vector<PixelRect>& sizes, int padding) {
    Packing out;
    // Copying keeps the sizes and the caller's order; only x and y are overwritten, by original
    // index.
    out.rects = sizes;
    long long area = 0;
    int widest = 1;
    for (const PixelRect& r : sizes) {
        area += static_cast<long long>(r.w + 2 * padding) * (r.h + 2 * padding);
        widest = std::max(widest, r.w + 2 * padding);
    }
    // A little slack over the bare area, since shelves leave gaps above shorter sprites.
    const int wanted =
        std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area) * 1.2))));
    out.width = 1;
    while (out.width < wanted) {
        out.width *= 2;
    }

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].h > sizes[b].h; });

    int x = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    for (const std::size_t i : order) {
        const int w = sizes[i].w + 2 * padding;
        const int h = sizes[i].h + 2 * padding;
        // The width is at least the widest padded rect, so one always fits on a fresh shelf. Four
        // 64 x 64 sprites with padding 1 get width 256: three share a shelf and the fourth starts
        // at 66.
        if (x + w > out.width) {
            shelfTop += shelfHeight;
            x = 0;
            shelfHeight = 0;
        }
        out.rects[i].x = x + padding;
        out.rects[i].y = shelfTop + padding;
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    // Rows in multiples of four keep the texture friendly to block-based GPU formats.
    out.height = std::max(4, (shelfTop + shelfHeight + 3) / 4 * 4);
    return out;
}

} // namespace tools
