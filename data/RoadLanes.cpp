/*
 * Road nodes become a smooth curve, the curve becomes segments, and the segments are shifted to
 * both sides and rejoined into an outline from which the lanes are picked. The steps depend on
 * matching counts: each curve point yields one left and one right point, stored in turn, and lanes
 * reads them back by index. All functions are static and keep no state.
 */
#include "data/RoadLanes.h"

#include <algorithm>
#include <cmath>

namespace data {
namespace {

using engine::Vector2;

// One side of the outline: the segments moved by `offset` times their left normal, one point
// per curve point.
std::vector<Vector2> side(const std::vector<CurveSegment2D>& segments, float offset) {
    // Needs at least one segment, since front() and back() are read; getVertices returns early for
    // fewer than two points. For m segments it gives m + 1 points: the first start, m - 1 joints
    // and the last end.
    std::vector<CurveSegment2D> moved;
    moved.reserve(segments.size());
    for (const auto& s : segments) {
        const Vector2 d = s.SegmentVector();
        const float len = d.magnitude();
        // A segment along (2, 0) has the normal (0, 1), so a positive offset moves it to the left.
        // A segment of almost no length gets a zero normal, which avoids dividing by zero and
        // leaves its points unmoved.
        const Vector2 normal = len > 1e-5f ? Vector2{-d.y / len, d.x / len} : Vector2{};
        moved.push_back({s.point1 + normal * offset, s.point2 + normal * offset});
    }
    // The right side passes a negative offset, hence fabs. An offset of 0.3 allows mitres up to
    // 1.2 from the joint, which is exceeded once the road turns by more than about 151 degrees.
    const float mitreLimit = RoadLanes::kMitreLimit * std::fabs(offset);
    std::vector<Vector2> points{moved.front().point1};
    for (std::size_t i = 1; i < moved.size(); ++i) {
        Vector2 joint;
        if (!RoadLanes::tryCalculateLinesIntersection(moved[i - 1], moved[i], joint,
                                                      RoadLanes::kAngleLimit)) {
            // On a straight joint both offset ends practically coincide, so the start of the next
            // segment serves as the joint.
            joint = moved[i].point1;
        } else if (Vector2::Distance(joint, segments[i].point1) > mitreLimit) {
            // The middle of the bevel between the two offset ends: on the mitre's side, never
            // further out than the offset itself.
            joint = (moved[i - 1].point2 + moved[i].point1) * 0.5f;
        }
        points.push_back(joint);
    }
    points.push_back(moved.back().point2);
    return points;
}

} // namespace

std::vector<std::vector<Vector2>> RoadLanes::calculateWayPoint(const std::vector<Vector2>& nodes, int num,
                                                               int smooth, float width) {
    if (nodes.size() < 2) {
        return {};
    }
    const std::vector<Vector2> curve = calculateCurve(nodes, smooth);
    // A quarter of the width to each side: the default 1.2 puts the outer lanes 0.3 from the
    // curve.
    return lanes(curve, getVertices(curve, width * 0.25f), num);
}

std::vector<std::vector<Vector2>> RoadLanes::lanes(const std::vector<Vector2>& curve,
                                                   const std::vector<Vector2>& outline, int num) {
    std::vector<std::vector<Vector2>> result(static_cast<std::size_t>(std::max(num, 0)));
    // An outline that does not match the curve leaves lanes 0 and 2 empty, while lane 1 is still
    // filled.
    const bool outlined = outline.size() == 2 * curve.size();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (result.size() > 0 && outlined) {
            result[0].push_back(outline[2 * i]);
        }
        if (result.size() > 1) {
            result[1].push_back(curve[i]);
        }
        if (result.size() > 2 && outlined) {
            result[2].push_back(outline[2 * i + 1]);
        }
    }
    return result;
}

std::vector<Vector2> RoadLanes::calculateCurve(const std::vector<Vector2>& points, int smooth,
                                               bool curveClose) {
    std::vector<Vector2> curve;
    const int n = static_cast<int>(points.size());
    const int spans = curveClose ? n : n - 1;
    if (spans <= 0) {
        return curve;
    }
    smooth = std::max(smooth, 1);
    curve.reserve(static_cast<std::size_t>(spans * smooth + 1));
    const auto at = [&](int i) {
        if (curveClose) {
            // Adding n before the second remainder handles negative indices: with n = 4, -1 gives
            // 3 and 5 gives 1.
            return points[static_cast<std::size_t>((i % n + n) % n)];
        }
        return points[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    const float step = 1.0f / static_cast<float>(smooth);
    for (int i = 0; i < spans; ++i) {
        // An open curve repeats its end points as the outer control points.
        const Vector2 p1 = at(i);
        const Vector2 p2 = at(i + 1);
        const Vector2 p0 = at(i - 1);
        const Vector2 p3 = at(i + 2);
        // These are the coefficients of the cubic a*t^3 + b*t^2 + c*t + p1. It gives p1 at t = 0,
        // and at t = 1 the p0 and p3 terms cancel, leaving p2, so the curve passes through the
        // nodes.
        const Vector2 c = 0.5f * (p2 - p0);
        const Vector2 b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
        const Vector2 a = 0.5f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3);
        float t = 0.0f;
        for (int k = 0; k <= smooth; ++k) {
            // Each later span starts where the one before ended.
            if (k > 0 || i == 0) {
                curve.push_back(((a * t + b) * t + c) * t + p1);
            }
            // With smooth 3, t runs through 0, 1/3, 2/3 and about 1; being a running sum, the end
            // of a span can miss its node by a rounding error.
            t += step;
        }
    }
    return curve;
}

std::vector<CurveSegment2D> RoadLanes::getSegments(const std::vector<Vector2>& points) {
    std::vector<CurveSegment2D> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        segments.push_back({points[i - 1], points[i]});
    }
    return segments;
}

std::vector<Vector2> RoadLanes::getVertices(const std::vector<Vector2>& points, float expands) {
    std::vector<Vector2> vertices;
    if (points.size() < 2) {
        return vertices;
    }
    const std::vector<CurveSegment2D> segments = getSegments(points);
    const std::vector<Vector2> left = side(segments, expands);
    const std::vector<Vector2> right = side(segments, -expands);
    vertices.reserve(2 * left.size());
    for (std::size_t i = 0; i < left.size(); ++i) {
        vertices.push_back(left[i]);
        vertices.push_back(right[i]);
    }
    return vertices;
}

bool RoadLanes::tryCalculateLinesIntersection(const CurveSegment2D& s1, const CurveSegment2D& s2,
                                              Vector2& intersection, float angleLimit) {
    intersection = {};
    const Vector2 d1 = s1.SegmentVector();
    const Vector2 d2 = s2.SegmentVector();
    // Zero for parallel lines and for a segment without length; returning here also prevents the
    // division by zero below.
    const float det = d1.y * d2.x - d1.x * d2.y;
    if (det == 0.0f) {
        return false;
    }
    const float lengths = d1.magnitude() * d2.magnitude();
    float angle = 0.0f;
    if (lengths >= 1e-15f) {
        // Rounding can push the cosine slightly past 1, where acos gives NaN, and NaN would slip
        // through both limit tests below.
        angle = std::acos(std::clamp(Vector2::Dot(d1, d2) / lengths, -1.0f, 1.0f)) * 57.29578f;
    }
    if (angle < angleLimit || 180.0f - angle < angleLimit) {
        return false;
    }
    const Vector2 a = s1.point1;
    const Vector2 b = s2.point1;
    // Solves for the infinite lines, so the point may lie outside both segments. For (0,0)-(2,0)
    // and (1,-1)-(1,1), det is -4 and the result is (1, 0).
    intersection.x = ((b.y - a.y) * d1.x * d2.x + a.x * d1.y * d2.x - b.x * d1.x * d2.y) / det;
    intersection.y = -((b.x - a.x) * d1.y * d2.y + a.y * d1.x * d2.y - b.y * d1.y * d2.x) / det;
    return true;
}

} // namespace data
