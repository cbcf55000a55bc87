#include "data/RoadLanes.h"

#include <algorithm>
#include <cmath>

namespace data {
namespace {

LanePoint operator+(LanePoint a, LanePoint b) {
    return {a.x + b.x, a.y + b.y};
}
LanePoint operator-(LanePoint a, LanePoint b) {
    return {a.x - b.x, a.y - b.y};
}
LanePoint operator*(float k, LanePoint a) {
    return {k * a.x, k * a.y};
}
LanePoint operator*(LanePoint a, float k) {
    return {a.x * k, a.y * k};
}
LanePoint operator-(LanePoint a) {
    return {-a.x, -a.y};
}
float length(LanePoint a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

struct Segment {
    LanePoint point1;
    LanePoint point2;
    LanePoint vector() const { return point2 - point1; }
};

constexpr float kAngleLimitDegrees = 0.1f;

bool tryCalculateLinesIntersection(const Segment& s1, const Segment& s2, LanePoint& p) {
    p = {};
    const LanePoint d1 = s1.vector();
    const LanePoint d2 = s2.vector();
    const float det = d1.y * d2.x - d1.x * d2.y;
    if (det == 0.0f) {
        return false;
    }
    const float lengths = length(d1) * length(d2);
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        angle = std::acos(std::clamp((d1.x * d2.x + d1.y * d2.y) / lengths, -1.0f, 1.0f)) * 57.29578f;
    }
    if (angle < kAngleLimitDegrees || 180.0f - angle < kAngleLimitDegrees) {
        return false;
    }
    const LanePoint a = s1.point1;
    const LanePoint b = s2.point1;
    p.x = ((b.y - a.y) * d1.x * d2.x + a.x * d1.y * d2.x - b.x * d1.x * d2.y) / det;
    p.y = -((b.x - a.x) * d1.y * d2.y + a.y * d1.x * d2.y - b.y * d1.y * d2.x) / det;
    return true;
}

// One side of the outline: the segments moved by `offset` times their left normal.
std::vector<LanePoint> side(const std::vector<Segment>& segments, float offset) {
    std::vector<Segment> moved;
    moved.reserve(segments.size());
    for (const auto& s : segments) {
        const LanePoint d = s.vector();
        const float len = length(d);
        const LanePoint normal = len > 1e-5f ? LanePoint{-d.y / len, d.x / len} : LanePoint{};
        moved.push_back({s.point1 + normal * offset, s.point2 + normal * offset});
    }
    std::vector<LanePoint> points{moved.front().point1};
    for (std::size_t i = 1; i < moved.size(); ++i) {
        LanePoint joint;
        points.push_back(tryCalculateLinesIntersection(moved[i - 1], moved[i], joint) ? joint
                                                                                      : moved[i].point1);
    }
    points.push_back(moved.back().point2);
    return points;
}

} // namespace

std::vector<std::vector<LanePoint>> RoadLanes::calculateWayPoint(const std::vector<LanePoint>& nodes, int num,
                                                                 int smooth, float width) {
    if (nodes.size() < 2) {
        return {};
    }
    const std::vector<LanePoint> curve = calculateCurve(nodes, smooth);
    const std::vector<LanePoint> outline = getVertices(curve, width * 0.25f);
    std::vector<std::vector<LanePoint>> lanes(static_cast<std::size_t>(std::max(num, 0)));
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (lanes.size() > 0) {
            lanes[0].push_back(outline[2 * i]);
        }
        if (lanes.size() > 1) {
            lanes[1].push_back(curve[i]);
        }
        if (lanes.size() > 2) {
            lanes[2].push_back(outline[2 * i + 1]);
        }
    }
    return lanes;
}

std::vector<LanePoint> RoadLanes::calculateCurve(const std::vector<LanePoint>& points, int smooth) {
    std::vector<LanePoint> curve;
    const int n = static_cast<int>(points.size());
    if (n < 2 || smooth < 1) {
        return curve;
    }
    const float step = 1.0f / static_cast<float>(smooth);
    for (int i = 0; i < n - 1; ++i) {
        const LanePoint p1 = points[i];
        const LanePoint p2 = points[i + 1];
        const LanePoint p0 = i == 0 ? p1 : points[i - 1];
        const LanePoint p3 = i + 2 < n ? points[i + 2] : p2;
        const LanePoint c = 0.5f * (p2 - p0);
        const LanePoint b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
        const LanePoint a = 0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
        float t = 0.0f;
        for (int k = 0; k <= smooth; ++k) {
            // Each later span starts where the one before ended.
            if (k > 0 || i == 0) {
                curve.push_back((((a * t) + b) * t + c) * t + p1);
            }
            t += step;
        }
    }
    return curve;
}

std::vector<LanePoint> RoadLanes::getVertices(const std::vector<LanePoint>& points, float expands) {
    std::vector<LanePoint> vertices;
    if (points.size() < 2) {
        return vertices;
    }
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back({points[i - 1], points[i]});
    }
    const std::vector<LanePoint> left = side(segments, expands);
    const std::vector<LanePoint> right = side(segments, -expands);
    for (std::size_t i = 0; i < left.size(); ++i) {
        vertices.push_back(left[i]);
        vertices.push_back(right[i]);
    }
    return vertices;
}

} // namespace data
