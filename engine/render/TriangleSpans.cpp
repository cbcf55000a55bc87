#include "engine/render/TriangleSpans.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Where the edge from `top` to `bottom` (top.y < bottom.y) crosses the row centre `y`. Always
// computed from the upper end, so two triangles sharing the edge find the same x.
float edgeX(Vector2 top, Vector2 bottom, float y) {
    return top.x + (y - top.y) * (bottom.x - top.x) / (bottom.y - top.y);
}

// The first whole pixel whose centre is at or after `edge`.
int firstCentreFrom(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

} // namespace

void appendTriangleSpans(Vector2 a, Vector2 b, Vector2 c, int width, int height,
                         std::vector<PixelSpan>& out) {
    std::array<Vector2, 3> v = {a, b, c};
    std::sort(v.begin(), v.end(),
              [](Vector2 p, Vector2 q) { return p.y < q.y || (p.y == q.y && p.x < q.x); });
    const float area = (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[2].x - v[0].x) * (v[1].y - v[0].y);
    if (!std::isfinite(area) || area == 0.0f) {
        return;
    }
    const int firstRow = std::max(firstCentreFrom(v[0].y), 0);
    const int endRow = std::min(firstCentreFrom(v[2].y), height);
    const std::size_t start = out.size();
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        const float along = edgeX(v[0], v[2], y);
        const float across = y < v[1].y ? edgeX(v[0], v[1], y) : edgeX(v[1], v[2], y);
        const int x0 = std::max(firstCentreFrom(std::min(along, across)), 0);
        const int x1 = std::min(firstCentreFrom(std::max(along, across)), width);
        if (x1 <= x0) {
            continue;
        }
        if (out.size() > start) {
            PixelSpan& last = out.back();
            if (last.x == x0 && last.w == x1 - x0 && last.y + last.h == row) {
                ++last.h;
                continue;
            }
        }
        out.push_back({x0, row, x1 - x0, 1});
    }
}

} // namespace engine
