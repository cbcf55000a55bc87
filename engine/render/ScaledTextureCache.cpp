#include "engine/render/ScaledTextureCache.h"

#include "engine/render/Texture.h"

#include <SDL.h>

namespace engine {
namespace {

// A copy larger than this is not worth its memory; such draws take the direct path.
constexpr int kMaxPixels = 1024 * 1024;

TextureHandle makeCopy(SDL_Renderer* renderer, Uint32 format, SDL_Texture* source, const SDL_Rect& src, int w,
                       int h, int flip) {
    TextureHandle copy(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!copy) {
        return nullptr;
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(source, &sourceBlend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);

    // The copy takes the source's pixels as they are, alpha included; tints apply when drawn.
    SDL_SetRenderTarget(renderer, copy.get());
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const int drawn =
        SDL_RenderCopyEx(renderer, source, &src, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer, previousTarget);

    SDL_SetTextureBlendMode(source, sourceBlend);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (drawn != 0) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy.get(), SDL_BLENDMODE_BLEND);
    return copy;
}

} // namespace

SDL_Texture* ScaledTextureCache::get(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& src,
                                     int w, int h, int flip) {
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) {
        return nullptr;
    }
    const Key key{texture.serial(), src.x, src.y, src.w, src.h, w, h, flip};
    if (const auto found = entries.find(key); found != entries.end()) {
        order.splice(order.begin(), order, found->second.age);
        return found->second.copy.get();
    }
    TextureHandle copy = makeCopy(renderer, format, texture.native(), src, w, h, flip);
    if (!copy) {
        return nullptr;
    }
    ++made;
    if (entries.size() >= capacity && !order.empty()) {
        entries.erase(order.back());
        order.pop_back();
    }
    order.push_front(key);
    SDL_Texture* result = copy.get();
    entries.emplace(key, Entry{std::move(copy), order.begin()});
    return result;
}

} // namespace engine
