/*
 * Makes GPU textures from PNG files, raw pixels or SDL surfaces. The first two wrap their data in
 * a surface and pass it to fromSurface, which converts it to the renderer's format if needed
 * before upload creates the texture. Failures are logged and return null at whichever stage they
 * occur. Each texture also records whether it is fully opaque and holds a weak link to its
 * renderer, which decides at destruction whether the SDL texture is still there to free.
 */
#include "engine/render/Texture.h"

#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <atomic>

namespace engine {
namespace {

// Errs towards false: a wrong true would let a picture with soft edges be drawn without blending.
bool isOpaque(const SDL_Surface& surface) {
    const SDL_PixelFormat& format = *surface.format;
    if (format.Amask == 0) {
        return true;
    }
    // The scan below reads whole 32-bit pixels, so other sizes with an alpha channel count as not
    // opaque.
    if (format.BytesPerPixel != 4) {
        return false;
    }
    // Rows are stepped by pitch in bytes, as a surface may pad them beyond w * 4.
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & format.Amask) != format.Amask) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::shared_ptr<Texture> Texture::loadPng(Renderer& renderer, const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        spdlog::warn("texture {} not loaded: {}", path.string(), SDL_GetError());
        return nullptr;
    }
    // The check puts the stream back where it was, so the loader below still reads from the start.
    if (IMG_isPNG(file) == 0) {
        SDL_RWclose(file);
        spdlog::warn("texture {} not loaded: not a PNG file", path.string());
        return nullptr;
    }
    const SurfaceHandle image(IMG_LoadPNG_RW(file));
    // The loader leaves the stream open, so it is closed here before the result is tested,
    // covering success and failure alike.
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
    // The surface borrows `rgba` rather than copying it, so the caller's array must last until
    // this call returns. The const_cast is only to suit SDL's signature; the pixels are just read.
    // Rows are tightly packed: a width of 10 gives a pitch of 40 bytes.
    const SurfaceHandle pixels(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(rgba), width, height,
                                                                  32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!pixels) {
        spdlog::error("texture of {}x{} pixels not made: {}", width, height, SDL_GetError());
        return nullptr;
    }
    return fromSurface(renderer, *pixels);
}

std::shared_ptr<Texture> Texture::fromSurface(Renderer& renderer, SDL_Surface& surface) {
    // A matching surface is uploaded directly, which saves a full copy.
    if (surface.format->format == renderer.textureFormat()) {
        return upload(renderer, surface);
    }
    const SurfaceHandle converted(SDL_ConvertSurfaceFormat(&surface, renderer.textureFormat(), 0));
    if (!converted) {
        spdlog::error("texture of {}x{} pixels not made: {}", surface.w, surface.h, SDL_GetError());
        return nullptr;
    }
    return upload(renderer, *converted);
}

std::shared_ptr<Texture> Texture::upload(Renderer& renderer, SDL_Surface& surface) {
    SDL_Texture* texture = SDL_CreateTexture(renderer.native(), surface.format->format,
                                             SDL_TEXTUREACCESS_STATIC, surface.w, surface.h);
    // The upload is tried only once the texture exists; either failure ends in the same branch,
    // which logs SDL's error before the destroy call can replace it.
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) != 0) {
        spdlog::error("texture of {}x{} pixels not made: {}", surface.w, surface.h, SDL_GetError());
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    // Alpha blending for every texture: sprites, text and UI all have soft edges.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The constructor is private, so std::make_shared could not reach it.
    return std::shared_ptr<Texture>(
        new Texture(texture, surface.w, surface.h, isOpaque(surface), renderer.lifetime()));
}

Texture::Texture(SDL_Texture* texture, int width, int height, bool opaque,
                 std::weak_ptr<const Renderer> owner)
    : texture(texture), id(nextSerial()), w(width), h(height), solid(opaque), owner(std::move(owner)) {}

std::uint64_t Texture::nextSerial() {
    // Counts from 1, so 0 is never a texture's serial; atomic, so threads making textures at once
    // still get distinct numbers.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Texture::~Texture() {
    // Once the renderer has gone the pointer dangles, and destroying it would be a second free.
    if (!owner.expired()) {
        SDL_DestroyTexture(texture);
    }
}

} // namespace engine
