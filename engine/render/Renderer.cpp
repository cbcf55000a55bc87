/*
 * Turns drawing calls in output pixels into SDL calls, with separate paths for SDL's software
 * renderer, which is detected once at construction. In software, pictures that need scaling,
 * mirroring or a lasting tint come from cached copies, translucent rectangles from textures of one
 * colour, and triangle lists are split into rectangles, flat spans and the rest. Where a cache
 * yields nothing, the direct SDL call takes over. Text is shaped, rasterised into a cached texture
 * and then drawn like any other picture. Modulation and blend modes stay set on textures and on
 * the SDL renderer between calls, so copyTexture, drawTextureTurned and submitGeometry set them
 * anew.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RectQuad.h"
#include "engine/render/ShapedLine.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {
namespace {

// Enough for every label of a busy screen; each entry is one small texture.
constexpr std::size_t kCachedTexts = 256;
// Every sprite size of a battle at one zoom, with room for the sizes a zoom passes through.
constexpr std::size_t kCachedScaledCopies = 512;
// The translucent colours of a screen's panels, shadows and covers.
constexpr std::size_t kCachedFillColours = 32;
// Below this many pixels a translucent fill is blended directly: a copy costs more to set up.
constexpr int kMinCopiedFill = 64;

// With the corner at the minimum, so a negative size reaches left or up as in Rect.
SDL_FRect toSdl(const Rect& rect) {
    return SDL_FRect{rect.xMin(), rect.yMin(), std::fabs(rect.width), std::fabs(rect.height)};
}

// Position and size are rounded on their own, halves away from zero: x 10.4 and width 5.2 give 10
// and 5. The pixel size therefore does not depend on the position, and one cached copy can serve a
// picture as it moves.
SDL_Rect toSdlPixels(const Rect& rect) {
    const SDL_FRect r = toSdl(rect);
    return SDL_Rect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                    static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h))};
}

// Spans are handed to SDL as rectangles without copying.
static_assert(sizeof(PixelSpan) == sizeof(SDL_Rect));
// fillFlatTriangles casts its array of spans to SDL_Rect and relies on this layout.
static_assert(offsetof(PixelSpan, w) == offsetof(SDL_Rect, w));

// RenderVertex is handed to SDL as SDL_Vertex without copying.
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
// submitGeometry casts the vertices; a field that moves stops the build here instead of sending
// SDL wrong data.
static_assert(offsetof(RenderVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// A failed query counts as not software, which leaves the direct SDL calls in use.
bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The software renderer blits a texture fast only onto a target with the same channel order,
// and blends and tints fast only onto a few targets, ARGB8888 the best of them. A GPU takes
// its own first format with alpha.
std::uint32_t textureFormatFor(SDL_Renderer* renderer, bool software, std::uint32_t target) {
    if (software) {
        // An unknown target of 0 matches neither layout and gets ARGB8888.
        const bool bgr = target == SDL_PIXELFORMAT_ABGR8888 || target == SDL_PIXELFORMAT_XBGR8888;
        return bgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            if (SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[i]) &&
                !SDL_ISPIXELFORMAT_FOURCC(info.texture_formats[i])) {
                return info.texture_formats[i];
            }
        }
    }
    // Reached when the query fails or when no listed format qualifies.
    return SDL_PIXELFORMAT_ARGB8888;
}

// Where in six indices the two triangles share an edge p-q: the positions of each triangle's
// third corner and of the shared pair.
struct SharedEdge {
    std::size_t apex;
    std::size_t p;
    std::size_t opposite;
    std::size_t q;
};

// Returns positions 0..5 within the six indices, not vertex numbers. For 0 1 2, 0 2 3 the shared
// edge is 2-0, so apex is 1, p is 2, opposite is 5 and q is 0; read in that order they name
// vertices 1, 2, 3, 0, once round the outline.
std::optional<SharedEdge> sharedEdge(std::span<const int, 6> indices) {
    for (std::size_t apex = 0; apex < 3; ++apex) {
        const std::size_t p = (apex + 1) % 3;
        const std::size_t q = (apex + 2) % 3;
        for (std::size_t opposite = 3; opposite < 6; ++opposite) {
            // Steps round the second triangle, whose positions are 3..5: for opposite 5, p2 is 3
            // and q2 is 4.
            const std::size_t p2 = 3 + (opposite - 3 + 1) % 3;
            const std::size_t q2 = 3 + (opposite - 3 + 2) % 3;
            // Both directions count, because two triangles of the same winding run along their
            // shared edge in opposite directions.
            const bool same = (indices[p] == indices[p2] && indices[q] == indices[q2]) ||
                              (indices[p] == indices[q2] && indices[q] == indices[p2]);
            // The same triangle given twice and an edge with both ends on one vertex make no quad.
            if (same && indices[apex] != indices[opposite] && indices[p] != indices[q]) {
                return SharedEdge{apex, p, opposite, q};
            }
        }
    }
    return std::nullopt;
}

bool allOpaque(std::span<const RenderVertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(),
                       [](const RenderVertex& v) { return v.color.a == 255; });
}

} // namespace

// Members are initialised in the order the class declares them. The handle comes first because
// both queries need it, and software and pixelFormat come before the two caches that take the
// format. The shared pointer alive owns nothing, hence its empty deleter; it only lets lifetime()
// hand out weak pointers that expire with this object.
Renderer::Renderer(RendererHandle renderer, std::uint32_t targetFormat)
    : handle(std::move(renderer)),
      alive(this, [](const Renderer*) {}),
      texts(kCachedTexts),
      software(isSoftware(handle.get())),
      pixelFormat(textureFormatFor(handle.get(), software, targetFormat)),
      scaled(kCachedScaledCopies, pixelFormat),
      fills(kCachedFillColours, pixelFormat) {}

Renderer::~Renderer() = default;

void Renderer::clear(Color color) {
    setDrawColor(color);
    SDL_RenderClear(handle.get());
}

void Renderer::fillRect(const Rect& rect, Color color) {
    const Color32 c(color);
    // Opaque and fully transparent colours go straight to the plain fill, as does a rectangle that
    // fillByCopies declines.
    if (software && c.a > 0 && c.a < 255 && fillByCopies(rect, c)) {
        return;
    }
    setDrawColor(color);
    const SDL_FRect r = toSdl(rect);
    SDL_RenderFillRectF(handle.get(), &r);
}

// Tiles the area with blits from one cached texture of the colour. It declines only before
// anything is drawn, so fillRect can then fill the whole rectangle without blending any part
// twice.
bool Renderer::fillByCopies(const Rect& rect, Color32 colour) {
    // Whole pixels as the software renderer takes a filled rectangle: truncated.
    const SDL_FRect r = toSdl(rect);
    const SDL_Rect area{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                        static_cast<int>(r.h)};
    // A 9 x 7 area has 63 pixels and is declined, an 8 x 8 area has 64 and is copied. A single row
    // is declined however long it is, and an empty area always.
    if (area.w * area.h < kMinCopiedFill || area.h < 2) {
        return false;
    }
    SDL_Texture* fill = fills.get(handle.get(), colour);
    if (fill == nullptr) {
        return false;
    }
    constexpr int kSide = FillTextureCache::kSide;
    for (int y = area.y; y < area.y + area.h; y += kSide) {
        for (int x = area.x; x < area.x + area.w; x += kSide) {
            // The last piece of a row or column is cut to what is left: an area kSide + 5 wide
            // ends in a piece 5 wide. Pieces must not overlap, since a translucent colour would
            // blend twice there.
            const SDL_Rect piece{x, y, std::min(kSide, area.x + area.w - x),
                                 std::min(kSide, area.y + area.h - y)};
            // Cut to the same size as the piece, so that each blit is one to one.
            const SDL_Rect from{0, 0, piece.w, piece.h};
            SDL_RenderCopy(handle.get(), fill, &from, &piece);
        }
    }
    return true;
}

void Renderer::drawRect(const Rect& rect, Color color) {
    setDrawColor(color);
    const SDL_FRect r = toSdl(rect);
    SDL_RenderDrawRectF(handle.get(), &r);
}

void Renderer::drawTexture(const Texture& texture, const Rect& dst, const Rect* src, Color tint) {
    const SDL_Rect from =
        src != nullptr ? toSdlPixels(*src) : SDL_Rect{0, 0, texture.width(), texture.height()};
    // The tint counts as unsteady, so colours given here, those of text included, are applied as
    // the texture is drawn and never cause a copy of their own.
    copyTexture(texture, dst, from, tint, SDL_FLIP_NONE, false);
}

void Renderer::drawTextureFlipped(const Texture& texture, const Rect& dst, const Rect& src, Color tint,
                                  bool flipX, bool flipY, bool steadyTint) {
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    copyTexture(texture, dst, toSdlPixels(src), tint, flip, steadyTint);
}

// Draws in one of three ways: a cached copy blitted onto whole pixels, a plain copy, or a mirrored
// one through SDL_RenderCopyExF. Only a software renderer takes the first, and when the cache
// returns null the other two go on with part, flip and tint unchanged.
void Renderer::copyTexture(const Texture& texture, const Rect& dst, const SDL_Rect& from, Color tint,
                           int flip, bool steadyTint) {
    // The fractional rectangle serves the direct calls; the rounded one decides whether scaling is
    // needed and places a cached copy.
    const SDL_FRect to = toSdl(dst);
    const SDL_Rect toPixels = toSdlPixels(dst);
    SDL_Texture* drawn = texture.native();
    const SDL_Rect* part = &from;
    bool pixelAligned = false;
    // A colour that stays goes into the copy: the software renderer tints pixel by pixel,
    // slowly. Not a fade, whose alpha changes every frame and would want a copy every frame.
    const Color32 white(255, 255, 255, 255);
    // A steady red at alpha 255 is baked; the same red at alpha 254 is not, nor is white, which
    // changes nothing.
    const bool bake = software && steadyTint && Color32(tint) != white && Color32(tint).a == 255;
    // Unmirrored and unbaked, a 32 x 32 part drawn at 32.3 x 31.8 rounds to its own size and needs
    // no copy, while one drawn at 48 x 48 does.
    if (software && (flip != 0 || toPixels.w != from.w || toPixels.h != from.h || bake)) {
        // Draw a copy made at this size, on whole pixels, so the blit needs no scaling.
        if (SDL_Texture* copy = scaled.get(handle.get(), texture, from, toPixels.w, toPixels.h, flip,
                                           bake ? Color32(tint) : white)) {
            // The copy already holds the chosen part, its size, its mirroring and any baked tint,
            // so all of these are reset. Keeping a baked tint would apply it twice: a channel of
            // 128 would come out near 64.
            drawn = copy;
            part = nullptr;
            flip = SDL_FLIP_NONE;
            pixelAligned = true;
            if (bake) {
                tint = Color::white();
            }
        }
    }
    // The source's opacity holds for its copy too, since scaling, mirroring and a tint of full
    // alpha add no transparency.
    prepareCopy(drawn, tint, texture.opaque());
    int result = 0;
    if (pixelAligned) {
        result = SDL_RenderCopy(handle.get(), drawn, nullptr, &toPixels);
    } else if (flip == SDL_FLIP_NONE) {
        result = SDL_RenderCopyF(handle.get(), drawn, part, &to);
    } else {
        result = SDL_RenderCopyExF(handle.get(), drawn, part, &to, 0.0, nullptr,
                                   static_cast<SDL_RendererFlip>(flip));
    }
    if (result != 0) {
        spdlog::error("{}:{}: texture not drawn: {}", __FILE__, __LINE__, SDL_GetError());
    }
}

// Modulation and blend mode belong to the SDL texture and outlast a draw, so all of them are set
// each time, even for a white tint; otherwise the previous tint would show.
void Renderer::prepareCopy(SDL_Texture* drawn, Color tint, bool opaque) {
    const Color32 mod(tint);
    SDL_SetTextureColorMod(drawn, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(drawn, mod.a);
    // Nothing shows through an opaque picture drawn at full alpha: copy it without blending.
    SDL_SetTextureBlendMode(drawn, opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// In software a turned copy from the cache is tried first; otherwise, or when there is none, SDL
// turns the texture itself by the unrounded angle.
void Renderer::drawTextureTurned(const Texture& texture, Vector2 centre, Vector2 size, const Rect& src,
                                 float degrees, Color tint, bool flipX, bool flipY) {
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect from = toSdlPixels(src);
    // The size before turning. On success getTurned sets boxW and boxH to the box that holds the
    // turned picture.
    const int w = static_cast<int>(std::lround(std::fabs(size.x)));
    const int h = static_cast<int>(std::lround(std::fabs(size.y)));
    int boxW = 0;
    int boxH = 0;
    // No tint is passed, so one copy per angle serves every colour.
    SDL_Texture* copy = software ? scaled.getTurned(handle.get(), texture, from, w, h, flip,
                                                    static_cast<int>(std::lround(degrees)), boxW, boxH)
                                 : nullptr;
    if (copy != nullptr) {
        // A turned copy has transparent corners whatever the picture, so it always blends.
        prepareCopy(copy, tint, false);
        // Placed by the box, not by size, so the picture stays about its centre while the box
        // changes with the angle: a box 56 wide about x 100 starts at 72.
        const SDL_Rect to{static_cast<int>(std::lround(centre.x - boxW * 0.5f)),
                          static_cast<int>(std::lround(centre.y - boxH * 0.5f)), boxW, boxH};
        if (SDL_RenderCopy(handle.get(), copy, nullptr, &to) != 0) {
            spdlog::error("{}:{}: texture not drawn: {}", __FILE__, __LINE__, SDL_GetError());
        }
        return;
    }
    prepareCopy(texture.native(), tint, texture.opaque());
    const SDL_FRect to{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, std::fabs(size.x),
                       std::fabs(size.y)};
    // With a null centre SDL turns the picture about the middle of the destination.
    if (SDL_RenderCopyExF(handle.get(), texture.native(), &from, &to, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip)) != 0) {
        spdlog::error("{}:{}: texture not drawn: {}", __FILE__, __LINE__, SDL_GetError());
    }
}

void Renderer::drawGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                            std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    if (!software) {
        submitGeometry(texture, vertices, indices);
        return;
    }
    // Rectangles are copied; the triangles between them go in runs, so whatever overlaps keeps
    // its order.
    std::size_t run = 0;
    std::size_t t = 0;
    // With 12 indices whose middle six make a rectangle, t goes from 0 to 3, the triangle at 0..2
    // is submitted, 3..8 is drawn as a quad, and run and t become 9. The loop ends there and the
    // last triangle goes out after it.
    while (t + 6 <= indices.size()) {
        const auto quad = rectQuadOf(vertices, indices.subspan(t).first<6>());
        if (!quad) {
            // Moves on by one triangle, not two, because the second of this pair may be the first
            // half of a rectangle.
            t += 3;
            continue;
        }
        // Triangles waiting before the rectangle must be drawn before it. Between two adjacent
        // rectangles this run is empty, and submitGeometry returns at once.
        submitGeometry(texture, vertices, indices.subspan(run, t - run));
        drawQuad(texture, *quad);
        t += 6;
        run = t;
    }
    submitGeometry(texture, vertices, indices.subspan(run));
}

void Renderer::drawQuad(const Texture* texture, const RectQuad& quad) {
    if (texture == nullptr) {
        fillRect(quad.screen, Color(quad.color));
        return;
    }
    const Vector2 size(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    // sourcePixels never gives a mirrored rectangle, so the mirroring travels separately as flip
    // bits.
    const int flip = (quad.flipX() ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY() ? SDL_FLIP_VERTICAL : 0);
    copyTexture(*texture, quad.screen, toSdlPixels(quad.sourcePixels(size)), Color(quad.color), flip, false);
}

void Renderer::submitGeometry(const Texture* texture, std::span<const RenderVertex> vertices,
                              std::span<const int> indices) {
    // The empty test must come first, since fillFlatTriangles reads the first index. When that
    // returns false it has drawn nothing, and the whole list goes on to SDL.
    if (indices.empty() || (software && texture == nullptr && fillFlatTriangles(vertices, indices))) {
        return;
    }
    // Looks at all the vertices given, even those this run does not use. A translucent one
    // elsewhere only turns blending on, which leaves opaque triangles looking the same.
    const bool opaque = allOpaque(vertices);
    SDL_Texture* native = nullptr;
    if (texture != nullptr) {
        native = texture->native();
        // The vertex colours tint; a modulation left over from drawTexture must not.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(native,
                                opaque && texture->opaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    // SDL blends untextured geometry by the renderer's draw mode and textured geometry by the
    // texture's own, so both are kept right.
    SDL_SetRenderDrawBlendMode(handle.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (SDL_RenderGeometry(handle.get(), native, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        spdlog::error("{}:{}: geometry not drawn: {}", __FILE__, __LINE__, SDL_GetError());
    }
}

// Every reason to decline is checked before anything is drawn, so on false the caller can draw the
// same triangles another way. The spans member is emptied and refilled on each call, which keeps
// its memory for the next one.
bool Renderer::fillFlatTriangles(std::span<const RenderVertex> vertices, std::span<const int> indices) {
    const Color32 colour = vertices[static_cast<std::size_t>(indices[0])].color;
    // Opaque triangles the software renderer fills row by row straight into the frame already.
    if (colour.a == 255) {
        return false;
    }
    // This range check lets the lambda below read positions unchecked. Mixed colours are declined
    // because they need blending from corner to corner, which spans of one colour cannot give.
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size() ||
            vertices[static_cast<std::size_t>(index)].color != colour) {
            return false;
        }
    }
    const int w = width();
    const int h = height();
    spans.clear();
    const auto at = [&](std::size_t i) {
        return vertices[static_cast<std::size_t>(indices[i])].position;
    };
    std::size_t t = 0;
    // Takes six indices while six remain: of 15, it takes 0..5 and 6..11, and the loop after it
    // takes the triangle at 12.
    for (; t + 5 < indices.size(); t += 6) {
        // Pairs sharing an edge (line bands, ribbons) go as one convex quad where they make one.
        const auto shared = sharedEdge(indices.subspan(t).first<6>());
        // The corners go round the outline, with the shared edge p-q as the diagonal. Without such
        // an edge, or when the quad is refused, the two triangles are added separately.
        if (!shared || !appendQuadSpans(at(t + shared->apex), at(t + shared->p), at(t + shared->opposite),
                                        at(t + shared->q), w, h, spans)) {
            appendTriangleSpans(at(t), at(t + 1), at(t + 2), w, h, spans);
            appendTriangleSpans(at(t + 3), at(t + 4), at(t + 5), w, h, spans);
        }
    }
    for (; t + 2 < indices.size(); t += 3) {
        appendTriangleSpans(at(t), at(t + 1), at(t + 2), w, h, spans);
    }
    if (!spans.empty()) {
        setDrawColor(Color(colour));
        SDL_RenderFillRects(handle.get(), reinterpret_cast<const SDL_Rect*>(spans.data()),
                            static_cast<int>(spans.size()));
    }
    // Also true when no spans came out, so that submitGeometry does not send the triangles to SDL
    // as well.
    return true;
}

Vector2 Renderer::measureText(std::string_view utf8, int pixelSize, TextDirection direction) {
    return textBox(utf8, pixelSize, direction).first;
}

float Renderer::textAscent(std::string_view utf8, int pixelSize, TextDirection direction) {
    return textBox(utf8, pixelSize, direction).second;
}

// Measuring does not fill the cache: a line not found there is shaped for its size alone, and
// shaped again next time unless it has been rasterised meanwhile.
std::pair<Vector2, float> Renderer::textBox(std::string_view utf8, int pixelSize, TextDirection direction) {
    if (utf8.empty()) {
        return {};
    }
    if (const TextRaster* cached = texts.find(utf8, pixelSize, direction)) {
        return {Vector2(static_cast<float>(cached->texture->width()),
                        static_cast<float>(cached->texture->height())),
                static_cast<float>(cached->ascent)};
    }
    const ShapedLine line = ShapedLine::shape(fonts, utf8, pixelSize, direction);
    return {Vector2(static_cast<float>(line.width()), static_cast<float>(line.height())),
            static_cast<float>(line.ascent())};
}

Vector2 Renderer::drawText(std::string_view utf8, Vector2 topLeft, int pixelSize, Color color,
                           TextDirection direction) {
    const TextRaster* raster = textRaster(utf8, pixelSize, direction);
    if (raster == nullptr) {
        return {};
    }
    const Texture& texture = *raster->texture;
    const Vector2 size(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    // The raster is white, so multiplying by the colour gives that colour. One raster thus serves
    // every colour, and the cache key has none.
    drawTexture(texture, Rect(topLeft, size), nullptr, color);
    return size;
}

// Asked of SDL on each call, so a changed output size is seen at once.
int Renderer::width() const {
    int w = 0;
    SDL_GetRendererOutputSize(handle.get(), &w, nullptr);
    return w;
}

int Renderer::height() const {
    int h = 0;
    SDL_GetRendererOutputSize(handle.get(), nullptr, &h);
    return h;
}

// RGBA32 means the bytes lie in the order R, G, B, A on every machine; SDL converts from the
// target's own format while reading.
SurfaceHandle Renderer::readPixels() {
    SurfaceHandle frame(SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!frame || SDL_RenderReadPixels(handle.get(), nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                                       frame->pitch) != 0) {
        spdlog::error("frame not read back: {}", SDL_GetError());
        return nullptr;
    }
    return frame;
}

std::shared_ptr<Texture> Renderer::textTexture(std::string_view utf8, int pixelSize) {
    const TextRaster* raster = textRaster(utf8, pixelSize, TextDirection::Auto);
    // The caller shares ownership, so the texture stays alive even if the cache drops the line.
    return raster != nullptr ? raster->texture : nullptr;
}

// Looks the line up, and on a miss shapes, rasterises, uploads and stores it. A failure is not
// stored, so a line that cannot be drawn is tried again on every call.
const TextRaster* Renderer::textRaster(std::string_view utf8, int pixelSize, TextDirection direction) {
    if (utf8.empty()) {
        return nullptr;
    }
    if (const TextRaster* cached = texts.find(utf8, pixelSize, direction)) {
        return cached;
    }
    const ShapedLine line = ShapedLine::shape(fonts, utf8, pixelSize, direction);
    const SurfaceHandle surface = line.rasterise();
    if (!surface) {
        return nullptr;
    }
    // Counted before the upload, so a raster whose texture fails still counts.
    ++rasterised;
    auto texture = Texture::fromSurface(*this, *surface);
    if (!texture) {
        return nullptr;
    }
    texts.insert(utf8, pixelSize, direction, {std::move(texture), line.ascent()});
    // The texture has been moved into the cache, so the pointer handed back must be to the cache's
    // own entry.
    return texts.find(utf8, pixelSize, direction);
}

// Blending is turned off for an opaque colour, where it would change nothing. The mode is set
// every time because submitGeometry changes it too.
void Renderer::setDrawColor(Color color) {
    const Color32 c(color);
    SDL_SetRenderDrawBlendMode(handle.get(), c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(handle.get(), c.r, c.g, c.b, c.a);
}

} // namespace engine
