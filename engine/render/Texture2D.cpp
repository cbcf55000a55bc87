/*
 * Keeps an image's pixels in memory and makes a GPU texture from them only when one is asked for.
 * Both loaders go through fromSurface, which converts whatever SDL_image decoded to RGBA32 and
 * passes it to setPixels32. That call raises `version`, whereas setPixel32 does not, so a run of
 * single writes needs one apply() at its end before gpuTexture sees the change and uploads again.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Takes ownership of `loaded`, which may be null, and frees it once the converted copy has been
// attempted.
std::shared_ptr<Texture2D> fromSurface(SDL_Surface* loaded, const std::string& name) {
    if (loaded == nullptr) {
        spdlog::error("image '{}' not loaded: {}", name, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        spdlog::error("image '{}' not converted: {}", name, SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h, name);
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied one at a time because `pitch`, the bytes from one row to the next, may
    // include padding that `pixels` does not have.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w)],
                    src + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    }
    SDL_FreeSurface(rgba);
    texture->setPixels32(pixels);
    return texture;
}

} // namespace

// A negative size becomes 0 and leaves `data` empty. The size of `data` is computed from `w` and
// `h`, so both must stay declared before it in the class.
Texture2D::Texture2D(int width, int height, std::string name)
    : w(std::max(width, 0)),
      h(std::max(height, 0)),
      textureName(std::move(name)),
      data(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), Color32{0, 0, 0, 0}) {}

std::shared_ptr<Texture2D> Texture2D::loadPng(const std::filesystem::path& path) {
    return fromSurface(IMG_Load(path.string().c_str()), path.string());
}

std::shared_ptr<Texture2D> Texture2D::fromPngBytes(std::span<const std::uint8_t> bytes, std::string name) {
    // The stream reads `bytes` in place, so they must stay alive until decoding ends.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream, even when decoding fails.
    return fromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, name);
}

bool Texture2D::savePng(const std::filesystem::path& path) const {
    if (data.empty()) {
        spdlog::error("Texture2D '{}': an empty image is not saved", textureName);
        return false;
    }
    // The surface borrows `data` without copying it, and freeing the surface leaves the pixels
    // alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(data.data()), w, h, 32,
                                           w * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        spdlog::error("Texture2D '{}' not saved: {}", textureName, SDL_GetError());
        return false;
    }
    const std::filesystem::path temp = path.string() + ".tmp";
    const bool written = IMG_SavePNG(surface, temp.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (written) {
        // Renaming only after a complete write means a failed save leaves an earlier file at
        // `path` as it was.
        std::filesystem::rename(temp, path, ec);
    }
    if (!written || ec) {
        spdlog::error("Texture2D '{}' not saved to {}: {}", textureName, path.string(),
                      written ? ec.message() : std::string(IMG_GetError()));
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

// Needs `size` above zero; getPixel32 ensures this by returning early for an empty image. With
// size 4, Repeat turns -1 into 3 (the remainder is -1, then 4 is added) and 5 into 1, while Clamp
// gives 0 and 3.
int Texture2D::wrap(int value, int size) const {
    if (wrapMode == TextureWrapMode::Repeat) {
        const int m = value % size;
        return m < 0 ? m + size : m;
    }
    return std::clamp(value, 0, size - 1);
}

Color32 Texture2D::getPixel32(int x, int y) const {
    if (data.empty()) {
        return {0, 0, 0, 0};
    }
    return data[static_cast<std::size_t>(wrap(y, h)) * static_cast<std::size_t>(w) +
                static_cast<std::size_t>(wrap(x, w))];
}

void Texture2D::setPixel32(int x, int y, Color32 colour) {
    if (x < 0 || y < 0 || x >= w || y >= h) {
        return;
    }
    data[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = colour;
}

// Pixel centres lie at half coordinates, hence the 0.5 taken off. With w = 4, u = 0.5 gives fx =
// 1.5, an equal mix of columns 1 and 2. At u = 0, x0 is -1 and the wrap mode decides what the left
// neighbour is: column 0 again, or column 3.
Color Texture2D::getPixelBilinear(float u, float v) const {
    const float fx = u * static_cast<float>(w) - 0.5f;
    const float fy = v * static_cast<float>(h) - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    const Color top = Color::Lerp(getPixel(x0, y0), getPixel(x0 + 1, y0), tx);
    const Color bottom = Color::Lerp(getPixel(x0, y0 + 1), getPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(top, bottom, ty);
}

void Texture2D::setPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != data.size()) {
        spdlog::error("Texture2D '{}': {} pixels given for a {}x{} image", textureName, pixels.size(), w, h);
        return;
    }
    std::copy(pixels.begin(), pixels.end(), data.begin());
    apply();
}

std::shared_ptr<Texture> Texture2D::gpuTexture(Renderer& renderer) const {
    const auto owner = uploadedFor.lock();
    // One copy is cached, so asking for two renderers in turn uploads each time. A renderer that
    // is gone locks to null and cannot match a new one at the same address. A failed upload leaves
    // `gpu` null, so the next call tries again.
    if (!gpu || uploadedVersion != version || owner.get() != &renderer) {
        gpu = data.empty() ? nullptr : Texture::fromPixels(renderer, w, h, data.data());
        uploadedVersion = version;
        uploadedFor = renderer.lifetime();
    }
    return gpu;
}

} // namespace engine
