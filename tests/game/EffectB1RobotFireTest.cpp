/*
 * A ball robot fires bolts at a soldier, and the tests follow them step by step. In each step a
 * bolt either hits, if the distance left is below its speed, or moves on by its speed towards
 * where the target is now. A dead or destroyed target ends it without damage. Ended bolts go back
 * to the pool and are handed out again, so the last test checks that nothing of an earlier flight
 * stays.
 */
#include "battle/effects/EffectB1RobotFire.h"

#include "battle/effects/EffectLauncher.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

const std::string kPath = "assets/gamelogic/res/prefab/effect/B1RobotEffect.prefab";

class EffectB1RobotFireTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::
                parse(R"({"name": "B1RobotEffect", "components": [{"type": "EffectB1RobotFire", "speed": 0.5}]})",
                      path)
                    ->instantiate(nullptr);
        });
        startBattle();
        robot = monster({-1, 0, 0});
        target = soldier();
        frame();
        step();
    }

    std::shared_ptr<FakeSoldier> soldier() {
        auto made = unit<FakeSoldier>("soldier", {1, 0, 0});
        made->maxHp = 1000;
        made->setHp(1000);
        level->AddSolider(made);
        return made;
    }
    // What the ball robot's attack does: a bolt of `damage` from `from` at its target.
    std::shared_ptr<EffectB1RobotFire> fire(engine::Vector3 from = {0, 0.5f, 0}, double damage = 10) {
        // The fields are filled between take and launch, so the launch already sees the target:
        // the bolt faces it before its first step. `target` is the fixture's current soldier, so a
        // test that wants another one must replace it before firing.
        auto bolt = EffectLauncher::take<EffectB1RobotFire>(kPath, from);
        EXPECT_NE(bolt, nullptr);
        if (bolt) {
            bolt->self = robot;
            bolt->target = target;
            bolt->path = kPath;
            bolt->damage = damage;
            bolt->damageType = data::GameConst::P_DAMAGE;
            EffectLauncher::launch(bolt, level->battle());
        }
        return bolt;
    }

    std::shared_ptr<FakeEnemy> robot;
    std::shared_ptr<FakeSoldier> target;
};

TEST_F(EffectB1RobotFireTest, ItHitsOnlyWhenTheDistanceLeftIsStrictlyBelowItsSpeed) {
    auto bolt = fire();
    EXPECT_GT((bolt->transform().rotation() * engine::Vector3::forward()).x, 0.99f) << "it faces the target";
    // The gap is 1 at first and the speed 0.5. Step one leaves 0.5, step two finds 0.5, which is
    // not below 0.5, and moves again, and step three finds 0 and hits for 10.
    step();
    EXPECT_FLOAT_EQ(bolt->transform().position().x, 0.5f);
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 1000) << "exactly its speed away: it moves once more";
    EXPECT_FLOAT_EQ(bolt->transform().position().x, 1.0f);
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 990);
    EXPECT_EQ(effects().count(), 0u);
}

TEST_F(EffectB1RobotFireTest, ItHasNoFlightTimeAndChasesARunningTarget) {
    auto bolt = fire();
    // The target runs as fast as the bolt flies: each pass widens the gap from 1 to 1.5 and the
    // bolt closes it to 1 again, so it never comes below 0.5. Twenty steps without an end show
    // that no flight time runs out.
    for (int i = 0; i < 20; ++i) {
        target->transform().setPosition(target->transform().position() + engine::Vector3{0.5f, 0, 0});
        step();
    }
    EXPECT_DOUBLE_EQ(target->hp(), 1000);
    EXPECT_TRUE(bolt->isRun);
    target->transform().setPosition(bolt->transform().position());
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 990);
}

TEST_F(EffectB1RobotFireTest, ABoltWhoseTargetDiedOrWentEndsWithoutDamage) {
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
        // Each case uses up its soldier, so the next needs a new one. The fixture's pointer keeps
        // even the destroyed one readable for the damage count below.
        target = soldier();
        frame();
        step();
        auto bolt = fire();
        step();
        c.end(*target);
        step();
        EXPECT_EQ(target->damages, 0);
        EXPECT_EQ(effects().count(), 0u);
        EXPECT_FALSE(bolt->target.get()) << "a pooled bolt holds no unit";
    }
}

TEST_F(EffectB1RobotFireTest, APooledBoltStartsFromItsTemplateSpeed) {
    auto bolt = fire();
    // Changed after the launch, so only a reset on reuse can bring back 0.5. The dead target then
    // ends the bolt in the next step and sends it to the pool.
    bolt->speed = 3;
    target->isDead = true;
    step();
    ASSERT_EQ(library::EffectPool::pooledCount(kPath), 1u);
    target = soldier();
    frame();
    step();
    auto again = fire();
    // The same object comes back, which makes the speed check below one of a reused bolt and not
    // of a new one.
    EXPECT_EQ(again, bolt);
    EXPECT_FLOAT_EQ(again->speed, 0.5f);
    step(3);
    EXPECT_DOUBLE_EQ(target->hp(), 990);
}

} // namespace
} // namespace battle
