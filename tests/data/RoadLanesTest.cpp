/*
 * Checks the geometry of roads on small node lists whose results can be worked out by hand. A
 * curve is sampled in equal numbers of steps between nodes, and lanes are offset to both sides of
 * that centre line. The awkward inputs are covered too: straight joints, hairpins, closed curves
 * and roads with too few nodes.
 */
#include "data/RoadLanes.h"

#include <gtest/gtest.h>

#include <vector>

namespace data {
namespace {

void expectNear(engine::Vector2 actual, engine::Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(RoadLanesTest, TwoNodesGiveFourCurvePointsEasedAlongTheRoad) {
    const auto curve = RoadLanes::calculateCurve({{0, 0}, {27, 0}}, 3);
    ASSERT_EQ(curve.size(), 4u);
    // These match a Catmull-Rom spline with both end nodes repeated: at t = 1/3, (27t + 81t² -
    // 54t³) / 2 = (9 + 9 - 2) / 2 = 8.
    const float expected[] = {0, 8, 19, 27};
    for (std::size_t i = 0; i < curve.size(); ++i) {
        expectNear(curve[i], {expected[i], 0});
    }
}

TEST(RoadLanesTest, LanesRunAQuarterOfTheWidthBesideTheCentre) {
    const auto lanes = RoadLanes::calculateWayPoint({{0, 0}, {4, 0}, {8, 0}}, 3);
    ASSERT_EQ(lanes.size(), 3u);
    // Two spans of three steps plus the last point; the nodes are at 0, 3 and 6.
    ASSERT_EQ(lanes[1].size(), 7u);
    for (std::size_t i = 0; i < lanes[1].size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(lanes[0][i], {lanes[1][i].x, 0.3f});
        expectNear(lanes[2][i], {lanes[1][i].x, -0.3f});
    }
    // Through a bend the centre lane still passes every node.
    const auto bend = RoadLanes::calculateWayPoint({{0, 0}, {4, 0}, {4, 4}}, 3);
    expectNear(bend[1][3], {4, 0});
    expectNear(bend[1][6], {4, 4});
}

TEST(RoadLanesTest, CollinearJointsTakeTheOffsetStartAndShortRoadsHaveNoLanes) {
    const auto outline = RoadLanes::getVertices({{0, 0}, {1, 0}, {2, 0}}, 0.5f);
    ASSERT_EQ(outline.size(), 6u);
    // Two vertices per node, so 2 and 3 belong to the middle one. Its two edges lie on one line
    // and have no single crossing point to compute.
    expectNear(outline[2], {1, 0.5f});
    expectNear(outline[3], {1, -0.5f});
    EXPECT_TRUE(RoadLanes::calculateWayPoint({{1, 1}}, 3).empty());
}

TEST(RoadLanesTest, AClosedCurveWrapsRoundToItsFirstPoint) {
    const auto curve = RoadLanes::calculateCurve({{0, 0}, {6, 0}, {3, 6}}, 2, true);
    // Three spans, counting the one back to the start, of two steps each, plus the repeated first
    // point.
    ASSERT_EQ(curve.size(), 7u);
    expectNear(curve[2], {6, 0});
    expectNear(curve[4], {3, 6});
    expectNear(curve[6], {0, 0});
    EXPECT_TRUE(RoadLanes::calculateCurve({}, 3, true).empty());
}

TEST(RoadLanesTest, LanesOfAHairpinStayBesideTheCentre) {
    // Doubling back at every node: without a mitre limit the joints reach far out.
    const auto lanes = RoadLanes::calculateWayPoint({{0, 0}, {10, 0}, {0, 0.4f}, {10, 0.8f}}, 3, 1);
    ASSERT_EQ(lanes.size(), 3u);
    for (std::size_t i = 0; i < lanes[1].size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(engine::Vector2::Distance(lanes[0][i], lanes[1][i]), RoadLanes::kMitreLimit * 0.3f);
        EXPECT_LE(engine::Vector2::Distance(lanes[2][i], lanes[1][i]), RoadLanes::kMitreLimit * 0.3f);
    }
}

} // namespace
} // namespace data
