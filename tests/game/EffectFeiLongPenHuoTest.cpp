/*
 * Checks a breath of flames that stays turned to one soldier and deals a single hit when its
 * thirty steps are up. breathe() fills in caster, target and damage after the effect is taken from
 * the pool and before it is launched; the tests then advance the battle with step(). Results are
 * read from the soldier's damage count and from whether the breath was released.
 */
#include "battle/effects/EffectFeiLongPenHuo.h"

#include "engine/render/ParticleSystem.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectFeiLongPenHuoTest : public BeamFixture {
protected:
    void SetUp() override {
        BeamFixture::SetUp();
        dragon = unit<FakeEnemy>("dragon", {0, 0.5f, 0});
        soldier = unit<FakeSoldier>("soldier", {3, 0.5f, 0});
        soldier->maxHp = 1000;
        soldier->setHp(1000);
        level->AddSolider(soldier);
    }
    std::shared_ptr<EffectFeiLongPenHuo> breathe() {
        auto breath = take<EffectFeiLongPenHuo>(kBreath, {0, 0.5f, 0});
        breath->self = dragon;
        breath->target = soldier;
        breath->damage = 40;
        breath->damageType = data::GameConst::M_DAMAGE;
        return launch(breath);
    }

    std::shared_ptr<FakeEnemy> dragon;
    std::shared_ptr<FakeSoldier> soldier;
};

TEST_F(EffectFeiLongPenHuoTest, TheFlamesReachTheTargetAndBurnItOnceAtStepThirty) {
    auto breath = breathe();
    EXPECT_EQ(breath->TotalFrame(), 30);
    // The soldier stands 3 units away at launch, so 3 / 30 steps gives 0.1 a step.
    EXPECT_FLOAT_EQ(breath->speed, 0.1f);
    EXPECT_FLOAT_EQ(breath->ps->forwardSpeed, 3) << "the distance in a second";
    soldier->transform().setPosition({0, GameEntity::depthHeight(-2), -2});
    step();
    const engine::Vector3 toTarget = soldier->transform().position() - breath->transform().position();
    EXPECT_FLOAT_EQ(breath->ps->forwardSpeed, toTarget.magnitude()) << "kept on the target as it moves";
    EXPECT_NEAR(engine::Vector3::Angle(breath->transform().forward(), toTarget), 0, 0.01f);
    // One step has already run, so this stops at step 29, the last that must leave the soldier
    // unhurt.
    step(28);
    EXPECT_EQ(soldier->damages, 0);
    step();
    EXPECT_EQ(soldier->damages, 1);
    EXPECT_TRUE(released(kBreath));
    EXPECT_EQ(breath->ps->particleCount(), 0);
}

TEST_F(EffectFeiLongPenHuoTest, ATargetThatDiesOrGoesTakesNothing) {
    struct Case {
        const char* name;
        std::function<void(FakeSoldier&)> end;
    };
    const Case cases[] = {
        {"killed",
         [](FakeSoldier& s) {
             s.isDead = true;
         }},
        {"destroyed",
         [](FakeSoldier& s) {
             engine::Component::destroy(s.shared_from_this());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        library::EffectPool::clear();
        // A fresh soldier for each case, because the case before ended its own.
        soldier = unit<FakeSoldier>("soldier", {3, 0.5f, 0});
        level->AddSolider(soldier);
        auto breath = breathe();
        step(10);
        c.end(*soldier);
        step();
        EXPECT_TRUE(released(kBreath));
        // Runs on to step 41, well past step 30, so a hit that was still pending would show in the
        // count.
        step(30);
        EXPECT_EQ(soldier->damages, 0);
        EXPECT_FALSE(breath->target.get());
    }
}

} // namespace
} // namespace battle
