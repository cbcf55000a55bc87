/*
 * Steps a meteor through its fall and checks where it is, when its callback runs and when it
 * leaves the running effects. `cast` goes through the skill table's own entry, which takes just a
 * point and a callback, so the test that needs a speed of 0 fills and launches a meteor by hand. A
 * strike is seen as a counter going from 0 to 1, kept in a local or in a `Caster`. The pool links
 * the tests' view to the cast: the object put back last is the one the cast uses, and removal
 * resets it to its template.
 */
#include "battle/effects/EffectLiuXing.h"

#include "battle/effects/EffectLauncher.h"
#include "battle/units/GuardedCall.h"
#include "data/GameConst.h"
#include "tests/game/ShellFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace battle {
namespace {

const std::string kMeteorName = "liuxing.prefab";
constexpr int kMeteorSkill = 10000;

// An active skill's stand-in, released by its meteor.
struct Caster {
    void release() { ++releases; }
    // Passed to `guardedCall` as the condition for the release; a finished caster answers false
    // although the object still exists.
    static bool usable(const Caster& caster) { return !caster.finished; }
    int releases = 0;
    bool finished = false;
};

class EffectLiuXingTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The tests tell flight from impact by these two children: paodan shows while the meteor
        // falls, baozha from the strike on.
        addTemplate(kMeteorName, "EffectLiuXing", "", {"paodan", "baozha"});
    }
    // The active skill 10000's effect as its cast starts it, onto `point`. The pool is warmed
    // with one meteor first, so the one cast is that object.
    std::shared_ptr<EffectLiuXing> cast(engine::Vector3 point, std::function<void()> callBack) {
        const auto meteor = EffectLauncher::take<EffectLiuXing>(EffectLiuXing::kPath, {});
        EXPECT_NE(meteor, nullptr);
        if (!meteor) {
            return nullptr;
        }
        // The meteor has to be back in the pool before the cast runs, or the cast would build a
        // second object and the test would watch an idle one.
        EffectLauncher::giveBack(EffectLiuXing::kPath, meteor->gameObjectPtr());
        data::GameConst::ActiveSkillEffectPaths().at(kMeteorSkill)(point, std::move(callBack));
        EXPECT_TRUE(effects().contains(meteor)) << "among the current level's effects";
        return meteor;
    }
};

TEST_F(EffectLiuXingTest, TheMeteorStrikesOnceOnArrivalAndEndsTwentyStepsAfterItsFlight) {
    int released = 0;
    const engine::Vector3 point{3, 0, 1};
    const auto meteor = cast(point, [&released] { ++released; });
    ASSERT_NE(meteor, nullptr);
    EXPECT_TRUE(tests::VectorNear(meteor->transform().position(), point + engine::Vector3{0, 0, 10}));
    // 10 at 0.33 a step: 31 steps, and 20 more.
    EXPECT_EQ(meteor->lifeFrameTime, 51);
    EXPECT_TRUE(shown(*meteor, "paodan"));
    EXPECT_FALSE(shown(*meteor, "baozha"));
    // Thirty steps of 0.33 cover 9.9 of the 10, so z goes from 11 to 1.1 and the strike is still
    // one step away.
    step(30);
    EXPECT_EQ(released, 0);
    EXPECT_NEAR(meteor->transform().position().x, 3, 1e-5) << "a straight line";
    EXPECT_NEAR(meteor->transform().position().z, 1.1f, 1e-4);
    // Step 31 would carry the meteor 0.23 past the point; it is expected exactly on the point
    // instead.
    step();
    EXPECT_EQ(released, 1) << "in the step of impact";
    EXPECT_EQ(sounds->count("liuxing"), 1);
    EXPECT_TRUE(tests::VectorNear(meteor->transform().position(), point));
    EXPECT_FALSE(shown(*meteor, "paodan"));
    EXPECT_TRUE(shown(*meteor, "baozha"));
    // This makes 50 steps of the 51, so the meteor is still registered and the next step ends it.
    step(19);
    EXPECT_EQ(released, 1) << "once";
    EXPECT_TRUE(effects().contains(meteor));
    step();
    EXPECT_FALSE(effects().contains(meteor)) << "over at lifeFrameTime";
    EXPECT_EQ(sounds->count("liuxing"), 1);
}

TEST_F(EffectLiuXingTest, ACasterGoneDuringTheFallIsNotReleased) {
    const auto caster = std::make_shared<Caster>();
    cast({0, 0, 0}, guardedCall(caster, &Caster::release, &Caster::usable));
    step(10);
    // The caster stays alive through the test's own pointer, so it is the `usable` check, made at
    // impact in step 31 and not at the cast, that stops the release.
    caster->finished = true;
    step(50);
    EXPECT_EQ(caster->releases, 0);
    EXPECT_EQ(effects().count(), 0u);
}

TEST_F(EffectLiuXingTest, AMeteorThatCannotFlyStrikesInItsFirstStepAndStillEnds) {
    const auto meteor = EffectLauncher::take<EffectLiuXing>(EffectLiuXing::kPath, {});
    ASSERT_NE(meteor, nullptr);
    int released = 0;
    meteor->startPos = {0, 0, 10};
    meteor->path = EffectLiuXing::kPath;
    // With no speed the flight counts as 0 steps, which leaves the 20 steps after impact as the
    // whole life.
    meteor->speed = 0;
    meteor->callBack = [&released] {
        ++released;
    };
    // The warning is written during the launch, so the capture has to exist before it.
    tests::LogCapture log;
    EffectLauncher::launch(meteor, level->battle());
    EXPECT_TRUE(log.contains("gives no flight"));
    EXPECT_EQ(meteor->lifeFrameTime, 20);
    step();
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(tests::VectorNear(meteor->transform().position(), {}));
    step(19);
    EXPECT_EQ(effects().count(), 0u);
    EXPECT_EQ(released, 1);
}

TEST_F(EffectLiuXingTest, APooledMeteorStartsFromItsTemplateAndHoldsNoCallback) {
    int released = 0;
    const auto meteor = cast({0, 0, 0}, [&released] { ++released; });
    ASSERT_NE(meteor, nullptr);
    meteor->speed = 2;
    // Even at 2 a step, three steps cover 6 of the 10, so the removal catches the meteor in flight
    // with its callback still set.
    step(3);
    effects().removeEffect(meteor);
    EXPECT_FALSE(meteor->callBack) << "a pooled meteor holds nothing of its caster";
    EXPECT_FLOAT_EQ(meteor->speed, 0.33f);
    EXPECT_FALSE(shown(*meteor, "baozha"));
    EXPECT_EQ(released, 0);
}

} // namespace
} // namespace battle
