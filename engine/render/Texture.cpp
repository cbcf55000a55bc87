#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace engine {

std::shared_ptr<Texture> Texture::loadPng(Renderer& renderer, const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        spdlog::warn("texture {} not loaded: {}", path.string(), SDL_GetError());
        return nullptr;
    }
    if (IMG_isPNG(file) == 0) {
        SDL_RWclose(file);
        spdlog::warn("texture {} not loaded: not a PNG file", path.string());
        return nullptr;
    }
    const SurfaceHandle image(IMG_LoadPNG_RW(file));
    SDL_RWclose(file);
    if (!image) {
        spdlog::warn("texture {} not loaded: {}", path.string(), IMG_GetError());
        return nullptr;
    }
    return fromSurface(renderer, *image);
}

std::shared_ptr<Texture> Texture::fromPixels(Renderer& renderer, int width, int height, const Color32* rgba) {
    static_assert(sizeof(Color32) == 4, "Color32 must be four packed bytes to upload as RGBA32");
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        spdlog::error("{}:{}: texture of {}x{} pixels not made", __FILE__, __LINE__, width, height);
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0) {
        spdlog::error("texture of {}x{} pixels not made: {}", width, height, SDL_GetError());
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return adopt(renderer, texture);
}

std::shared_ptr<Texture> Texture::fromSurface(Renderer& renderer, SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.native(), &surface);
    if (texture == nullptr) {
        spdlog::error("texture of {}x{} pixels not made: {}", surface.w, surface.h, SDL_GetError());
        return nullptr;
    }
    return adopt(renderer, texture);
}

std::shared_ptr<Texture> Texture::adopt(Renderer& renderer, SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // Alpha blending for every texture: sprites, text and UI all have soft edges.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(texture, width, height, renderer.lifetime()));
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::weak_ptr<const Renderer> owner)
    : texture(texture), id(nextSerial()), w(width), h(height), owner(std::move(owner)) {}

std::uint64_t Texture::nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Texture::~Texture() {
    if (!owner.expired()) {
        SDL_DestroyTexture(texture);
    }
}

} // namespace engine
