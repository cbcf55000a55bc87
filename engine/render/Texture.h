#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

// An image on the GPU side of one Renderer, drawn with Renderer::drawTexture. Made in the
// renderer's texture format whatever the source's. Shared by whoever draws it; one that outlives
// its renderer is left to SDL, which freed it with the renderer.
class Texture final {
public:
    // Null with one log line naming the file when it is missing, unreadable or not a PNG.
    static std::shared_ptr<Texture> loadPng(Renderer& renderer, const std::filesystem::path& path);
    // `rgba` holds width * height colours, row by row from the top. Null (logged) on bad sizes.
    static std::shared_ptr<Texture> fromPixels(Renderer& renderer, int width, int height,
                                               const Color32* rgba);
    // Copies the pixels of `surface`, which stays the caller's. Null (logged) on failure.
    static std::shared_ptr<Texture> fromSurface(Renderer& renderer, SDL_Surface& surface);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Unique for the life of the process, so caches can key on it without fearing a reused address.
    std::uint64_t serial() const { return id; }
    int width() const { return w; }
    int height() const { return h; }
    // Every pixel at full alpha, so it may be drawn without blending.
    bool opaque() const { return solid; }
    SDL_Texture* native() const { return texture; }

private:
    Texture(SDL_Texture* texture, int width, int height, bool opaque, std::weak_ptr<const Renderer> owner);
    // Uploads `surface`, already in the renderer's texture format.
    static std::shared_ptr<Texture> upload(Renderer& renderer, SDL_Surface& surface);
    static std::uint64_t nextSerial();

    SDL_Texture* texture;
    std::uint64_t id;
    int w;
    int h;
    bool solid;
    std::weak_ptr<const Renderer> owner;
};

} // namespace engine
