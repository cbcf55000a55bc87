#include "engine/render/TriangleSpans.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// An edge from `top` to `bottom` (top.y <= bottom.y). Always taken from its upper end, so two
// shapes sharing the edge find the same x on every row.
struct Edge {
    Vector2 top;
    float bottomY;
    float slope; // x per row

    Edge(Vector2 a, Vector2 b)
        : top(a.y < b.y || (a.y == b.y && a.x < b.x) ? a : b), bottomY(std::max(a.y, b.y)), slope(0.0f) {
        const Vector2 bottom = top == a ? b : a;
        if (bottom.y > top.y) {
            slope = (bottom.x - top.x) / (bottom.y - top.y);
        }
    }
    // Whether the row centre `y` crosses it: its top included, its bottom not.
    bool crosses(float y) const { return top.y <= y && y < bottomY; }
    float xAt(float y) const { return top.x + (y - top.y) * slope; }
};

// The first whole pixel whose centre is at or after `edge`.
int firstCentreFrom(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

float cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (b.x - o.x) * (a.y - o.y);
}

// A convex polygon of three or four corners, in order either way round.
void appendConvex(const Vector2* corners, std::size_t count, int width, int height,
                  std::vector<PixelSpan>& out) {
    float top = corners[0].y;
    float bottom = corners[0].y;
    std::array<Edge, 4> edges{Edge({}, {}), Edge({}, {}), Edge({}, {}), Edge({}, {})};
    for (std::size_t i = 0; i < count; ++i) {
        top = std::min(top, corners[i].y);
        bottom = std::max(bottom, corners[i].y);
        edges[i] = Edge(corners[i], corners[(i + 1) % count]);
    }
    const int firstRow = std::max(firstCentreFrom(top), 0);
    const int endRow = std::min(firstCentreFrom(bottom), height);
    const std::size_t start = out.size();
    for (int row = firstRow; row < endRow; ++row) {
        const float y = static_cast<float>(row) + 0.5f;
        float left = INFINITY;
        float right = -INFINITY;
        for (std::size_t i = 0; i < count; ++i) {
            if (edges[i].crosses(y)) {
                const float x = edges[i].xAt(y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        const int x0 = std::max(firstCentreFrom(left), 0);
        const int x1 = std::min(firstCentreFrom(right), width);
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

bool usable(float area) {
    return std::isfinite(area) && area != 0.0f;
}

} // namespace

void appendTriangleSpans(Vector2 a, Vector2 b, Vector2 c, int width, int height,
                         std::vector<PixelSpan>& out) {
    if (!usable(cross(a, b, c))) {
        return;
    }
    const std::array<Vector2, 3> corners = {a, b, c};
    appendConvex(corners.data(), corners.size(), width, height, out);
}

bool appendQuadSpans(Vector2 apex, Vector2 p, Vector2 opposite, Vector2 q, int width, int height,
                     std::vector<PixelSpan>& out) {
    // Convex when the apexes lie on opposite sides of the diagonal p-q and p, q on opposite
    // sides of apex-opposite: the two diagonals cross.
    const float apexSide = cross(p, q, apex);
    const float oppositeSide = cross(p, q, opposite);
    const float pSide = cross(apex, opposite, p);
    const float qSide = cross(apex, opposite, q);
    if (!usable(apexSide) || !usable(oppositeSide) || !usable(pSide) || !usable(qSide) ||
        (apexSide > 0) == (oppositeSide > 0) || (pSide > 0) == (qSide > 0)) {
        return false;
    }
    const std::array<Vector2, 4> corners = {apex, p, opposite, q};
    appendConvex(corners.data(), corners.size(), width, height, out);
    return true;
}

} // namespace engine
