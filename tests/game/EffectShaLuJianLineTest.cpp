/*
 * Draws lines from a point to a tower and checks how long they last and what ends them. `draw`
 * takes a line from the pool, gives it the tower as `enemy` and launches it. A line with a
 * distance to cover ends when its time is up, one with none stays, and both end in the step after
 * their tower is gone.
 */
#include "battle/effects/EffectShaLuJianLine.h"

#include "engine/render/LineRenderer.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

// The sword item's creator draws one line per tower from a point above the item.
class EffectShaLuJianLineTest : public BeamFixture {
protected:
    std::shared_ptr<EffectShaLuJianLine> draw(const std::shared_ptr<GameEntity>& tower,
                                              engine::Vector3 from = {0, 0.5f, 0}) {
        auto line = take<EffectShaLuJianLine>(kItemLine, from);
        line->enemy = tower;
        return launch(line);
    }
};

TEST_F(EffectShaLuJianLineTest, ItReachesTheTowersOwnPositionAndEndsWithoutDamage) {
    // The hit point differs from the position so that the two give different lengths: the position
    // is 5 away, covered in 10 steps.
    auto tower = unitWithHitPoint<FakeTower>({5, 0.5f, 0}, {0, 2, 0});
    level->AddTower(tower);
    auto line = draw(tower);
    EXPECT_EQ(line->lifeFrameTime, 10) << "to the tower's position, not its hit point";
    // With one step left the line's far end is already on the tower, so its full length is seen
    // before it is released.
    step(9);
    EXPECT_EQ(line->lr->positions[1], tower->transform().position());
    EXPECT_EQ(effects().count(), 1u);
    step();
    EXPECT_TRUE(released(kItemLine));
    EXPECT_EQ(tower->damages, 0);
    EXPECT_DOUBLE_EQ(tower->hp(), 1000);
}

TEST_F(EffectShaLuJianLineTest, ALineOfNoFlightTimeShowsUntilItsTowerGoes) {
    auto tower = unit<FakeTower>("tower", {2, 0.5f, 0});
    level->AddTower(tower);
    // Starting at the tower's own position makes the distance 0, and a life of 0 means no time
    // limit here.
    auto line = draw(tower, tower->transform().position());
    ASSERT_EQ(line->lifeFrameTime, 0);
    step(300);
    EXPECT_TRUE(effects().contains(line)) << "no time ends it";
    tower->DestroySelf();
    step();
    EXPECT_TRUE(released(kItemLine));
}

TEST_F(EffectShaLuJianLineTest, ATowerSoldDuringTheGrowthEndsItsLine) {
    auto tower = unit<FakeTower>("tower", {5, 0.5f, 0});
    level->AddTower(tower);
    auto line = draw(tower);
    // Four of the ten steps leave the line partly grown, so its release in the next step is due to
    // the tower and not to its time.
    step(4);
    tower->DestroySelf();
    step();
    EXPECT_TRUE(released(kItemLine));
    EXPECT_FALSE(line->enemy.get());
}

} // namespace
} // namespace battle
