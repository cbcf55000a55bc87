/*
 * Lets tornadoes drift along +x over soldiers and checks whom they hurt, how often and for how
 * long. `tornado` fires one with fixed damage, reach and direction from the template built in
 * `SetUp`, and the tests then move units or change its fields between steps. Hit points show the
 * result: a soldier at 90 was hurt once by one tornado, and one at 80 was hurt by two.
 */
#include "battle/effects/EffectLongJuanFeng.h"

#include "tests/game/AreaEffectFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

class EffectLongJuanFengTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        path = addTemplate(
            "monster1029_skill1Effect.prefab",
            R"({"name": "tornado", "components": [{"type": "EffectLongJuanFeng", "speed": 0.25}]})");
    }
    // The bat demon's tornado from `from` along +x, 15 steps of 10 magic damage in reach 1.
    std::shared_ptr<EffectLongJuanFeng> tornado(engine::Vector3 from = {}, int life = 15) {
        return fire<EffectLongJuanFeng>(path, from, [&](EffectLongJuanFeng& t) {
            t.dir = engine::Vector3::right();
            t.damage = 10;
            t.attackRange = 1;
            t.lifeFrameTime = life;
            t.damageType = data::GameConst::M_DAMAGE;
        });
    }

    std::string path;
};

TEST_F(EffectLongJuanFengTest, ASoldierIsHurtOnceByOneTornadoWhetherItStaysOrComesBack) {
    const auto staying = soldier({0.5f, 0, 0}, 100);
    const auto leaving = soldier({-0.5f, 0, 0}, 100, 0.2f);
    // After the first step the tornado is at 0.25, still 1.05 from this soldier and so out of its
    // reach of 1; the next step closes that to 0.8.
    const auto far = soldier({1.3f, 0, 0}, 100);
    frame();
    const auto t = tornado();
    step();
    EXPECT_DOUBLE_EQ(staying->hp(), 90);
    EXPECT_DOUBLE_EQ(leaving->hp(), 90) << "within reach plus its body";
    EXPECT_DOUBLE_EQ(far->hp(), 100);
    leaving->transform().setPosition({20, 0, 0});
    step();
    // Bringing the soldier back onto the tornado shows that leaving its reach does not make it a
    // new victim.
    leaving->transform().setPosition(t->transform().position());
    step(5);
    EXPECT_DOUBLE_EQ(staying->hp(), 90);
    EXPECT_DOUBLE_EQ(leaving->hp(), 90);
    EXPECT_DOUBLE_EQ(far->hp(), 90) << "reached as the tornado drifts on";

    // The first tornado has run 7 of its 15 steps and is still active here, so the drop from 90 to
    // 80 comes from the second alone.
    const auto second = tornado(staying->transform().position());
    step();
    EXPECT_DOUBLE_EQ(staying->hp(), 80) << "a second tornado hurts again";
}

TEST_F(EffectLongJuanFengTest, TheTornadoLivesItsStepsAndStillDriftsInItsLast) {
    const auto t = tornado({0, 0, 0}, 4);
    step(3);
    EXPECT_TRUE(effects().contains(t));
    EXPECT_NEAR(t->transform().position().x, 0.75f, 1e-5f);
    // The soldier stands at x = 1, exactly where the fourth step takes the tornado, so distance
    // cannot be why it stays unhurt.
    const auto late = soldier(t->transform().position() + engine::Vector3{0.25f, 0, 0}, 100);
    frame();
    step();
    EXPECT_FALSE(effects().contains(t));
    EXPECT_NEAR(t->transform().position().x, 1.0f, 1e-5f);
    EXPECT_DOUBLE_EQ(late->hp(), 100) << "the last step hurts nobody";
}

TEST_F(EffectLongJuanFengTest, ADelayHoldsTheTornadoAndAPooledOneStartsFromItsTemplate) {
    const auto t = tornado();
    // The delay is set after the launch and still holds: two steps pass without drift or a counted
    // frame, and the third moves the full speed of 1.
    t->delay = 2;
    t->speed = 1;
    step(2);
    EXPECT_NEAR(t->transform().position().x, 0, 1e-5f);
    EXPECT_EQ(t->currentFrame, 0);
    step();
    EXPECT_NEAR(t->transform().position().x, 1, 1e-5f);
    effects().removeAll();
    const auto again = tornado();
    // Without the same object back from the pool, the checks below would pass on a fresh tornado
    // and prove nothing about the reset.
    ASSERT_EQ(again, t);
    EXPECT_FLOAT_EQ(again->speed, 0.25f);
    EXPECT_EQ(again->delay, 0);
}

TEST_F(EffectLongJuanFengTest, DeadSoldiersAndMonstersAreLeftAlone) {
    const auto dead = soldier({0.2f, 0, 0}, 100);
    // Hit points stay at 100, so it is the flag alone that marks this soldier as dead.
    dead->isDead = true;
    const auto bystander = monster({0.2f, 0, 0}, 100);
    frame();
    tornado();
    step(3);
    EXPECT_EQ(dead->damages, 0);
    EXPECT_EQ(bystander->damages, 0);
}

} // namespace
} // namespace battle
