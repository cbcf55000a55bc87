/*
 * Fires beams at a monster 5 units along x and follows the drawn segment step by step. The fire
 * helper only takes a beam and fills it, so a test can still change its speed before launch hands
 * it to the running effects. A launched beam advances by its speed, strikes once when the distance
 * left is no more than that speed, and then goes back to the pool.
 */
#include "battle/effects/EffectGuangShu.h"

#include "engine/render/LineRenderer.h"
#include "tests/game/BeamFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectGuangShuTest : public BeamFixture {
protected:
    void SetUp() override {
        BeamFixture::SetUp();
        tower = unit<FakeTower>("beam tower");
        target = monster({5, 0.5f, 0});
    }
    std::shared_ptr<EffectGuangShu> fire(engine::Vector3 from = {0, 0.5f, 0}) {
        auto beam = take<EffectGuangShu>(kBeam, from);
        beam->enemy = target;
        beam->self = tower;
        beam->damage = 10;
        beam->damageType = data::GameConst::M_DAMAGE;
        return beam;
    }
    // Muzzle and target share y 0.5 and z 0, so the beam lies along x and the x of its two points
    // is enough.
    float tail(const EffectGuangShu& beam) const { return beam.lr->positions[0].x; }
    float tip(const EffectGuangShu& beam) const { return beam.lr->positions[1].x; }

    std::shared_ptr<FakeTower> tower;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(EffectGuangShuTest, AOneUnitSegmentTravelsToTheTargetAndStrikesWhenTheTimeIsUp) {
    auto beam = launch(fire());
    ASSERT_EQ(beam->lifeFrameTime, 10);
    EXPECT_FLOAT_EQ(tip(*beam), 5) << "drawn whole at Play";
    step();
    EXPECT_FLOAT_EQ(tail(*beam), 0);
    EXPECT_FLOAT_EQ(tip(*beam), 1);
    // After step n the tail is at (n - 1) * 0.5: step 9 puts it at 4 with the tip on the target,
    // and step 10 strikes.
    step(8);
    EXPECT_FLOAT_EQ(tail(*beam), 4);
    EXPECT_FLOAT_EQ(tip(*beam), 5);
    EXPECT_FLOAT_EQ(beam->transform().position().x, 4.5f);
    EXPECT_EQ(target->damages, 0);
    step();
    EXPECT_EQ(target->damages, 1);
    EXPECT_DOUBLE_EQ(target->hp(), 990);
    EXPECT_TRUE(released(kBeam));
}

TEST_F(EffectGuangShuTest, WithLessThanAUnitLeftTheSegmentEndsOnTheHitPoint) {
    auto beam = launch(fire());
    step(3);
    target->transform().setPosition({2.3f, 0.5f, 0});
    // Step 4 puts the tail at 1.5; a full unit would reach 2.5, past the target's new x of 2.3, so
    // the tip is cut there.
    step();
    EXPECT_FLOAT_EQ(tail(*beam), 1.5f);
    EXPECT_FLOAT_EQ(tip(*beam), 2.3f);
    EXPECT_EQ(target->damages, 0);
    step();
    EXPECT_EQ(target->damages, 1) << "0.3 left at a speed of 0.5";
}

TEST_F(EffectGuangShuTest, ABeamAtMostItsSpeedAwayOrOfNoSpeedStrikesInItsFirstStep) {
    struct Case {
        const char* name;
        float x;
        float speed;
    };
    const Case cases[] = {{"on the target", 5, 0.5f}, {"exactly the speed", 4.5f, 0.5f}, {"no speed", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tests::LogCapture log;
        auto beam = fire({c.x, 0.5f, 0});
        beam->speed = c.speed;
        launch(beam);
        // The cases share one target, so its damage count carries over from one to the next.
        const int before = target->damages;
        step();
        EXPECT_EQ(target->damages, before + 1);
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectGuangShuTest, ATargetThatDiesOrGoesInFlightTakesNothing) {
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
        auto beam = launch(fire());
        step(2);
        c.end(*target);
        step();
        EXPECT_EQ(target->damages, 0);
        EXPECT_TRUE(released(kBeam));
        // The killed monster still exists, so an empty reference in that case shows that the
        // release cleared it.
        EXPECT_FALSE(beam->enemy.get());
    }
}

TEST_F(EffectGuangShuTest, ATowerSoldMidFlightStillStrikesItsTarget) {
    launch(fire());
    step(4);
    tower->DestroySelf();
    step(6);
    EXPECT_EQ(target->damages, 1);
    EXPECT_TRUE(released(kBeam));
}

TEST_F(EffectGuangShuTest, ABeamBackFromThePoolStartsFromItsTemplateSpeed) {
    auto beam = fire();
    beam->speed = 3;
    launch(beam);
    effects().removeEffect(beam);
    auto again = fire();
    // Getting the same object back is what gives the speed check its meaning: a new beam would
    // have 0.5 anyway.
    ASSERT_EQ(again, beam);
    EXPECT_FLOAT_EQ(again->speed, 0.5f);
}

} // namespace
} // namespace battle
