#include "engine/render/RectQuad.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Screen pixels and texture coordinates within which two values count as the same.
constexpr float kPixelTolerance = 0.01f;
constexpr float kUvTolerance = 1e-5f;

bool near(float a, float b, float tolerance) {
    return std::fabs(a - b) <= tolerance;
}

} // namespace

Rect RectQuad::sourcePixels(Vector2 size) const {
    return Rect::MinMaxRect(std::min(uvAtMin.x, uvAtMax.x) * size.x, std::min(uvAtMin.y, uvAtMax.y) * size.y,
                            std::max(uvAtMin.x, uvAtMax.x) * size.x, std::max(uvAtMin.y, uvAtMax.y) * size.y);
}

std::optional<RectQuad> rectQuadOf(std::span<const RenderVertex> vertices, std::span<const int, 6> indices) {
    // The two triangles share a diagonal: two corners in both, one more in each.
    std::array<int, 4> corners{};
    int count = 0;
    for (int index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            return std::nullopt;
        }
        if (std::find(corners.begin(), corners.begin() + count, index) == corners.begin() + count) {
            if (count == 4) {
                return std::nullopt;
            }
            corners[static_cast<std::size_t>(count++)] = index;
        }
    }
    if (count != 4) {
        return std::nullopt;
    }
    const RenderVertex& first = vertices[static_cast<std::size_t>(corners[0])];
    Vector2 lo = first.position;
    Vector2 hi = first.position;
    for (int index : corners) {
        const RenderVertex& v = vertices[static_cast<std::size_t>(index)];
        if (v.color != first.color) {
            return std::nullopt;
        }
        lo = Vector2::Min(lo, v.position);
        hi = Vector2::Max(hi, v.position);
    }
    if (hi.x - lo.x <= kPixelTolerance || hi.y - lo.y <= kPixelTolerance) {
        return std::nullopt;
    }
    // Each vertex on its own corner of the box; corner bit 1 is the maximum x, bit 2 the maximum y.
    std::array<int, 4> at = {-1, -1, -1, -1};
    for (int index : corners) {
        const RenderVertex& v = vertices[static_cast<std::size_t>(index)];
        const bool maxX = near(v.position.x, hi.x, kPixelTolerance);
        const bool maxY = near(v.position.y, hi.y, kPixelTolerance);
        if ((!maxX && !near(v.position.x, lo.x, kPixelTolerance)) ||
            (!maxY && !near(v.position.y, lo.y, kPixelTolerance))) {
            return std::nullopt;
        }
        const std::size_t corner = (maxX ? 1u : 0u) | (maxY ? 2u : 0u);
        if (at[corner] >= 0) {
            return std::nullopt;
        }
        at[corner] = index;
    }
    // The shared pair must be a diagonal, or the triangles overlap and leave half the box empty.
    const auto shared = [&](int index) {
        return std::count(indices.begin(), indices.begin() + 3, index) > 0 &&
               std::count(indices.begin() + 3, indices.end(), index) > 0;
    };
    if (!(shared(at[0]) && shared(at[3])) && !(shared(at[1]) && shared(at[2]))) {
        return std::nullopt;
    }
    // Texture coordinates along the edges: u follows x only and v follows y only.
    const auto uvAt = [&](std::size_t corner) {
        return vertices[static_cast<std::size_t>(at[corner])].uv;
    };
    const Vector2 uv0 = uvAt(0);
    const Vector2 uv3 = uvAt(3);
    if (!near(uvAt(1).x, uv3.x, kUvTolerance) || !near(uvAt(1).y, uv0.y, kUvTolerance) ||
        !near(uvAt(2).x, uv0.x, kUvTolerance) || !near(uvAt(2).y, uv3.y, kUvTolerance)) {
        return std::nullopt;
    }
    return RectQuad{Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y), uv0, uv3, first.color};
}

} // namespace engine
