#pragma once

#include "engine/math/Color.h"
#include "engine/platform/SdlHandles.h"

#include <cstdint>
#include <list>
#include <map>
#include <tuple>

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

class Texture;

// Copies of textures already scaled (and mirrored, and turned) to the size they are drawn at,
// for the software renderer: it blends a plain copy with a fast path but a scaled, mirrored or
// turned one pixel by pixel. Sprites drawn at one zoom share one copy each. Bounded; the least
// recently used go.
class ScaledTextureCache final {
public:
    // Copies are made in `pixelFormat` (an SDL pixel format), the renderer's texture format.
    ScaledTextureCache(std::size_t capacity, std::uint32_t pixelFormat)
        : capacity(capacity), format(pixelFormat) {}

    // The part `src` of `texture` at w x h pixels, mirrored by `flip` (SDL_RendererFlip bits);
    // null when no copy can be made, and the caller draws the texture directly.
    // `tint` multiplies the copy's pixels, alpha included.
    SDL_Texture* get(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& src, int w, int h,
                     int flip, Color32 tint = Color32(255, 255, 255, 255));
    // The same turned clockwise by `degrees` (whole degrees) about its centre: a copy the size of
    // the turned picture's bounding box, its size returned in `boxW` and `boxH`.
    SDL_Texture* getTurned(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& src, int w, int h,
                           int flip, int degrees, int& boxW, int& boxH);
    // Copies made so far, evicted ones included.
    std::size_t copiesMade() const { return made; }

private:
    using Key = std::tuple<std::uint64_t, int, int, int, int, int, int, int, int, std::uint32_t>;
    SDL_Texture* make(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& src, int w, int h,
                      int flip, int degrees, Color32 tint, int& boxW, int& boxH);
    struct Entry {
        TextureHandle copy;
        int boxW;
        int boxH;
        std::list<Key>::iterator age;
    };
    SDL_Texture* find(const Key& key, int& boxW, int& boxH);

    std::size_t capacity;
    std::uint32_t format;
    std::size_t made = 0;
    std::map<Key, Entry> entries;
    std::list<Key> order; // front = most recently used
};

} // namespace engine
