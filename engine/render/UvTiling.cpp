#include "engine/render/UvTiling.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A triangle cut by four lines has at most seven corners.
using Polygon = std::vector<RenderVertex>;

// A triangle spanning more repeats than this is clamped instead: it would cost more than it shows.
constexpr int kMaxRepeats = 64;

// Cutting a rectangle costs one copy per repeat, far less than clipping triangles.
constexpr int kMaxRectRepeats = 4096;

// The cuts of one axis: screen positions from `lo` to `hi` where the texture coordinate, running
// from `uvLo` to `uvHi` (either way), crosses a whole number; with the repeat each piece starts in.
struct Cut {
    float screen;
    float uv;
};

void cutAxis(float lo, float hi, float uvLo, float uvHi, std::vector<Cut>& cuts) {
    cuts.clear();
    cuts.push_back({lo, uvLo});
    const float step = uvHi >= uvLo ? 1.0f : -1.0f;
    // Whole numbers strictly between the two ends, in the direction the coordinate runs.
    for (float k = step > 0 ? std::floor(uvLo) + 1 : std::ceil(uvLo) - 1; (k - uvHi) * step < 0; k += step) {
        const float at = lo + (hi - lo) * (k - uvLo) / (uvHi - uvLo);
        cuts.push_back({std::round(at), k});
    }
    cuts.push_back({hi, uvHi});
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

RenderVertex lerp(const RenderVertex& a, const RenderVertex& b, float t) {
    return {Vector2::LerpUnclamped(a.position, b.position, t),
            Color32(lerpByte(a.color.r, b.color.r, t), lerpByte(a.color.g, b.color.g, t),
                    lerpByte(a.color.b, b.color.b, t), lerpByte(a.color.a, b.color.a, t)),
            Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

float coordinate(const RenderVertex& v, int axis) {
    return axis == 0 ? v.uv.x : v.uv.y;
}

// Keeps the part of `polygon` where sign * (uv[axis] - bound) >= 0 (Sutherland-Hodgman).
void clip(Polygon& polygon, int axis, float bound, float sign, Polygon& scratch) {
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const RenderVertex& a = polygon[i];
        const RenderVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = sign * (coordinate(a, axis) - bound);
        const float db = sign * (coordinate(b, axis) - bound);
        if (da >= 0) {
            scratch.push_back(a);
        }
        if ((da >= 0) != (db >= 0)) {
            scratch.push_back(lerp(a, b, da / (da - db)));
        }
    }
    polygon.swap(scratch);
}

void appendFan(const Polygon& polygon, Vector2 shift, std::vector<RenderVertex>& outVertices,
               std::vector<int>& outIndices) {
    if (polygon.size() < 3) {
        return;
    }
    const int base = static_cast<int>(outVertices.size());
    for (RenderVertex v : polygon) {
        // Rounding at a cut can leave a hair outside 0..1, which the renderer would refuse.
        v.uv = Vector2(Mathf::Clamp01(v.uv.x - shift.x), Mathf::Clamp01(v.uv.y - shift.y));
        outVertices.push_back(v);
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
    }
}

} // namespace

bool uvsInRange(std::span<const RenderVertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [](const RenderVertex& v) {
        return v.uv.x >= 0 && v.uv.x <= 1 && v.uv.y >= 0 && v.uv.y <= 1;
    });
}

void appendTiled(std::span<const RenderVertex> vertices, std::span<const int> indices, bool repeat,
                 std::vector<RenderVertex>& outVertices, std::vector<int>& outIndices) {
    Polygon polygon;
    Polygon scratch;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::array<RenderVertex, 3> corners = {vertices[indices[t]], vertices[indices[t + 1]],
                                                     vertices[indices[t + 2]]};
        Vector2 low = corners[0].uv;
        Vector2 high = corners[0].uv;
        for (const RenderVertex& v : corners) {
            low = Vector2::Min(low, v.uv);
            high = Vector2::Max(high, v.uv);
        }
        const int u0 = static_cast<int>(std::floor(low.x));
        const int u1 = std::max(u0, static_cast<int>(std::ceil(high.x)) - 1);
        const int v0 = static_cast<int>(std::floor(low.y));
        const int v1 = std::max(v0, static_cast<int>(std::ceil(high.y)) - 1);
        if (!repeat || (u1 - u0 + 1) * (v1 - v0 + 1) > kMaxRepeats) {
            appendFan(Polygon(corners.begin(), corners.end()), Vector2::zero(), outVertices, outIndices);
            continue;
        }
        for (int u = u0; u <= u1; ++u) {
            for (int v = v0; v <= v1; ++v) {
                polygon.assign(corners.begin(), corners.end());
                clip(polygon, 0, static_cast<float>(u), 1.0f, scratch);
                clip(polygon, 0, static_cast<float>(u + 1), -1.0f, scratch);
                clip(polygon, 1, static_cast<float>(v), 1.0f, scratch);
                clip(polygon, 1, static_cast<float>(v + 1), -1.0f, scratch);
                appendFan(polygon, Vector2(static_cast<float>(u), static_cast<float>(v)), outVertices,
                          outIndices);
            }
        }
    }
}

bool tileRect(const RectQuad& quad, std::vector<RectQuad>& out) {
    out.clear();
    const float spanU = std::fabs(quad.uvAtMax.x - quad.uvAtMin.x) + 1;
    const float spanV = std::fabs(quad.uvAtMax.y - quad.uvAtMin.y) + 1;
    if (!(spanU * spanV <= static_cast<float>(kMaxRectRepeats))) {
        return false;
    }
    std::vector<Cut> columns;
    std::vector<Cut> rows;
    cutAxis(quad.screen.xMin(), quad.screen.xMax(), quad.uvAtMin.x, quad.uvAtMax.x, columns);
    cutAxis(quad.screen.yMin(), quad.screen.yMax(), quad.uvAtMin.y, quad.uvAtMax.y, rows);
    for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            if (columns[c + 1].screen <= columns[c].screen || rows[r + 1].screen <= rows[r].screen) {
                continue;
            }
            // The repeat this piece lies in, taken at its middle so a piece ending on a whole
            // number stays in its own repeat.
            const Vector2 base(std::floor((columns[c].uv + columns[c + 1].uv) * 0.5f),
                               std::floor((rows[r].uv + rows[r + 1].uv) * 0.5f));
            out.push_back({Rect::MinMaxRect(columns[c].screen, rows[r].screen, columns[c + 1].screen,
                                            rows[r + 1].screen),
                           Vector2(columns[c].uv, rows[r].uv) - base,
                           Vector2(columns[c + 1].uv, rows[r + 1].uv) - base, quad.color});
        }
    }
    return true;
}

} // namespace engine
