/*
 * Checks a bolt that is placed at a point, runs a callback 24 logic steps later and goes back to
 * the pool. The first tests start it through its static strike function, the last one through the
 * active-skill table. Callbacks write into locals of the test, so counts and order show when a
 * bolt fell.
 */
#include "battle/effects/EffectShanDian.h"

#include "data/GameConst.h"
#include "flow/UVAnimation.h"
#include "tests/game/BeamFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battle {
namespace {

class EffectShanDianTest : public BeamFixture {
protected:
    std::shared_ptr<EffectShanDian> strike(engine::Vector3 at, std::function<void()> callBack) {
        return EffectShanDian::strike(at, std::move(callBack), level->battle());
    }
};

TEST_F(EffectShanDianTest, TheStrikeFallsTwentyFourStepsAfterPlayWhereItWasAimed) {
    int struck = 0;
    auto bolt = strike({3, 0.5f, -1}, [&] { ++struck; });
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->transform().position(), (engine::Vector3{3, 0.5f, -1}));
    ASSERT_NE(bolt->baozha, nullptr);
    EXPECT_TRUE(bolt->baozha->isRun) << "the sheet plays from Play";
    EXPECT_TRUE(bolt->baozha->gameObject().activeSelf());
    step(23);
    EXPECT_EQ(struck, 0);
    step();
    EXPECT_EQ(struck, 1);
    EXPECT_TRUE(released(kLightning));
    EXPECT_FALSE(bolt->baozha->gameObject().activeSelf()) << "the picture is hidden in the pool";
    // Thirty steps past the release would show a second call made by the pooled bolt.
    step(30);
    EXPECT_EQ(struck, 1);
}

TEST_F(EffectShanDianTest, TwoStrikesOfOneStepFallInOneLaterStepInTheirOrder) {
    std::vector<std::string> order;
    // Both are fired before a step runs, so both reach step 24 together and the list shows which
    // callback ran first.
    strike({0, 0, 0}, [&] { order.push_back("first"); });
    strike({1, 0, 0}, [&] { order.push_back("second"); });
    step(23);
    EXPECT_TRUE(order.empty());
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EffectShanDianTest, AStrikeThatEndsTheBattleReleasesItselfSafely) {
    // The callback disposes of the level while the bolt's own step is still running, and the bolt
    // must still end up in the pool.
    strike({0, 0, 0}, [&] { level->Dispose(); });
    step(24);
    EXPECT_TRUE(released(kLightning));
}

TEST_F(EffectShanDianTest, ALightningTakenOutEarlyNeverStrikesAndComesBackWithoutItsCallback) {
    int struck = 0;
    auto bolt = strike({0, 0, 0}, [&] { ++struck; });
    step(5);
    effects().removeEffect(bolt);
    // The pool hands this same object out again below; a kept closure would go on referring to
    // this test's local counter.
    EXPECT_FALSE(bolt->callBack);
    auto again = strike({0, 0, 0}, nullptr);
    EXPECT_EQ(again, bolt);
    step(24);
    EXPECT_EQ(struck, 0);
    EXPECT_TRUE(released(kLightning)) << "no callback, still over at its time";
}

// The thunder shaman's bolt strikes whatever the shaman targets when it falls.
TEST_F(EffectShanDianTest, TheLightningSkillStrikesTheCastPointAndReleasesTheSkillWhenItFalls) {
    ASSERT_TRUE(data::GameConst::ActiveSkillEffectPaths().contains(10001));
    // This local hides the fixture's released(), so the pool is asked directly at the end.
    int released = 0;
    data::GameConst::ActiveSkillEffectPaths().at(10001)({2, 0, 2}, [&] { ++released; });
    ASSERT_EQ(effects().count(), 1u);
    step(23);
    EXPECT_EQ(released, 0);
    step();
    EXPECT_EQ(released, 1);
    EXPECT_EQ(library::EffectPool::pooledCount(kLightning), 1u);
}

} // namespace
} // namespace battle
