/*
 * Builds regions as closures that map a point to a signed distance, each paired with its bounding
 * box in the order left, top, right, bottom. The primitives capture their numbers by value, and
 * grown, united and without capture copies of the distance functions they combine, so a result
 * outlives the shapes it came from. Combining nests the calls, so a longer chain costs more at
 * each sampled point.
 */
#include "tools/artgen/Shape.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

} // namespace

Shape Shape::circle(Point c, float r) {
    return {[c, r](Point p) { return length(p.x - c.x, p.y - c.y) - r; }, c.x - r, c.y - r, c.x + r, c.y + r};
}

// Both radii must be above zero, since the point is divided by them.
Shape Shape::ellipse(Point c, float rx, float ry) {
    // Scaled circle distance: exact on the axes, close enough elsewhere for a one-pixel edge.
    const float scale = std::min(rx, ry);
    return {
        [c, rx, ry, scale](Point p) { return (length((p.x - c.x) / rx, (p.y - c.y) / ry) - 1.0f) * scale; },
        c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}

// The distance is taken to an inner box shrunk by r, then r is subtracted to round the corners.
// For box(0, 0, 10, 4, 1), hx is 4 and hy is 1; the point (10, 2) gives qx = 1 and qy = -1, so 1 +
// 0 - 1 = 0, right on the edge.
Shape Shape::box(float x, float y, float w, float h, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(w, h) / 2);
    const float cx = x + w / 2;
    const float cy = y + h / 2;
    const float hx = w / 2 - r;
    const float hy = h / 2 - r;
    return {[=](Point p) {
                const float qx = std::abs(p.x - cx) - hx;
                const float qy = std::abs(p.y - cy) - hy;
                return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
            },
            x, y, x + w, y + h};
}

// Needs at least one corner, because the bounding box starts from the first. The box must be
// finished before v is moved into the closure.
Shape Shape::polygon(std::vector<Point> v) {
    Shape shape;
    shape.left = shape.right = v.front().x;
    shape.top = shape.bottom = v.front().y;
    for (const Point& c : v) {
        shape.left = std::min(shape.left, c.x);
        shape.right = std::max(shape.right, c.x);
        shape.top = std::min(shape.top, c.y);
        shape.bottom = std::max(shape.bottom, c.y);
    }
    shape.distance = [v = std::move(v)](Point p) {
        float nearest = 1e30f;
        bool inside = false;
        // j trails i and starts at the last corner, so the closing edge is included.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const float ex = v[j].x - v[i].x;
            const float ey = v[j].y - v[i].y;
            const float wx = p.x - v[i].x;
            const float wy = p.y - v[i].y;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            nearest = std::min(nearest, length(wx - ex * t, wy - ey * t));
            // Crossing count of a ray towards +x decides inside for either winding.
            if ((v[i].y > p.y) != (v[j].y > p.y) &&
                p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
                // Edges whose ends lie on the same side of p.y fail the first test, so a
                // horizontal edge never reaches the division by its zero height.
                inside = !inside;
            }
        }
        return inside ? -nearest : nearest;
    };
    return shape;
}

Shape Shape::segment(Point a, Point b, float hw) {
    return {[=](Point p) {
                const float ex = b.x - a.x;
                const float ey = b.y - a.y;
                const float wx = p.x - a.x;
                const float wy = p.y - a.y;
                const float dd = ex * ex + ey * ey;
                // When a and b coincide, t stays 0 and the stroke becomes a circle of radius hw.
                const float t = dd > 0 ? std::clamp((wx * ex + wy * ey) / dd, 0.0f, 1.0f) : 0.0f;
                return length(wx - ex * t, wy - ey * t) - hw;
            },
            std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw,
            std::max(a.y, b.y) + hw};
}

Shape Shape::ring(Point c, float r, float hw) {
    return {[=](Point p) { return std::abs(length(p.x - c.x, p.y - c.y) - r) - hw; }, c.x - r - hw,
            c.y - r - hw, c.x + r + hw, c.y + r + hw};
}

Shape Shape::grown(float by) const {
    return {[d = distance, by](Point p) { return d(p) - by; }, left - by, top - by, right + by, bottom + by};
}

Shape Shape::united(const Shape& o) const {
    return {[a = distance, b = o.distance](Point p) { return std::min(a(p), b(p)); }, std::min(left, o.left),
            std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

// Cutting can only remove area, so this shape's own box still holds the result.
Shape Shape::without(const Shape& o) const {
    return {[a = distance, b = o.distance](Point p) { return std::max(a(p), -b(p)); }, left, top, right,
            bottom};
}

} // namespace tools
