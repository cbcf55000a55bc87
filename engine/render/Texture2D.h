#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Texture;

enum class TextureWrapMode { Clamp, Repeat };

// An image kept in memory as RGBA pixels (row 0 at the top), readable and writable at run time,
// with a GPU copy made on demand for each renderer and refreshed after apply(). Assets,
// generated textures and the colour picker all use it; it needs no display to exist.
class Texture2D final {
public:
    Texture2D(int width, int height, std::string name = {});

    // Null with one log line naming the source when it is missing or not a readable image.
    static std::shared_ptr<Texture2D> loadPng(const std::filesystem::path& path);
    static std::shared_ptr<Texture2D> fromPngBytes(std::span<const std::uint8_t> bytes, std::string name);

    // Writes the pixels as a PNG (to a temporary file renamed into place); false (logged) on failure.
    bool savePng(const std::filesystem::path& path) const;

    int width() const { return w; }
    int height() const { return h; }
    const std::string& name() const { return textureName; }
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Outside the image, reads follow the wrap mode; writes outside are ignored.
    Color32 getPixel32(int x, int y) const;
    Color getPixel(int x, int y) const { return Color(getPixel32(x, y)); }
    void setPixel32(int x, int y, Color32 colour);
    void setPixel(int x, int y, Color colour) { setPixel32(x, y, Color32(colour)); }
    // u, v in 0..1 with v = 0 at the top row.
    Color getPixelBilinear(float u, float v) const;
    const std::vector<Color32>& pixels() const { return data; }
    // Replaces every pixel; ignored (logged) unless the count is width * height.
    void setPixels32(std::span<const Color32> pixels);
    // Marks the GPU copies stale after pixel writes.
    void apply() { ++version; }

    // The GPU copy for `renderer`, uploaded now if missing or stale; null when upload fails.
    std::shared_ptr<Texture> gpuTexture(Renderer& renderer) const;

private:
    int wrap(int value, int size) const;

    int w;
    int h;
    std::string textureName;
    std::vector<Color32> data;
    std::uint64_t version = 1;
    mutable std::shared_ptr<Texture> gpu;
    mutable std::uint64_t uploadedVersion = 0;
    mutable std::weak_ptr<const Renderer> uploadedFor; // expires with its renderer
};

} // namespace engine
