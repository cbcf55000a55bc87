/*
 * A healer fires a heal at a wounded unit, and the tests count steps until the hit points change.
 * The heal follows its patient for thirty steps, adds its amount on the last one, capped at the
 * unit's maximum, and leaves the running effects. A patient that dies earlier ends it without
 * healing. The particle child plays without looping during the heal and has its loop flag back
 * afterwards.
 */
#include "battle/effects/EffectAddHp.h"

#include "engine/render/ParticleSystem.h"
#include "tests/game/AreaEffectFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectAddHpTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        path = addTemplate("huixue.prefab", R"({"name": "huixue",
            "components": [{"type": "EffectAddHp", "ps": "Sparkles"}],
            "children": [{"name": "Sparkles", "components": [{"type": "ParticleSystem", "emissionRate": 20}]}]})");
        healer = unit<FakeEnemy>("healer");
        frame();
    }
    // A heal of `amount` on `patient`, from the healer.
    std::shared_ptr<EffectAddHp> heal(const std::shared_ptr<GameEntity>& patient, double amount) {
        // The launch position is left at the origin: the heal finds its own place from `enemy`,
        // which is why it must be filled in here.
        return fire<EffectAddHp>(path, {}, [&](EffectAddHp& h) {
            h.enemy = patient;
            h.self = healer;
            h.damage = amount;
            h.damageType = 3;
        });
    }

    std::string path;
    std::shared_ptr<FakeEnemy> healer;
};

TEST_F(EffectAddHpTest, TheHealArrivesOnceAtStepThirtyAndNeverPastTheMost) {
    struct Case {
        const char* name;
        double hp;
        double amount;
        double healed;
    };
    // 80 + 50 would be 130 and is cut to 100, while 10 + 20 stays below the maximum and gives 30.
    for (const Case& c : {Case{"50 on 80 of 100", 80, 50, 100}, Case{"full health", 100, 30, 100},
                          Case{"20 on 10 of 100", 10, 20, 30}}) {
        SCOPED_TRACE(c.name);
        const auto patient = monster({1, 0, 2}, 100);
        patient->setHp(c.hp);
        frame();
        const auto h = heal(patient, c.amount);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(tests::VectorNear(h->transform().position(), patient->transform().position()));
        step(29);
        EXPECT_DOUBLE_EQ(patient->hp(), c.hp);
        // Moved just before the last step, so the heal must read the unit's position again in that
        // very step to end at x = 3.
        patient->transform().setPosition({3, 0, 2});
        step();
        EXPECT_DOUBLE_EQ(patient->hp(), c.healed);
        EXPECT_FALSE(effects().contains(h));
        EXPECT_NEAR(h->transform().position().x, 3, 1e-5f) << "it stayed on the unit";
    }
}

TEST_F(EffectAddHpTest, AUnitThatDiesBeforeTheHealGetsNothing) {
    const auto patient = monster({1, 0, 2}, 100);
    patient->setHp(40);
    frame();
    const auto h = heal(patient, 50);
    step(10);
    patient->isDead = true;
    step();
    EXPECT_FALSE(effects().contains(h)) << "ended at once";
    // Steps 12 to 41 run past step thirty, where a heal still pending would have raised 40 to 90.
    step(30);
    EXPECT_DOUBLE_EQ(patient->hp(), 40);
}

TEST_F(EffectAddHpTest, TheSparklesPuffOnceWhileTheHealRunsAndLoopAgainOnceItIsPooled) {
    const auto patient = monster({1, 0, 2}, 100);
    frame();
    const auto h = heal(patient, 5);
    // Taken while the heal is running, so that the same particle system can be looked at again
    // after the heal is pooled.
    const auto sparkles = h->ps.lock();
    ASSERT_NE(sparkles, nullptr);
    EXPECT_FALSE(sparkles->loop);
    EXPECT_TRUE(sparkles->isPlaying());
    step(30);
    ASSERT_FALSE(effects().contains(h));
    EXPECT_TRUE(sparkles->loop);
    EXPECT_FALSE(h->enemy.get()) << "a pooled heal holds no unit";
}

} // namespace
} // namespace battle
