#include "engine/render/WorldDrawContext.h"

#include "engine/math/Mathf.h"
#include "engine/render/RectQuad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UvTiling.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Screen pixels within which a quad counts as lined up with the screen edges.
constexpr float kAlignedTolerance = 0.01f;

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool near(float a, float b) {
    return std::fabs(a - b) <= kAlignedTolerance;
}

// The part of `texture` a quad's corner coordinates show, in pixels and never mirrored.
Rect sourcePixels(const Texture& texture, const std::array<Vector2, 4>& uvs) {
    const Vector2 size(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    return Rect::MinMaxRect(std::min(uvs[0].x, uvs[1].x) * size.x, std::min(uvs[0].y, uvs[3].y) * size.y,
                            std::max(uvs[0].x, uvs[1].x) * size.x, std::max(uvs[0].y, uvs[3].y) * size.y);
}

} // namespace

Vector2 WorldDrawContext::toScreen(Vector3 world) const {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

std::shared_ptr<Texture> WorldDrawContext::gpu(const Texture2D* texture) const {
    return texture != nullptr ? texture->gpuTexture(target) : nullptr;
}

void WorldDrawContext::drawTriangles(const Texture* texture, bool repeat,
                                     std::span<const RenderVertex> vertices, std::span<const int> indices) {
    if (texture == nullptr || uvsInRange(vertices)) {
        target.drawGeometry(texture, vertices, indices);
        return;
    }
    // A rectangle of a repeating texture (a tiled ground) is copied tile by tile; other
    // triangles are clipped at every repeat, in runs that keep the order they overlap in.
    tiledVertices.clear();
    tiledIndices.clear();
    for (std::size_t t = 0; t + 3 <= indices.size();) {
        std::optional<RectQuad> quad;
        if (repeat && t + 6 <= indices.size()) {
            quad = rectQuadOf(vertices, indices.subspan(t).first<6>());
        }
        if (quad && tileRect(*quad, tiles)) {
            target.drawGeometry(texture, tiledVertices, tiledIndices);
            tiledVertices.clear();
            tiledIndices.clear();
            for (const RectQuad& tile : tiles) {
                target.drawQuad(texture, tile);
            }
            t += 6;
            continue;
        }
        appendTiled(vertices, indices.subspan(t, 3), repeat, tiledVertices, tiledIndices);
        t += 3;
    }
    target.drawGeometry(texture, tiledVertices, tiledIndices);
}

bool WorldDrawContext::drawTurned(const Texture& texture, const std::array<Vector2, 4>& screen,
                                  const std::array<Vector2, 4>& uvs, Color color) {
    // A rectangle turned on the screen (a shot along its path): corners at right angles, in the
    // screen's own winding, so it is turned and not mirrored.
    const Vector2 across = screen[1] - screen[0];
    const Vector2 down = screen[3] - screen[0];
    const Vector2 opposite = screen[1] + down;
    const float w = across.magnitude();
    const float h = down.magnitude();
    const float skew = std::fabs(Vector2::Dot(across, down));
    const float winding = cross(across, down);
    if (w < 1 || h < 1 || skew > 1e-3f * w * h || winding <= 0 ||
        (opposite - screen[2]).magnitude() > 0.01f || !std::isfinite(winding)) {
        return false;
    }
    const Rect src = sourcePixels(texture, uvs);
    const float degrees = std::atan2(across.y, across.x) * Mathf::kRad2Deg;
    const Vector2 centre = (screen[0] + screen[2]) * 0.5f;
    target.drawTextureTurned(texture, centre, Vector2(w, h), src, degrees, color, uvs[1].x < uvs[0].x,
                             uvs[3].y < uvs[0].y);
    return true;
}

void WorldDrawContext::drawQuad(const Texture* texture, const std::array<Vector3, 4>& corners,
                                const std::array<Vector2, 4>& uvs, Color color, bool steadyColor) {
    std::array<Vector2, 4> screen;
    std::transform(corners.begin(), corners.end(), screen.begin(), [&](Vector3 c) { return toScreen(c); });
    // A picture lined up with the screen, as most sprites and labels are, is copied as a
    // rectangle: faster, and mirrored pictures come out right (the software renderer's own
    // rectangle shortcut garbles them).
    const bool aligned = near(screen[0].y, screen[1].y) && near(screen[3].y, screen[2].y) &&
                         near(screen[0].x, screen[3].x) && near(screen[1].x, screen[2].x);
    if (texture != nullptr && aligned) {
        const Rect dst =
            Rect::MinMaxRect(std::min(screen[0].x, screen[1].x), std::min(screen[0].y, screen[3].y),
                             std::max(screen[0].x, screen[1].x), std::max(screen[0].y, screen[3].y));
        const Rect src = sourcePixels(*texture, uvs);
        const bool flipX = (screen[1].x < screen[0].x) != (uvs[1].x < uvs[0].x);
        const bool flipY = (screen[3].y < screen[0].y) != (uvs[3].y < uvs[0].y);
        target.drawTextureFlipped(*texture, dst, src, color, flipX, flipY, steadyColor);
        return;
    }
    if (texture != nullptr) {
        // A mirrored quad is the same quad unmirrored with its picture mirrored.
        const bool mirrored = cross(screen[1] - screen[0], screen[3] - screen[0]) < 0;
        const std::array<Vector2, 4> turned =
            mirrored ? std::array<Vector2, 4>{screen[1], screen[0], screen[3], screen[2]} : screen;
        const std::array<Vector2, 4> pictured =
            mirrored ? std::array<Vector2, 4>{uvs[1], uvs[0], uvs[3], uvs[2]} : uvs;
        if (drawTurned(*texture, turned, pictured, color)) {
            return;
        }
    }
    const Color32 tint(color);
    std::array<RenderVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = {screen[i], tint, uvs[i]};
    }
    target.drawGeometry(texture, quad, kQuadIndices);
}

} // namespace engine
