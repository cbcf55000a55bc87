/*
 * Turns a world-space polyline into a band of triangles in screen space. The draw projects the
 * points, drops those that land on their predecessor, measures the whole length, then lays two
 * vertices at each remaining point and joins neighbouring pairs with two triangles. Vertices 2i
 * and 2i + 1 belong to point i, and the index arithmetic relies on that layout.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Texture.h"
#include "engine/render/WorldDrawContext.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sharp joint's mitre is cut at this many half widths, so it cannot spike across the screen.
constexpr float kMitreLimit = 3.0f;

// Unit normal of a screen segment; for one running right it is (0, 1), which points down the
// screen.
Vector2 leftNormal(Vector2 from, Vector2 to) {
    return Vector2::Perpendicular(to - from).normalized();
}

} // namespace

Vector3 LineRenderer::sortingPoint() const {
    // Without points the average below would divide by zero.
    if (positions.empty()) {
        return transform().position();
    }
    Vector3 sum;
    for (Vector3 p : positions) {
        sum += p;
    }
    return sum / static_cast<float>(positions.size());
}

float LineRenderer::boundingRadius() const {
    const Vector3 centre = sortingPoint();
    float farthest = 0;
    for (Vector3 p : positions) {
        farthest = std::max(farthest, (p - centre).magnitude());
    }
    return farthest + std::fabs(width) * 0.5f;
}

void LineRenderer::draw(WorldDrawContext& context) {
    std::vector<Vector2> screen;
    screen.reserve(positions.size());
    for (Vector3 p : positions) {
        const Vector2 s = context.toScreen(p);
        // Repeated points have no direction to join.
        if (screen.empty() || (s - screen.back()).sqrMagnitude() > 1e-6f) {
            screen.push_back(s);
        }
    }
    const bool closed = loop && screen.size() > 2;
    if (closed && (screen.front() - screen.back()).sqrMagnitude() <= 1e-6f) {
        screen.pop_back();
    }
    const std::size_t n = screen.size();
    if (n < 2) {
        return;
    }
    const float half = width * 0.5f * context.view().pixelsPerUnit();
    const Color32 tint(color);
    vertices.clear();
    indices.clear();
    // The sprite's region in texture coordinates; u runs with the length drawn so far.
    const Texture2D* image = sprite ? sprite->texture().get() : nullptr;
    Rect region;
    if (image != nullptr && image->width() > 0 && image->height() > 0) {
        const Rect r = sprite->rect();
        const float w = static_cast<float>(image->width());
        const float h = static_cast<float>(image->height());
        region = Rect::MinMaxRect(r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h);
    } else {
        // An image without a size cannot scale the region, so the band is drawn as if it had no
        // sprite.
        image = nullptr;
    }
    float total = 0;
    // A closed band also counts the side back to the start: with n = 4, i = 4 measures from point
    // 3 to point 0.
    for (std::size_t i = 1; i < (closed ? n + 1 : n); ++i) {
        total += (screen[i % n] - screen[i - 1]).magnitude();
    }
    float along = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0) {
            along += (screen[i] - screen[i - 1]).magnitude();
        }
        const float u = region.xMin() + region.width * (total > 0 ? along / total : 0.0f);
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Vector2 before = hasPrev ? leftNormal(screen[(i + n - 1) % n], screen[i]) : Vector2::zero();
        const Vector2 after = hasNext ? leftNormal(screen[i], screen[(i + 1) % n]) : Vector2::zero();
        Vector2 offset = (hasPrev ? before : after) * half;
        if (hasPrev && hasNext) {
            // The mitre bisects the two normals, and dividing by its cosine to either one keeps
            // both edges half a width from the centre line. A right-angle turn has cosine 0.707,
            // so the corner sits 1.41 half widths out; the limit takes over below a cosine of 1/3.
            // When the line doubles back the normals cancel, and the next segment's normal is used
            // alone.
            const Vector2 mitre = (before + after).normalized();
            const float cosine = Vector2::Dot(mitre, after);
            const float length = cosine > 1e-3f ? std::min(half / cosine, half * kMitreLimit) : half;
            offset = mitre.sqrMagnitude() > 0 ? mitre * length : after * half;
        }
        // Screen y runs down, so +offset is the band's right side.
        vertices.push_back({screen[i] + offset, tint, {u, region.yMax()}});
        vertices.push_back({screen[i] - offset, tint, {u, region.yMin()}});
    }
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        // Segment 0 gives 0, 1, 3 and 0, 3, 2. The modulo leads a closed band's last segment back
        // to vertices 0 and 1.
        const int a = static_cast<int>(2 * s);
        const int b = static_cast<int>(2 * ((s + 1) % n));
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    if (closed && image != nullptr) {
        // The closing side ends at the sprite's right edge, not back at its left.
        vertices.push_back({vertices[0].position, tint, {region.xMax(), region.yMax()}});
        vertices.push_back({vertices[1].position, tint, {region.xMax(), region.yMin()}});
        // A vertex holds a single u, so the start's vertices cannot serve both ends of the image.
        // Copies of them at 2n and 2n + 1 replace the last segment's six indices: for n = 3, 4, 5,
        // 1, 4, 1, 0 becomes 4, 5, 7, 4, 7, 6.
        const int a = static_cast<int>(2 * (n - 1));
        const int b = static_cast<int>(2 * n);
        indices.resize(indices.size() - 6);
        indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    const auto texture = context.gpu(image);
    context.drawTriangles(texture.get(), false, vertices, indices);
}

} // namespace engine
