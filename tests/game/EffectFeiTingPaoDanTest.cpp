/*
 * Drives a bomb that drops straight down without a target, bursts on the ground and hurts living
 * soldiers near it, less the farther they stand. drop() takes it from the pool, sets its fields
 * and then launches it. From there the tests count steps through two phases: the fall, with the
 * child "paodan" shown, and the explosion, with "baozha" shown, after which the effect leaves the
 * battle.
 */
#include "battle/effects/EffectFeiTingPaoDan.h"

#include "battle/effects/EffectLauncher.h"
#include "tests/game/ShellFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MathAssertions.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

const std::string kBomb = "feitingpaodan.prefab";

class EffectFeiTingPaoDanTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        addTemplate(kBomb, "EffectFeiTingPaoDan", "", {"paodan", "baozha"});
        airship = unit<FakeEnemy>("airship", {4, 0, 0});
        level->AddEnemy(airship);
    }

    // The firing sequence of the airship: a bomb let go at `from`, with no target.
    std::shared_ptr<EffectFeiTingPaoDan> drop(engine::Vector3 from, double damage = 90, float speed = 1) {
        auto bomb = EffectLauncher::take<EffectFeiTingPaoDan>(kRoot + kBomb, from);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and the early return keeps a null bomb from being dereferenced.
        EXPECT_NE(bomb, nullptr);
        if (!bomb) {
            return nullptr;
        }
        bomb->self = airship;
        bomb->path = kRoot + kBomb;
        bomb->damage = damage;
        bomb->damageType = data::GameConst::M_DAMAGE;
        bomb->speed = speed;
        EffectLauncher::launch(bomb, level->battle());
        return bomb;
    }

    std::shared_ptr<FakeEnemy> airship;
};

TEST_F(EffectFeiTingPaoDanTest, TheBombFallsStraightDownAndHurtsTheSoldiersAroundAtTheLandingStep) {
    // The bomb lands at x = 4. One soldier is right below, one 2.5 to the side and one at the edge
    // of the reach; the dead soldier and the monster stand well inside it, so distance cannot be
    // what spares them.
    const auto below = struckSoldier({4, 0, 0});
    const auto aside = struckSoldier({6.5f, 0, 0});
    const auto beyond = struckSoldier({7, 0, 0});
    const auto dead = struckSoldier({4.5f, 0, 0});
    const auto monster = struckMonster({4.2f, 0, 0});
    step();
    dead->isDead = true;
    auto bomb = drop({4, 5.5f, 0});
    EXPECT_TRUE(shown(*bomb, "paodan"));
    EXPECT_FALSE(shown(*bomb, "baozha"));
    // Five steps bring it from 5.5 to 0.5, less than one step's fall, so the sixth must stop at
    // the ground instead of going on to -0.5.
    step(5);
    EXPECT_TRUE(tests::VectorNear(bomb->transform().position(), {4, 0.5f, 0})) << "1 a step, straight down";
    EXPECT_TRUE(below->blows.empty());
    step();
    EXPECT_TRUE(tests::VectorNear(bomb->transform().position(), {4, 0, 0})) << "on the ground below";
    EXPECT_FALSE(shown(*bomb, "paodan"));
    EXPECT_TRUE(shown(*bomb, "baozha"));
    EXPECT_EQ(sounds->count("baozha"), 1);
    const struct {
        const char* name;
        std::shared_ptr<StruckSoldier> soldier;
    } hit[] = {{"below", below}, {"aside", aside}};
    for (const auto& c : hit) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.soldier->blows.size(), 1u);
        // The damage falls in a straight line to 0 at 3 units: a distance of 2.5 would leave 90 *
        // (1 - 2.5 / 3) = 15. It is measured to where the soldier really stands, not to the
        // position it was created with.
        const float e = engine::Vector3::Distance({4, 0, 0}, c.soldier->transform().position());
        EXPECT_NEAR(c.soldier->blows[0].damage, 90 * (1 - e / 3), 1e-4);
        EXPECT_EQ(c.soldier->blows[0].type, data::GameConst::M_DAMAGE) << "the bomb's own type";
    }
    EXPECT_TRUE(beyond->blows.empty()) << "just over 3 away";
    EXPECT_TRUE(dead->blows.empty());
    EXPECT_TRUE(monster->blows.empty());
    // The landing step is not one of the explosion's 20, so the bomb is still in the battle after
    // its step 25 and gone after step 26.
    step(19);
    EXPECT_EQ(effects().count(), 1u);
    step();
    EXPECT_EQ(effects().count(), 0u) << "the explosion lasts exactly 20 steps";
    EXPECT_EQ(below->blows.size(), 1u) << "one splash";
    EXPECT_EQ(sounds->count("baozha"), 1);
}

TEST_F(EffectFeiTingPaoDanTest, ABombWhoseAirshipWasShotDownStillFallsAndSplashes) {
    const auto below = struckSoldier({4, 0, 0});
    step();
    drop({4, 3.5f, 0});
    step();
    airship->isDead = true;
    engine::Component::destroy(airship);
    frame();
    // From 3.5 at 1 a step the bomb lands in its fourth step: one ran before the airship was lost,
    // three run after.
    step(3);
    EXPECT_EQ(below->blows.size(), 1u);
    step(20);
    EXPECT_EQ(effects().count(), 0u);
}

TEST_F(EffectFeiTingPaoDanTest, ABombThatCannotFallLandsAtOnceAndStillEnds) {
    const auto below = struckSoldier({4, 0, 0});
    step();
    for (const float speed : {0.0f, -2.0f}) {
        SCOPED_TRACE(speed);
        // The same soldier serves both speeds, so the blow of the first round must not count in
        // the second.
        below->blows.clear();
        tests::LogCapture log;
        drop({4, 3.5f, 0}, 90, speed);
        EXPECT_TRUE(log.contains("never falls"));
        step();
        EXPECT_EQ(below->blows.size(), 1u);
        step(20);
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(EffectFeiTingPaoDanTest, APooledBombStartsFromItsTemplateNotFromItsLastUse) {
    auto bomb = drop({4, 1.5f, 0}, 90, 0.25f);
    // About six steps of falling and twenty of explosion fit into 30, so the bomb is back in the
    // pool before it is taken again.
    step(30);
    ASSERT_EQ(effects().count(), 0u);
    // Taken directly because drop() would overwrite speed and self before they can be checked. The
    // pointer still held in `bomb` keeps the first object alive, so equal pointers do mean the
    // same object.
    auto again = EffectLauncher::take<EffectFeiTingPaoDan>(kRoot + kBomb, {4, 2, 0});
    EXPECT_EQ(again, bomb) << "the same pooled object";
    EXPECT_FLOAT_EQ(again->speed, 1.0f);
    EXPECT_EQ(again->totalFrame, 0);
    EXPECT_FALSE(again->self.get());
    again->path = kRoot + kBomb;
    EffectLauncher::launch(again, level->battle());
    // The last use ended with the two children the other way round, so this fails if their state
    // is not restored.
    EXPECT_TRUE(shown(*again, "paodan"));
    EXPECT_FALSE(shown(*again, "baozha"));
}

} // namespace
} // namespace battle
