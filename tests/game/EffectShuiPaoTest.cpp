/*
 * Checks a projectile that flies level to its target's feet at a fixed distance a step and deals
 * its damage on arrival. SetUp installs a template source, starts the battle and then makes the
 * shooter and the target, with a frame and a step so that both have started. The tests fire
 * through one helper and compare position, flight time, hit points and pool contents.
 */
#include "battle/effects/EffectShuiPao.h"

#include "battle/effects/EffectLauncher.h"
#include "engine/render/ParticleSystem.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

namespace battle {
namespace {

const std::string kPath = "assets/gamelogic/res/prefab/effect/towerEffect/shuipao.prefab";

class EffectShuiPaoTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        // The source answers any path with the same object, so a wrong path would not show up here
        // as a missing template.
        library::EffectPool::setTemplateSource([](const std::string& path) {
            return engine::ObjectTemplate::parse(R"({"name": "shuipao",
                "components": [{"type": "EffectShuiPao", "speed": 0.5, "ps": "spray"}],
                "children": [{"name": "spray", "components": [{"type": "ParticleSystem"}]}]})",
                                                 path)
                ->instantiate(nullptr);
        });
        startBattle();
        shooter = unit<FakeTower>("black water");
        target = tallMonster({2, 0, 0});
        frame();
        step();
    }

    // A monster whose hit point stands a unit above its feet.
    std::shared_ptr<FakeEnemy> tallMonster(engine::Vector3 at) {
        // Created inactive so that the hit point's path, the hit points and the level are in place
        // before activation; setActive(true) therefore comes after them.
        auto object = engine::GameObject::create("tall", false);
        object->transform().setPosition(at);
        auto hit = engine::GameObject::create("hit");
        hit->transform().setParent(&object->transform(), false);
        hit->transform().setLocalPosition({0, 1, 0});
        object->addComponent<RecordingAnimation>();
        auto made = object->addComponent<FakeEnemy>();
        made->hitPosPath = "hit";
        made->maxHp = 1000;
        made->setHp(1000);
        made->currentLevel = level;
        object->setActive(true);
        level->AddEnemy(made);
        return made;
    }
    // What the black-water tower's attack does.
    std::shared_ptr<EffectShuiPao> fire(engine::Vector3 from = {0, 0.5f, 0}) {
        // The fields are filled between take and launch because the launch already uses them: the
        // flight time is fixed by the time this helper returns.
        auto shot = EffectLauncher::take<EffectShuiPao>(kPath, from);
        EXPECT_NE(shot, nullptr);
        // EXPECT_NE reports a null but does not leave the function, hence the second check.
        if (shot) {
            shot->enemy = target;
            shot->self = shooter;
            shot->path = kPath;
            shot->damage = 10;
            shot->damageType = data::GameConst::M_DAMAGE;
            EffectLauncher::launch(shot, level->battle());
        }
        return shot;
    }

    std::shared_ptr<FakeTower> shooter;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(EffectShuiPaoTest, TheBubbleFliesAtTheTargetsFeetNotItsHitPoint) {
    ASSERT_NEAR(target->getHitPos().position().y, 1.5f, 1e-5) << "the fixture's hit point is raised";
    auto shot = fire();
    // From x = 0 to x = 2 at 0.5 a step makes 4 steps. Aimed at the raised hit point, the shot
    // would have to climb from 0.5 to 1.5.
    EXPECT_EQ(shot->lifeFrameTime, 4) << "2 units to the feet at 0.5";
    step();
    EXPECT_NEAR(shot->transform().position().y, 0.5f, 1e-5) << "level with the feet";
    EXPECT_NEAR(shot->transform().position().x, 0.5f, 1e-5);
    const engine::Vector3 facing = shot->transform().rotation() * engine::Vector3::forward();
    EXPECT_NEAR(facing.y, 0, 1e-5);
    step(3);
    EXPECT_DOUBLE_EQ(target->hp(), 990);
    EXPECT_EQ(effects().count(), 0u);
}

TEST_F(EffectShuiPaoTest, TheTemplateNamesItsSprayAndAPooledBubbleStartsFromItsTemplate) {
    auto shot = fire();
    ASSERT_NE(shot->ps, nullptr);
    EXPECT_EQ(shot->ps->gameObject().name(), "spray");
    // The changed speed marks the object: if it survived the pool, the second flight would not
    // take 4 steps again.
    shot->speed = 5;
    // A dead target ends the flight at the next step without damage, which puts the bubble in the
    // pool well before its 4 steps are up.
    target->isDead = true;
    step();
    EXPECT_DOUBLE_EQ(target->hp(), 1000);
    ASSERT_EQ(library::EffectPool::pooledCount(kPath), 1u);
    target = tallMonster({2, 0, 0});
    step();
    auto again = fire();
    EXPECT_EQ(again, shot);
    EXPECT_FLOAT_EQ(again->speed, 0.5f);
    EXPECT_EQ(again->lifeFrameTime, 4);
}

} // namespace
} // namespace battle
