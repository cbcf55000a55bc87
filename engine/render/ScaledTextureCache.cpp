/*
 * Makes and keeps scaled, mirrored, turned or tinted copies of textures, which can then be drawn
 * one to one. Both public ways in lead to make, which builds a key, looks it up with find and on a
 * miss renders a copy through makeCopy. The map entries holds the copies and the list order their
 * keys, most recently used first; each entry remembers its place in the list. The cache owns the
 * copies, so a returned pointer should be used before a later call can drop its entry.
 */
#include "engine/render/ScaledTextureCache.h"

#include "engine/render/Texture.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A copy larger than this is not worth its memory; such draws take the direct path.
constexpr int kMaxPixels = 1024 * 1024;

// The bounding box of a w x h picture turned by `degrees`.
void turnedBox(int w, int h, int degrees, int& boxW, int& boxH) {
    // At 90 degrees a 40 x 20 picture gives 20 x 40. The computed cosine there is not quite zero,
    // and without the 1e-6 the ceil would make the 20 a 21.
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::fabs(std::cos(radians));
    const double s = std::fabs(std::sin(radians));
    boxW = static_cast<int>(std::ceil(w * c + h * s - 1e-6));
    boxH = static_cast<int>(std::ceil(w * s + h * c - 1e-6));
}

TextureHandle makeCopy(SDL_Renderer* renderer, Uint32 format, SDL_Texture* source, const SDL_Rect& src, int w,
                       int h, int flip, int degrees, Color32 tint, int boxW, int boxH) {
    TextureHandle copy(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, boxW, boxH));
    if (!copy) {
        return nullptr;
    }
    // The render target and the source's blend mode and modulation are shared with other drawing.
    // They are restored before the result is checked, so also when the copy fails.
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    SDL_BlendMode sourceBlend = SDL_BLENDMODE_BLEND;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureBlendMode(source, &sourceBlend);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);

    // The copy takes the source's pixels as they are, alpha included, times the baked tint;
    // any other tint applies when drawn.
    SDL_SetRenderTarget(renderer, copy.get());
    // Transparent, for the corners a turned picture leaves uncovered.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    // Centred in the box, because SDL turns it about its own middle. A 40 x 20 picture in a 20 x
    // 40 box starts at (-10, 10) and fits once turned.
    const SDL_Rect placed{(boxW - w) / 2, (boxH - h) / 2, w, h};
    const int drawn = SDL_RenderCopyEx(renderer, source, &src, &placed, static_cast<double>(degrees), nullptr,
                                       static_cast<SDL_RendererFlip>(flip));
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
                                     int w, int h, int flip, Color32 tint) {
    int boxW = 0;
    int boxH = 0;
    return make(renderer, texture, src, w, h, flip, 0, tint, boxW, boxH);
}

SDL_Texture* ScaledTextureCache::find(const Key& key, int& boxW, int& boxH) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return nullptr;
    }
    // Moves the list node itself, so the iterator kept in age stays valid.
    order.splice(order.begin(), order, found->second.age);
    boxW = found->second.boxW;
    boxH = found->second.boxH;
    return found->second.copy.get();
}

SDL_Texture* ScaledTextureCache::getTurned(SDL_Renderer* renderer, const Texture& texture,
                                           const SDL_Rect& src, int w, int h, int flip, int degrees,
                                           int& boxW, int& boxH) {
    return make(renderer, texture, src, w, h, flip, degrees, Color32(255, 255, 255, 255), boxW, boxH);
}

SDL_Texture* ScaledTextureCache::make(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& src,
                                      int w, int h, int flip, int degrees, Color32 tint, int& boxW,
                                      int& boxH) {
    // Brings the angle into 0..359, so that -90 and 270 share one copy.
    degrees = ((degrees % 360) + 360) % 360;
    // The limit applies to the size before turning; 1024 x 1024 still passes.
    if (w <= 0 || h <= 0 || w * h > kMaxPixels) {
        return nullptr;
    }
    // One byte per channel, so different tints never share a key.
    const std::uint32_t tintKey = (static_cast<std::uint32_t>(tint.r) << 24) |
                                  (static_cast<std::uint32_t>(tint.g) << 16) |
                                  (static_cast<std::uint32_t>(tint.b) << 8) | tint.a;
    const Key key{texture.serial(), src.x, src.y, src.w, src.h, w, h, flip, degrees, tintKey};
    if (SDL_Texture* cached = find(key, boxW, boxH)) {
        return cached;
    }
    turnedBox(w, h, degrees, boxW, boxH);
    TextureHandle copy =
        makeCopy(renderer, format, texture.native(), src, w, h, flip, degrees, tint, boxW, boxH);
    if (!copy) {
        return nullptr;
    }
    ++made;
    if (entries.size() >= capacity && !order.empty()) {
        // The entry goes first, since the key that finds it is the list element removed next.
        entries.erase(order.back());
        order.pop_back();
    }
    order.push_front(key);
    // Taken before the move below empties copy.
    SDL_Texture* result = copy.get();
    entries.emplace(key, Entry{std::move(copy), boxW, boxH, order.begin()});
    return result;
}

} // namespace engine
