/*
 * Reads pixels straight from an SDL surface's memory and scans its rows from the bottom up for the
 * first accepted one.
 */
#include "tests/support/SurfacePixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tests {

engine::Color32 pixelAt(const SDL_Surface& surface, int x, int y) {
    // Rows are `pitch` bytes apart, which can be more than width times pixel size because of
    // padding. x and y must lie on the surface.
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    const int bytes = surface.format->BytesPerPixel;
    std::uint32_t value = 0;
    // Packed formats read as a native integer; three-byte ones assume a little-endian host.
    std::memcpy(&value, row + x * bytes, static_cast<std::size_t>(bytes));
    engine::Color32 c;
    SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

int lowestRowWhere(const SDL_Surface& surface, int left, int right,
                   const std::function<bool(engine::Color32)>& inked) {
    for (int y = surface.h - 1; y >= 0; --y) {
        // Clamping lets a range hang over the edges: columns [-5, 10) of a surface 8 wide scan 0
        // to 7. A range wholly outside scans nothing and gives -1.
        for (int x = std::max(left, 0); x < std::min(right, surface.w); ++x) {
            if (inked(pixelAt(surface, x, y))) {
                return y;
            }
        }
    }
    return -1;
}

} // namespace tests
