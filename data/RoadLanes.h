#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace data {

// A piece of a polyline between two of its points.
struct CurveSegment2D {
    engine::Vector2 point1;
    engine::Vector2 point2;
    engine::Vector2 SegmentVector() const { return point2 - point1; }
};

// The geometry of a road, shared by the road mesh and the lanes the map editor stores: the
// road's control nodes smoothed into a Catmull-Rom curve and its outline offset to either side,
// mitred at the joints. Lane 1 runs on the curve, lanes 0 and 2 a quarter of the road width to
// its left and right. Single precision throughout.
class RoadLanes final {
public:
    static constexpr int kSmooth = 3;
    static constexpr float kWidth = 1.2f;
    // Joints whose segments turn by less than this many degrees (or lie this close to a U-turn)
    // are treated as straight.
    static constexpr float kAngleLimit = 0.1f;
    // A mitre reaching further than this many offsets from its joint is cut back to the bevel,
    // so a hairpin does not throw a spike across the map.
    static constexpr float kMitreLimit = 4.0f;

    // Empty when there are fewer than two nodes.
    static std::vector<std::vector<engine::Vector2>>
    calculateWayPoint(const std::vector<engine::Vector2>& nodes, int num, int smooth = kSmooth,
                      float width = kWidth);
    // `num` lanes from a curve and its outline (two points per curve point, left first): lane 0
    // the left points, lane 1 the curve, lane 2 the right points; further lanes stay empty.
    static std::vector<std::vector<engine::Vector2>>
    lanes(const std::vector<engine::Vector2>& curve, const std::vector<engine::Vector2>& outline, int num);

    // An open curve of n points has (n - 1) * smooth + 1 points through every node; a closed
    // one wraps around to the first. A smooth below 1 is taken as 1.
    static std::vector<engine::Vector2> calculateCurve(const std::vector<engine::Vector2>& points, int smooth,
                                                       bool curveClose = false);
    // The n - 1 segments between consecutive points.
    static std::vector<CurveSegment2D> getSegments(const std::vector<engine::Vector2>& points);
    // Two points per curve point, `expands` towards the left normal first, then as far to the
    // right. Empty for fewer than two points.
    static std::vector<engine::Vector2> getVertices(const std::vector<engine::Vector2>& points,
                                                    float expands);
    // The crossing of the two segments' lines; false (with `intersection` zero) when they are
    // parallel or turn by less than `angleLimit` degrees from straight or from a U-turn.
    static bool tryCalculateLinesIntersection(const CurveSegment2D& s1, const CurveSegment2D& s2,
                                              engine::Vector2& intersection, float angleLimit);
};

} // namespace data
