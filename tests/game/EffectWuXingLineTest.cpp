/*
 * Checks a line drawn through a list of points, whole at once with speed 0 or growing along the
 * points with a positive speed. It does not end by itself: it runs until it is removed or the
 * level is disposed of, and then returns to the pool with its points cleared. The tests compare
 * the renderer's positions after a number of steps.
 */
#include "battle/effects/EffectWuXingLine.h"

#include "engine/render/LineRenderer.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace battle {
namespace {

using engine::Vector3;

// The five-element transport's firing of a link: placed at its first point, speed 0.
class EffectWuXingLineTest : public BeamFixture {
protected:
    std::shared_ptr<EffectWuXingLine> link(std::vector<Vector3> points, float speed = 0) {
        // front() is undefined on an empty vector, hence the fallback to the origin. The first
        // point is also read here before the next line moves the vector away.
        auto line = take<EffectWuXingLine>(kLink, points.empty() ? Vector3{} : points.front());
        line->posArr = std::move(points);
        line->speed = speed;
        return launch(line);
    }
    const std::vector<Vector3> kPoints{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
};

TEST_F(EffectWuXingLineTest, ALinkIsDrawnWholeAndLastsUntilItsCreatorRemovesIt) {
    auto line = link(kPoints);
    EXPECT_EQ(line->lr->positions, kPoints);
    step(1800);
    EXPECT_TRUE(effects().contains(line));
    EXPECT_EQ(line->lr->positions, kPoints);
    effects().removeEffect(line);
    EXPECT_TRUE(released(kLink));
    EXPECT_TRUE(line->lr->positions.empty());
}

TEST_F(EffectWuXingLineTest, ALinkOfFewerThanTwoPointsShowsNothingNewAndStillRuns) {
    // Zero points and one point are both too few for a segment, yet the effect stays running until
    // removed.
    for (const auto& points : {std::vector<Vector3>{}, std::vector<Vector3>{{1, 0, 1}}}) {
        SCOPED_TRACE(points.size());
        auto line = link(points);
        EXPECT_TRUE(line->lr->positions.empty());
        step(30);
        EXPECT_TRUE(effects().contains(line));
        effects().removeEffect(line);
    }
}

TEST_F(EffectWuXingLineTest, ALinkWithASpeedIsDrawnOutAlongItsPoints) {
    auto line = link(kPoints, 1.0f);
    // A growing line starts as two equal points, its start and its moving tip.
    EXPECT_EQ(line->lr->positions, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}}));
    step();
    EXPECT_EQ(line->lr->positions, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
    step(2);
    // Three steps make 3 units: 2 use up the first leg, so its corner becomes a fixed point, and 1
    // goes into the second leg.
    EXPECT_EQ(line->lr->positions, (std::vector<Vector3>{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}}));
    // Eight steps in all against a length of 4, so the tip must stop at the last point.
    step(5);
    EXPECT_EQ(line->lr->positions, kPoints) << "whole, and no farther";
    EXPECT_TRUE(effects().contains(line));
}

TEST_F(EffectWuXingLineTest, TheLevelsTeardownGivesLinksBackToThePool) {
    link(kPoints);
    link({{0, 0, 0}, {0, 0, 3}});
    level->Dispose();
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_EQ(library::EffectPool::pooledCount(kLink), 2u);
    auto reused = link({{5, 0, 5}, {6, 0, 5}});
    EXPECT_EQ(reused->lr->positions, (std::vector<Vector3>{{5, 0, 5}, {6, 0, 5}})) << "nothing of a last use";
}

} // namespace
} // namespace battle
