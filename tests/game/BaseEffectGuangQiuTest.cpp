/*
 * Tests a homing shot from launch to arrival, and the knock-back it can start. A shot is taken
 * from the effect pool, filled with target, shooter and damage, then launched into the battle,
 * whose logic steps move it. It arrives by reaching its target or when its flight time is up, and
 * it ends without damage if the target is gone. The tests read the target's hit points, the count
 * of running effects and the pool to see which of these happened.
 */
#include "battle/effects/BaseEffectGuangQiu.h"

#include "battle/effects/EffectLauncher.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace battle {
namespace {

// Taking a shot and counting the pooled ones both use this path, so they speak of the same pool.
const std::string kPath = "assets/gamelogic/res/prefab/effect/arrow.prefab";

// The two ways a target ends before a shot or a push is done with it.
struct Ending {
    const char* name;
    // Ends the given monster. The tests keep their own pointer to it, so its counters and position
    // can still be read after it is destroyed.
    std::function<void(FakeEnemy&)> end;
};
const std::vector<Ending>& endings() {
    static const std::vector<Ending> all{
        {"killed",
         [](FakeEnemy& m) {
             m.isDead = true;
         }},
        {"destroyed",
         [](FakeEnemy& m) {
             engine::Component::destroy(m.shared_from_this());
         }},
    };
    return all;
}

class BaseEffectGuangQiuTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // The template is parsed from text here, so no bundle is needed. Its speed of 0.5 is what
        // a shot has unless a test changes it before launching.
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::parse(
                       R"({"name": "arrow", "components": [{"type": "BaseEffectGuangQiu", "speed": 0.5}]})",
                       path)
                ->instantiate(nullptr);
        });
        // Comes before the units are made, because a unit takes the current level when it is
        // created.
        startBattle();
        shooter = unit<FakeTower>("shooter");
        target = monster({2, 0, 0});
    }
    // A shot of `damage` from `from` at the target, filled; monsters at z = 0 stand at height 0.5
    // once ticked, so shots start there too and fly level.
    std::shared_ptr<BaseEffectGuangQiu> fire(engine::Vector3 from = {0, 0.5f, 0}, double damage = 10) {
        auto shot = EffectLauncher::take<BaseEffectGuangQiu>(kPath, from);
        EXPECT_NE(shot, nullptr);
        shot->enemy = target;
        shot->self = shooter;
        shot->path = kPath;
        shot->damage = damage;
        shot->damageType = data::GameConst::P_DAMAGE;
        return shot;
    }
    // Hands the shot back, so a test can launch the result of fire() in one line and still watch
    // it.
    std::shared_ptr<BaseEffectGuangQiu> launch(std::shared_ptr<BaseEffectGuangQiu> shot) {
        EffectLauncher::launch(shot, level->battle());
        return shot;
    }

    std::shared_ptr<FakeTower> shooter;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(BaseEffectGuangQiuTest, TheFlightTimeIsTheDistanceOverTheSpeedCutTowardZero) {
    struct Case {
        const char* name;
        float speed;
        int life;
    };
    // 2 / 0.5 = 4, 2 / 0.3 = 6.67 cut to 6, and 2 / 3 = 0.67 cut to 0.
    const Case cases[] = {{"2 at 0.5", 0.5f, 4}, {"2 at 0.3", 0.3f, 6}, {"2 at 3", 3.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shot = fire();
        shot->speed = c.speed;
        // The speed has to be set first, since Play works out the flight time from it. Play is
        // called without the launcher here, so the test releases the shot itself.
        shot->Play();
        EXPECT_EQ(shot->lifeFrameTime, c.life);
        EXPECT_TRUE(shot->isRun);
        shot->Release();
    }
}

TEST_F(BaseEffectGuangQiuTest, ATargetNearerThanTheSpeedIsHitInTheFirstStep) {
    target->transform().setPosition({0.3f, 0, 0});
    launch(fire());
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 990);
    EXPECT_EQ(effects().count(), 0u) << "released at the end of the step";
    EXPECT_EQ(library::EffectPool::pooledCount(kPath), 1u);
}

TEST_F(BaseEffectGuangQiuTest, ATargetThatRunsAwayIsHitWhenTheFlightTimeIsUpWhereverTheShotIs) {
    auto shot = launch(fire());
    ASSERT_EQ(shot->lifeFrameTime, 4);
    for (int i = 1; i <= 3; ++i) {
        // The target gains 1 a step and the shot flies 0.5, so after three steps the target is at
        // 5 and the shot no further than 1.5. The hit in step 4 can only come from the flight
        // time.
        target->transform().setPosition({2.0f + i, 0, 0});
        step();
        EXPECT_DOUBLE_EQ(target->hp(), 1000) << "step " << i;
    }
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 990);
    EXPECT_LT(shot->transform().position().x, 2.0f) << "far short of the target";
}

TEST_F(BaseEffectGuangQiuTest, WithNoFlightTimeOnlyReachingTheTargetEndsTheFlight) {
    auto shot = fire();
    shot->speed = 3;
    launch(shot);
    ASSERT_EQ(shot->lifeFrameTime, 0) << "2 at 3";
    // Three steps of 3 bring the shot to 9. The 2 that are left are less than one step, so the
    // fourth step hits.
    target->transform().setPosition({11, 0, 0});
    step(3);
    EXPECT_DOUBLE_EQ(target->hp(), 1000) << "no arrival by time";
    EXPECT_FLOAT_EQ(shot->transform().position().x, 9);
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 990);
}

TEST_F(BaseEffectGuangQiuTest, AShotWhoseTargetDiedOrWentEndsWithoutDamage) {
    for (const Ending& c : endings()) {
        SCOPED_TRACE(c.name);
        // Each ending needs a fresh monster, as the one before is dead or destroyed.
        target = monster({2, 0, 0});
        auto shot = launch(fire());
        step();
        c.end(*target);
        // Read after the ending, so that only damage from the shot's next step could raise it.
        const int damages = target->damages;
        step();
        EXPECT_EQ(target->damages, damages);
        EXPECT_EQ(effects().count(), 0u);
        EXPECT_FALSE(shot->enemy.get()) << "a pooled shot holds no unit";
    }
}

TEST_F(BaseEffectGuangQiuTest, ADelayedShotWaitsBeforeItMoves) {
    auto shot = fire();
    shot->delay = 3;
    launch(shot);
    step(3);
    EXPECT_FLOAT_EQ(shot->transform().position().x, 0);
    EXPECT_EQ(shot->currentFrame, 0);
    step();
    EXPECT_FLOAT_EQ(shot->transform().position().x, 0.5f);
    // The flight time of 4 starts after the delay: three steps of waiting and four of flight put
    // the hit in step 7.
    step(3);
    EXPECT_DOUBLE_EQ(target->hp(), 990);
}

TEST_F(BaseEffectGuangQiuTest, ANonPositiveSpeedGivesNoFlightTimeAndALog) {
    tests::LogCapture log;
    for (const float speed : {0.0f, -1.0f}) {
        SCOPED_TRACE(speed);
        auto shot = fire();
        shot->speed = speed;
        launch(shot);
        EXPECT_EQ(shot->lifeFrameTime, 0);
        step(50);
        EXPECT_TRUE(shot->isRun) << "it never arrives by time";
        EXPECT_DOUBLE_EQ(target->hp(), 1000);
        // Such a shot would run on for good, so it is taken out by hand before the next case.
        effects().removeEffect(shot);
    }
    EXPECT_EQ(log.count("gives no flight time"), 2u);
}

TEST_F(BaseEffectGuangQiuTest, AShotOfNoSpeedHoldsItsPlaceAndArrivesOnlyOnItsAimPoint) {
    // The monster takes its height in this step; the aim points read below would otherwise be out
    // of date.
    step();
    struct Case {
        const char* name;
        float speed;
        bool onAimPoint;
    };
    const Case cases[] = {
        {"backwards, on the aim point", -1.0f, true},
        {"still, on the aim point", 0.0f, true},
        {"backwards, short of the aim point", -1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vector3 aim = target->getHitPos().position();
        const engine::Vector3 from = c.onAimPoint ? aim : aim - engine::Vector3{1, 0, 0};
        auto shot = fire(from);
        shot->speed = c.speed;
        launch(shot);
        // The cases share one monster and its wounds add up, so each compares with the hit points
        // just before its own step.
        const double hp = target->hp();
        step();
        const engine::Vector3 at = shot->transform().position();
        // On the aim point the way left has length 0, and a direction made by dividing by that
        // length would not be a finite number.
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
        EXPECT_EQ(target->hp() < hp, c.onAimPoint);
        if (!c.onAimPoint) {
            EXPECT_EQ(at, from) << "it never backs away";
            effects().removeEffect(shot);
        }
    }
}

TEST_F(BaseEffectGuangQiuTest, APooledShotStartsFromItsTemplateNotFromItsLastUse) {
    auto shot = fire();
    shot->delay = 5;
    shot->back = true;
    shot->speed = 2;
    launch(shot);
    // The shot still has its delay of 5 to wait out, yet one step returns it to the pool: a dead
    // target ends a waiting shot too.
    target->isDead = true;
    step();
    ASSERT_EQ(library::EffectPool::pooledCount(kPath), 1u);
    auto again = fire();
    EXPECT_EQ(again, shot) << "the same pooled object";
    EXPECT_EQ(again->delay, 0);
    EXPECT_FALSE(again->back);
    EXPECT_FLOAT_EQ(again->speed, 0.5f);
}

TEST_F(BaseEffectGuangQiuTest, AKnockBackPushesTheTargetTwoUnitsAlongTheFlightOverThirtySteps) {
    target->transform().setPosition({0.3f, 0, 0});
    step(); // the monster takes its height, so the flight is level
    const float x = target->transform().position().x;
    auto shot = fire();
    shot->back = true;
    launch(shot);
    step(); // the arrival, and the push's first step
    EXPECT_FALSE(shot->back);
    EXPECT_GT(target->transform().position().x, x);
    // Rendered time alone moves nothing: a paused battle holds the push.
    const engine::Vector3 held = target->transform().position();
    frame();
    EXPECT_EQ(target->transform().position(), held);
    // Beside the unit's own movement: a step of its own is kept.
    target->transform().setPosition(target->transform().position() + engine::Vector3{0, 0, 1});
    // The arrival step was the push's first, so this makes 29 of 30: the target is still short of
    // 2 units and the push still runs. The step after it completes both.
    step(28);
    EXPECT_LT(target->transform().position().x, x + 2);
    EXPECT_EQ(effects().count(), 1u);
    step();
    EXPECT_NEAR(target->transform().position().x, x + 2, 1e-4);
    // The 1 along z is still there at the end, so the push adds to the position instead of writing
    // a path fixed at its start.
    EXPECT_NEAR(target->transform().position().z, 1, 1e-4);
    EXPECT_EQ(effects().count(), 0u) << "released in its last step";
}

TEST_F(BaseEffectGuangQiuTest, TheKnockBackStopsWhenTheTargetDiesOrIsDestroyed) {
    for (const Ending& c : endings()) {
        SCOPED_TRACE(c.name);
        target = monster({0.3f, 0, 0});
        auto shot = fire();
        shot->back = true;
        launch(shot);
        // At 0.3 the shot arrives in the first step, so the push is 10 steps into its 30 when the
        // target ends, and the rest of the way is dropped.
        step(10);
        const engine::Vector3 stopped = target->transform().position();
        c.end(*target);
        step();
        EXPECT_EQ(target->transform().position(), stopped);
        EXPECT_EQ(effects().count(), 0u);
    }
}

TEST_F(BaseEffectGuangQiuTest, ABlowThatKillsKnocksNothingBack) {
    target->transform().setPosition({0.3f, 0, 0});
    // 5000 is more than the monster's 1000 hit points. With a survivor one effect, the push, would
    // still be running after this step.
    auto shot = fire({0, 0.5f, 0}, 5000);
    shot->back = true;
    launch(shot);
    step();
    EXPECT_TRUE(target->isDead);
    EXPECT_EQ(effects().count(), 0u);
}

} // namespace
} // namespace battle
