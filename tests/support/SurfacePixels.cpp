#include "tests/support/SurfacePixels.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace tests {

engine::Color32 pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    const int bytes = surface.format->BytesPerPixel;
    std::uint32_t value = 0;
    // Packed formats read as a native integer; three-byte ones assume a little-endian host.
    std::memcpy(&value, row + x * bytes, static_cast<std::size_t>(bytes));
    engine::Color32 c;
    SDL_GetRGBA(value, surface.format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

} // namespace tests
