#pragma once

#include "engine/math/Color.h"
#include "engine/platform/SdlHandles.h"

#include <cstddef>
#include <cstdint>
#include <map>

struct SDL_Renderer;

namespace engine {

// Square textures of one translucent colour, for the software renderer: it blends a copied
// texture several times faster than it blends a filled rectangle, so translucent panels and
// shadows are drawn as copies of these. A screen uses a handful of colours; past `capacity`
// the cache starts again.
class FillTextureCache final {
public:
    static constexpr int kSide = 256;

    // Textures are made in `pixelFormat` (an SDL pixel format), the renderer's texture format.
    FillTextureCache(std::size_t capacity, std::uint32_t pixelFormat)
        : capacity(capacity), format(pixelFormat) {}

    // A kSide x kSide texture of `colour`, set to blend; null when none can be made.
    SDL_Texture* get(SDL_Renderer* renderer, Color32 colour);

private:
    std::size_t capacity;
    std::uint32_t format;
    std::map<std::uint32_t, TextureHandle> textures;
};

} // namespace engine
