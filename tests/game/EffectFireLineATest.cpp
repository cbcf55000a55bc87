/*
 * Checks a jet that stays turned to a monster for sixty steps and then damages it once, unless the
 * monster died or was destroyed first. fire() takes and fills in the effect without launching it;
 * the tests launch it themselves and then move or end the target between steps. The speed of the
 * particle stream is random but drawn from the battle's own generator, which lets a test predict
 * it.
 */
#include "battle/effects/EffectFireLineA.h"

#include "engine/render/ParticleSystem.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectFireLineATest : public BeamFixture {
protected:
    void SetUp() override {
        BeamFixture::SetUp();
        acid = unit<FakeTower>("acid tower");
        target = monster({4, 0.5f, 3});
        // Height depends on z, so the monster gets the height that fire() gives the jet at the
        // same z. They then differ in x alone and the distance is exactly 4.
        target->transform().setPosition({4, depthHeight(3), 3});
    }
    std::shared_ptr<EffectFireLineA> fire() {
        auto jet = take<EffectFireLineA>(kAcid, {0, depthHeight(3), 3});
        jet->enemy = target;
        jet->self = acid;
        jet->damage = 10;
        jet->damageType = data::GameConst::M_DAMAGE;
        return jet;
    }
    static float depthHeight(float z) { return GameEntity::depthHeight(z); }

    std::shared_ptr<FakeTower> acid;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(EffectFireLineATest, TheDamageArrivesOnceAtStepSixtyWhereverTheTargetWent) {
    auto jet = launch(fire());
    EXPECT_FLOAT_EQ(jet->speed, 4.0f / 30) << "a thirtieth of the distance";
    EXPECT_TRUE(jet->ps->isPlaying());
    // Runs steps 1 to 59 while the monster drifts from x = 4 to 6.95. At 4 / 30 a step the launch
    // distance would be covered by step 30, yet the damage has to wait for step 60.
    for (int i = 1; i < 60; ++i) {
        target->transform().setPosition({4.0f + 0.05f * static_cast<float>(i), depthHeight(3), 3});
        step();
    }
    EXPECT_EQ(target->damages, 0);
    step();
    EXPECT_EQ(target->damages, 1);
    EXPECT_TRUE(released(kAcid));
    EXPECT_FALSE(jet->ps->isPlaying());
    EXPECT_EQ(jet->ps->particleCount(), 0) << "a pooled jet shows nothing";
}

TEST_F(EffectFireLineATest, ItTurnsToItsTargetAndStreamsAtASpeedDrawnFromTheBattle) {
    auto jet = launch(fire());
    const float atPlay = jet->ps->forwardSpeed;
    EXPECT_GE(atPlay, 1.0f);
    EXPECT_LE(atPlay, 4.0f);
    target->transform().setPosition({0, depthHeight(9), 9});
    // A copy of the generator, made before the step, yields the same next number as the jet's own
    // draw. Copied after the step it would be one draw ahead.
    engine::RandomStream replay = level->battle().random();
    step();
    const engine::Vector3 toTarget = target->transform().position() - jet->transform().position();
    EXPECT_FLOAT_EQ(jet->ps->forwardSpeed, replay.range(1.0f, toTarget.magnitude()))
        << "between 1 and the distance";
    EXPECT_NEAR(engine::Vector3::Angle(jet->transform().forward(), toTarget), 0, 0.01f);
}

TEST_F(EffectFireLineATest, ATargetThatDiesOrGoesTakesNothing) {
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
        target = monster({4, depthHeight(3), 3});
        auto jet = launch(fire());
        step(30);
        c.end(*target);
        // Ends at step 70, beyond the step 60 at which a living target would have been hurt.
        step(40);
        EXPECT_EQ(target->damages, 0);
        EXPECT_TRUE(released(kAcid));
        EXPECT_FALSE(jet->enemy.get());
    }
}

} // namespace
} // namespace battle
