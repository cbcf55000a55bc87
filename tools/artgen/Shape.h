#pragma once

#include <functional>
#include <vector>

namespace tools {

struct Point {
    float x = 0;
    float y = 0;
};

// A region of the drawing plane as a signed distance (negative inside, in drawing units) with
// the box that holds it; the canvas turns the distance into soft, anti-aliased edges.
struct Shape {
    std::function<float(Point)> distance;
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Shape circle(Point centre, float radius);
    static Shape ellipse(Point centre, float rx, float ry);
    // Corners rounded by `radius`, which is clamped to half the shorter side.
    static Shape box(float x, float y, float w, float h, float radius = 0);
    // Any simple polygon, either winding.
    static Shape polygon(std::vector<Point> corners);
    // A stroke from a to b with round caps.
    static Shape segment(Point a, Point b, float halfWidth);
    static Shape ring(Point centre, float radius, float halfWidth);

    // The same region with its edge moved outward by `by` units (inward when negative).
    Shape grown(float by) const;
    Shape united(const Shape& other) const;
    // This region less `other`.
    Shape without(const Shape& other) const;
};

} // namespace tools
