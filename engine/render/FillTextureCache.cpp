/*
 * Makes a texture the first time a colour is asked for and returns the stored one afterwards. The
 * cache owns the textures, and a later miss on a full cache frees them all, so a returned pointer
 * should be used at once. The key is the colour alone, so one cache must serve one renderer.
 */
#include "engine/render/FillTextureCache.h"

#include <SDL.h>

#include <vector>

namespace engine {

SDL_Texture* FillTextureCache::get(SDL_Renderer* renderer, Color32 colour) {
    // One byte per channel: (16, 32, 48, 128) becomes 0x10203080.
    const std::uint32_t key = (static_cast<std::uint32_t>(colour.r) << 24) |
                              (static_cast<std::uint32_t>(colour.g) << 16) |
                              (static_cast<std::uint32_t>(colour.b) << 8) | colour.a;
    if (const auto found = textures.find(key); found != textures.end()) {
        return found->second.get();
    }
    SDL_PixelFormat* pixelFormat = SDL_AllocFormat(format);
    // The upload below writes 32-bit pixels.
    if (pixelFormat == nullptr || pixelFormat->BytesPerPixel != 4) {
        SDL_FreeFormat(pixelFormat);
        return nullptr;
    }
    const Uint32 pixel = SDL_MapRGBA(pixelFormat, colour.r, colour.g, colour.b, colour.a);
    SDL_FreeFormat(pixelFormat);
    TextureHandle texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, kSide, kSide));
    const std::vector<Uint32> pixels(static_cast<std::size_t>(kSide * kSide), pixel);
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), kSide * 4) != 0) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    if (textures.size() >= capacity) {
        textures.clear();
    }
    return textures.emplace(key, std::move(texture)).first->second.get();
}

} // namespace engine
