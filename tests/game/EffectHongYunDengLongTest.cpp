/*
 * Runs lanterns in a battle and watches the gold boost they hold in GameGlobalData, a static value
 * shared across levels. Launching a lantern draws a boost from the battle's random numbers; it
 * falls to 0 when the last lantern of the current battle ends, be it by its steps, removal,
 * teardown or loss of its object. As the value is random, tests compare it with its range or with
 * a reading taken after launch.
 */
#include "battle/effects/EffectHongYunDengLong.h"

#include "tests/game/AreaEffectFixture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battle {
namespace {

using data::BuffType;
using data::GameGlobalData;

class EffectHongYunDengLongTest : public AreaEffectFixture {
protected:
    void SetUp() override {
        AreaEffectFixture::SetUp();
        path = addTemplate("hongyundenglong.prefab", R"({"name": "hongyundenglong",
            "components": [{"type": "EffectHongYunDengLong", "center": [1, 2, 3], "radius": [4, 2]}]})");
    }
    // The lantern item's effect: at the origin, 1800 steps.
    std::shared_ptr<EffectHongYunDengLong> lantern(int totalFrame = 1800) {
        return fire<EffectHongYunDengLong>(path, {}, [&](EffectHongYunDengLong& l) {
            l.delayFrame = 0;
            l.TotalFrame(totalFrame);
        });
    }
    // A new battle that is the controller's current one.
    void newBattle() {
        // This overwrites `level` without disposing the old battle; a test that still needs the
        // old one must copy the pointer first.
        level = engine::GameObject::create("level")->addComponent<flow::Level>();
        build(*level);
        flow::GameControl::currentLevel = level;
    }
    static float boost() { return GameGlobalData::GetStatus(BuffType::HongYunDengLong); }

    std::string path;
};

TEST_F(EffectHongYunDengLongTest, TheLanternCirclesItsEllipseHoldingTheBoostForItsSteps) {
    const auto l = lantern(100);
    EXPECT_TRUE(tests::VectorNear(l->transform().position(), {1, 2, 5})) << "angle 0: the far end of z";
    EXPECT_GE(boost(), 0.1f);
    EXPECT_LE(boost(), 2.0f);
    // The angle grows by 0.01 a step, so 50 steps give 0.5: x = 1 + 0.479 * 4 = 2.92 and z = 3 +
    // 0.878 * 2 = 4.76.
    step(50);
    EXPECT_TRUE(tests::VectorNear(l->transform().position(),
                                  {1 + std::sin(0.5f) * 4, 2, 3 + std::cos(0.5f) * 2}, 1e-3f));
    step(49);
    EXPECT_GT(boost(), 0.0f);
    step();
    EXPECT_FALSE(effects().contains(l));
    EXPECT_FLOAT_EQ(boost(), 0.0f);
}

TEST_F(EffectHongYunDengLongTest, TheBoostDrawsFromTheBattleSoOneSeedGivesOneBoost) {
    level->battle().begin(11);
    lantern();
    const float first = boost();
    effects().removeAll();
    // Beginning again with the same seed restarts the random sequence, so the second lantern gets
    // the first one's draw.
    level->battle().begin(11);
    lantern();
    const float again = boost();
    EXPECT_FLOAT_EQ(again, first);
}

// Two lanterns used 10 steps apart: the second draws a new boost, and the boost stays up until
// the last of them ends.
TEST_F(EffectHongYunDengLongTest, OverlappingLanternsKeepTheBoostUntilTheLastEnds) {
    const auto first = lantern();
    step(10);
    const auto second = lantern();
    const float drawn = boost();
    EXPECT_GT(drawn, 0.0f);
    // 10 + 1790 is the first lantern's 1800th step; the second has 10 left.
    step(1790);
    ASSERT_FALSE(effects().contains(first));
    ASSERT_TRUE(effects().contains(second));
    EXPECT_FLOAT_EQ(boost(), drawn) << "the second still turns";
    step(10);
    EXPECT_FALSE(effects().contains(second));
    EXPECT_FLOAT_EQ(boost(), 0.0f);
}

TEST_F(EffectHongYunDengLongTest, LeavingTheBattleOrLosingTheObjectEndsTheBoost) {
    lantern();
    lantern();
    step(5);
    level->Dispose();
    EXPECT_FLOAT_EQ(boost(), 0.0f) << "the teardown released both";

    newBattle();
    const auto l = lantern();
    ASSERT_GT(boost(), 0.0f);
    engine::GameObject::destroy(l->gameObjectPtr());
    frame();
    EXPECT_FLOAT_EQ(boost(), 0.0f) << "its object was destroyed";
}

TEST_F(EffectHongYunDengLongTest, ANewBattleStartsWithoutTheLastBattlesBoost) {
    const auto l = lantern();
    ASSERT_GT(boost(), 0.0f);
    const auto old = level;
    newBattle();
    EXPECT_FLOAT_EQ(boost(), 0.0f);
    const auto fresh = lantern();
    const float drawn = boost();
    // The old lantern has not ended yet; its end must not clear the boost of the new battle,
    // though both use one static value.
    old->battle().effects().removeAll();
    EXPECT_FLOAT_EQ(boost(), drawn) << "the old battle's lantern ends nothing of this one";
    step(1800);
    EXPECT_FLOAT_EQ(boost(), 0.0f);
}

TEST_F(EffectHongYunDengLongTest, AKilledMonsterPaysTheBoostedGoldWhileALanternTurns) {
    const auto m = monster({1, 0, 1}, 10);
    m->gold = 10;
    frame();
    const auto l = lantern(30);
    // The payout rounds up: a boost of 0.25 on 10 gold would give 12.5, paid as 13.
    EXPECT_EQ(m->getDeadGold(), static_cast<int>(std::ceil((1 + boost()) * 10.0f)));
    step(30);
    EXPECT_EQ(m->getDeadGold(), 10);
}

} // namespace
} // namespace battle
