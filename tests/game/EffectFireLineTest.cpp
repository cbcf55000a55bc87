/*
 * Checks a line of fire whose two points travel from the muzzle to a monster, the tip first and
 * the tail behind it. The flight time, distance divided by speed, is worked out at launch and
 * decides when the burn comes, so a test that changes the enemy or the speed does it between
 * fire() and launch(). A line that is done or has lost its target is released, without its
 * references and points.
 */
#include "battle/effects/EffectFireLine.h"

#include "engine/render/LineRenderer.h"
#include "tests/game/BeamFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectFireLineTest : public BeamFixture {
protected:
    void SetUp() override {
        BeamFixture::SetUp();
        flames = unit<FakeTower>("flames");
        target = monster({5, 0.5f, 0});
    }
    std::shared_ptr<EffectFireLine> fire(engine::Vector3 from = {0, 0.5f, 0}) {
        auto line = take<EffectFireLine>(kFireLine, from);
        line->enemy = target;
        line->self = flames;
        line->damage = 10;
        line->damageType = data::GameConst::M_DAMAGE;
        return line;
    }

    std::shared_ptr<FakeTower> flames;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(EffectFireLineTest, TheTipGrowsToTheTargetThenTheTailFollowsAndTheBurnComesAtTheFlightTime) {
    auto line = launch(fire());
    ASSERT_EQ(line->lifeFrameTime, 10) << "5 units at 0.5";
    ASSERT_EQ(line->lr->positions.size(), 2u);
    EXPECT_EQ(line->lr->positions[1], (engine::Vector3{0, 0.5f, 0})) << "both points start at the muzzle";
    struct Case {
        int step;
        float tail;
        float tip;
    };
    // Both ends cover 1 unit a step, twice the line's speed of 0.5. The tail sets off in the step
    // in which the tip arrives, step 5, and catches up at step 9, one step before the burn.
    const Case cases[] = {{1, 0, 1}, {4, 0, 4}, {5, 1, 5}, {9, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The step count runs on from case to case, so the cases must stay in ascending order.
        while (steps < c.step) {
            step();
        }
        EXPECT_FLOAT_EQ(line->lr->positions[0].x, c.tail);
        EXPECT_FLOAT_EQ(line->lr->positions[1].x, c.tip);
        EXPECT_EQ(target->damages, 0);
    }
    EXPECT_EQ(line->transform().position(), (engine::Vector3{0, 0.5f, 0})) << "the object never moves";
    step();
    EXPECT_EQ(target->damages, 1);
    EXPECT_DOUBLE_EQ(target->hp(), 990);
    EXPECT_TRUE(released(kFireLine));
}

TEST_F(EffectFireLineTest, ItAimsAtTheHitPointAndFollowsIt) {
    // The hit point is 4 across and 3 up from the muzzle, so 5 away, which takes 10 steps at 0.5.
    // Aiming at the unit's own position would give 4 / 0.5 = 8.
    auto tall = unitWithHitPoint<FakeEnemy>({4, 0.5f, 0}, {0, 3, 0});
    level->AddEnemy(tall);
    auto line = fire();
    line->enemy = tall;
    launch(line);
    EXPECT_EQ(line->lifeFrameTime, 10) << "the hit point is 5 units off";
    tall->transform().setPosition({4, 0.5f, 2});
    // Stops one step short of the burn, as the released line has no points left to compare.
    step(9);
    EXPECT_EQ(line->lr->positions[1], tall->getHitPos().position())
        << "the tip sticks to the moving hit point";
}

TEST_F(EffectFireLineTest, ATargetOnTheMuzzleOrALineOfNoSpeedBurnsInTheFirstStep) {
    struct Case {
        const char* name;
        engine::Vector3 from;
        float speed;
    };
    // The first case has no distance to cover, 0 / 0.5. The second has 5 units but a speed of 0,
    // where the division gives no usable time; a flight time of 0 is expected there too.
    const Case cases[] = {{"distance 0", {5, 0.5f, 0}, 0.5f}, {"speed 0", {0, 0.5f, 0}, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        auto line = fire(c.from);
        line->speed = c.speed;
        launch(line);
        EXPECT_EQ(line->lifeFrameTime, 0);
        // Both cases burn the same monster, so the hit is counted from what it had already taken.
        const int before = target->damages;
        step();
        EXPECT_EQ(target->damages, before + 1);
        EXPECT_TRUE(effects().count() == 0);
    }
}

TEST_F(EffectFireLineTest, ATargetThatDiesOrGoesBeforeTheBurnTakesNothingAndTheLineIsReleasedThatStep) {
    struct Case {
        const char* name;
        std::function<void(FakeEnemy&)> end;
    };
    const Case cases[] = {
        {"killed",
         [](FakeEnemy& m) {
             m.isDead = true;
         }},
        {"destroyed",
         [](FakeEnemy& m) {
             engine::Component::destroy(m.shared_from_this());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        library::EffectPool::clear();
        target = monster({5, 0.5f, 0});
        auto line = launch(fire());
        // Three of the ten steps, so the target is lost while the line is still in flight.
        step(3);
        c.end(*target);
        step();
        EXPECT_EQ(target->damages, 0);
        EXPECT_TRUE(released(kFireLine));
        EXPECT_FALSE(line->enemy.get()) << "a pooled line holds no unit";
        EXPECT_FALSE(line->self.get());
        EXPECT_TRUE(line->lr->positions.empty()) << "nothing left drawn";
    }
}

TEST_F(EffectFireLineTest, ATowerSoldMidFlightStillBurnsItsTarget) {
    auto line = launch(fire());
    step(4);
    flames->DestroySelf();
    // Completes the ten steps of the flight, six of them without the tower.
    step(6);
    EXPECT_EQ(target->damages, 1) << "the line needs only its target";
    EXPECT_TRUE(released(kFireLine));
    EXPECT_FALSE(line->self.get());
}

TEST_F(EffectFireLineTest, ALineBackFromThePoolStartsFromItsTemplateSpeed) {
    auto line = fire();
    line->speed = 2.5f;
    launch(line);
    // Taken out by hand before its burn, so the reset must also work for a line that did not run
    // its course.
    effects().removeEffect(line);
    auto again = fire();
    ASSERT_EQ(again, line) << "the pooled object";
    EXPECT_FLOAT_EQ(again->speed, 0.5f);
    launch(again);
    // A speed of 2.5 left over from the last use would give 5 / 2.5 = 2 steps here.
    EXPECT_EQ(again->lifeFrameTime, 10);
    EXPECT_EQ(again->currentFrame, 0);
}

} // namespace
} // namespace battle
