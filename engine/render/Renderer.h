#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/platform/SdlHandles.h"
#include "engine/render/FillTextureCache.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderVertex.h"
#include "engine/render/ScaledTextureCache.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextDirection.h"
#include "engine/render/TriangleSpans.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

struct SDL_Rect;

namespace engine {

class Texture;
struct RectQuad;

// Draws into a display's frame: rectangles, textures and text, in output pixels with y down.
// Owned by the Display; everything drawn lands in the next present().
class Renderer final {
public:
    // `targetFormat` is the SDL pixel format of what a software renderer draws into (0 when
    // unknown), so that textures are made in a layout it copies without converting.
    explicit Renderer(RendererHandle renderer, std::uint32_t targetFormat = 0);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void clear(Color color);
    void fillRect(const Rect& rect, Color color);
    // A one-pixel outline along the inside of `rect`.
    void drawRect(const Rect& rect, Color color);
    // `src` in texture pixels, the whole texture when null; `tint` multiplies every pixel.
    void drawTexture(const Texture& texture, const Rect& dst, const Rect* src = nullptr,
                     Color tint = Color::white());
    // As drawTexture, mirrored within `dst` across (flipX) or upside down (flipY). An opaque
    // tint that stays the same from frame to frame (`steadyTint`, a sprite's colour) the software
    // renderer bakes into a cached copy; others (a particle's changing colour, a fade) it applies
    // as it draws.
    void drawTextureFlipped(const Texture& texture, const Rect& dst, const Rect& src, Color tint, bool flipX,
                            bool flipY, bool steadyTint = false);
    // As drawTextureFlipped, the picture `size` pixels and turned clockwise by `degrees` about
    // `centre`. The software renderer draws it from a copy turned to the nearest whole degree.
    void drawTextureTurned(const Texture& texture, Vector2 centre, Vector2 size, const Rect& src,
                           float degrees, Color tint, bool flipX, bool flipY);
    // Triangles from `indices` into `vertices`; untextured when `texture` is null. Every uv must
    // lie in 0..1 (the world draw splits tiled textures before they get here). In software,
    // pairs that make a rectangle lined up with the screen are copied as one.
    void drawGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                      std::span<const int> indices);
    // A rectangle lined up with the screen: its part of `texture`, mirrored and tinted as the
    // quad says, or a flat fill when `texture` is null.
    void drawQuad(const Texture* texture, const RectQuad& quad);
    // Size of the line `drawText` would draw; zero for empty text. `direction` is the way its
    // paragraph reads.
    Vector2 measureText(std::string_view utf8, int pixelSize, TextDirection direction = TextDirection::Auto);
    // How far below the top of that size the line's baseline lies.
    float textAscent(std::string_view utf8, int pixelSize, TextDirection direction = TextDirection::Auto);
    // One line of anti-aliased text, ordered by the bidirectional algorithm and shaped as a whole,
    // each glyph from a font that has it; returns the size drawn.
    Vector2 drawText(std::string_view utf8, Vector2 topLeft, int pixelSize, Color color,
                     TextDirection direction = TextDirection::Auto);

    int width() const;
    int height() const;
    SDL_Renderer* native() const { return handle.get(); }
    // The SDL pixel format every texture of this renderer is made in.
    std::uint32_t textureFormat() const { return pixelFormat; }

    // The frame drawn so far, as an RGBA surface; null (logged) on failure.
    SurfaceHandle readPixels();
    // What the caches of text rasters and scaled copies have had to make so far: a count that
    // climbs every frame means sizes that change every frame.
    struct CacheStats {
        std::size_t textsRasterised = 0;
        std::size_t scaledCopiesMade = 0;
    };
    CacheStats cacheStats() const { return {rasterised, scaled.copiesMade()}; }
    // Expires when the renderer goes, taking its textures with it.
    std::weak_ptr<const Renderer> lifetime() const { return alive; }
    // The texture of a line of white text, from the cache or rasterised now; null when no font.
    // World labels draw it scaled and tinted.
    std::shared_ptr<Texture> textTexture(std::string_view utf8, int pixelSize);

private:
    // The cached raster of a line, rasterised now when missing; null when nothing draws it.
    const TextRaster* textRaster(std::string_view utf8, int pixelSize, TextDirection direction);
    // Size and ascent, from the cache or shaped without rasterising.
    std::pair<Vector2, float> textBox(std::string_view utf8, int pixelSize, TextDirection direction);
    void setDrawColor(Color color);
    void submitGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                        std::span<const int> indices);
    // A translucent rectangle as copies of a texture of its colour; false when it is too small
    // to gain from that or no texture can be made.
    bool fillByCopies(const Rect& rect, Color32 colour);
    // Untextured triangles of one colour, filled as spans; false when their colours differ.
    bool fillFlatTriangles(std::span<const RenderVertex> vertices, std::span<const int> indices);
    // One copy of `from` of the texture into `dst`, mirrored by `flip` (SDL_RendererFlip bits).
    void copyTexture(const Texture& texture, const Rect& dst, const SDL_Rect& from, Color tint, int flip,
                     bool steadyTint);
    // Tints `drawn` for one copy and picks its blending: none for an opaque picture at full alpha.
    static void prepareCopy(SDL_Texture* drawn, Color tint, bool opaque);

    // Declared so that the cached textures and fonts go before the SDL renderer.
    RendererHandle handle;
    std::shared_ptr<const Renderer> alive;
    FontLibrary fonts;
    TextCache texts;
    bool software = false;
    std::uint32_t pixelFormat = 0;
    ScaledTextureCache scaled;
    FillTextureCache fills;
    std::vector<PixelSpan> spans;
    std::size_t rasterised = 0;
};

} // namespace engine
