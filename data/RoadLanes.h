#pragma once

#include <vector>

namespace data {

struct LanePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// The lanes the map editor stores with a road: the road's control nodes smoothed into a
// Catmull-Rom curve, with lane 1 on the curve and lanes 0 and 2 a quarter of the road width to
// its left and right, mitred at the joints. Single precision throughout, as the road mesh.
class RoadLanes final {
public:
    static constexpr int kSmooth = 3;
    static constexpr float kWidth = 1.2f;

    // Empty when there are fewer than two nodes.
    static std::vector<std::vector<LanePoint>> calculateWayPoint(const std::vector<LanePoint>& nodes, int num,
                                                                 int smooth = kSmooth, float width = kWidth);

    // The open curve: (n - 1) * smooth + 1 points through every node.
    static std::vector<LanePoint> calculateCurve(const std::vector<LanePoint>& points, int smooth);
    // Two points per curve point, the side towards the left normal first.
    static std::vector<LanePoint> getVertices(const std::vector<LanePoint>& points, float expands);
};

} // namespace data
