/*
 * Fires shots from their shipped effect templates at a monster that keeps walking away and checks
 * that each lands exactly once and is then released. A table row names a template and binds the
 * effect type to it; homing or aimed takes the effect, fills in its fields and launches it into
 * the battle. A hit shows up either in the target's damages or in the skill's hits, so the test
 * watches both. The shooter and its skill serve all rows, while the target is new for each.
 */
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectB1RobotFire.h"
#include "battle/effects/EffectFeiLongHuoQiu.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectPoison.h"
#include "battle/effects/EffectShuiPao.h"
#include "battle/effects/EffectThornsSkillA.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/SpriteAnimation.h"
#include "tests/game/TowerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace battle {
namespace {

// The shipped templates of the shots that chase a moving target, each fired the way its creators
// fire it at a monster walking away from it.
class HomingTemplatesTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        bundles.add("effect", tests::shippedEntries({"effect"}));
        bundles.install();
        // Effects taken from the pool are made by the game's own instantiate, which needs the
        // bundles installed above.
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
        startBattle();
        shooter = unit<FakeTower>("shooter");
        level->AddTower(shooter);
        skill = std::make_shared<WatchedSkill>(kSkill, 0, shooter);
        shooter->skills->AddSkill(skill);
    }

public:
    // Every picture the template names is in the atlas, flip-books included.
    static void expectPictures(const engine::GameObject& object) {
        for (const auto& renderer : object.getComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_NE(renderer->sprite, nullptr) << renderer->gameObject().name();
        }
        for (const auto& flipBook : object.getComponentsInChildren<flow::SpriteAnimation>(true)) {
            // A flip-book needs at least two pictures to show any motion.
            EXPECT_GE(flipBook->sprites.size(), 2u) << flipBook->gameObject().name();
        }
    }

    template <class T>
    std::shared_ptr<T> take(const std::string& path) {
        // Starts half a unit above the ground at the origin. A missing template is reported here
        // and returned as null, and the callers then skip the launch.
        auto effect = EffectLauncher::take<T>(path, {0, 0.5f, 0});
        EXPECT_NE(effect, nullptr) << path;
        if (effect) {
            expectPictures(effect->gameObject());
        }
        return effect;
    }
    // Launches a shot of 10 damage of the kinds that fly at `enemy`.
    template <class T>
    void homing(const std::string& path) {
        if (auto shot = take<T>(path)) {
            // The fields are set between take and launch, so the shot knows its target and damage
            // before it starts to fly.
            shot->enemy = target;
            shot->self = shooter;
            shot->path = path;
            shot->damage = 10;
            EffectLauncher::launch(shot, level->battle());
        }
    }
    // Launches one of the kinds that fly at `target`; the thorn strikes through the skill.
    template <class T>
    void aimed(const std::string& path) {
        if (auto effect = take<T>(path)) {
            effect->self = shooter;
            effect->target = target;
            effect->path = path;
            // Chosen at compile time for each effect type. The thorn gets a callback in place of a
            // damage value, so its hit is recorded in skill->hits and not by a damage set here.
            if constexpr (std::is_same_v<T, EffectThornsSkillA>) {
                effect->attackCallBack = skill->callback(&WatchedSkill::hit);
            } else {
                effect->damage = 10;
            }
            EffectLauncher::launch(effect, level->battle());
        }
    }

    tests::BundleFolder bundles;
    std::shared_ptr<FakeTower> shooter;
    std::shared_ptr<WatchedSkill> skill;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(HomingTemplatesTest, EveryShotReachesAWalkingTargetFromItsShippedTemplate) {
    using Fire = std::function<void(HomingTemplatesTest&, const std::string&)>;
    // Hides the effect type behind one signature, so that shots of different classes fit in one
    // table.
    struct Case {
        const char* name;
        Fire fire;
    };
    const Fire guangQiu = [](HomingTemplatesTest& t, const std::string& p) {
        t.homing<BaseEffectGuangQiu>(p);
    };
    const Case cases[] = {
        {"guangjian", guangQiu},
        {"arrow", guangQiu},
        {"towerEffect/zidan", guangQiu},
        {"towerEffect/bingci", guangQiu},
        {"towerEffect/feihua", guangQiu},
        {"shengbo", guangQiu},
        {"monster1018_attackEffect", guangQiu},
        {"monster1014_attackEffect", guangQiu},
        {"monster1025_attackEffect_guangshu", guangQiu},
        {"monster1031_skill1Effect_guangzhu", guangQiu},
        {"towerEffect/shuipao",
         [](HomingTemplatesTest& t, const std::string& p) {
             t.homing<EffectShuiPao>(p);
         }},
        {"duyao",
         [](HomingTemplatesTest& t, const std::string& p) {
             t.homing<EffectPoison>(p);
         }},
        {"B1RobotEffect",
         [](HomingTemplatesTest& t, const std::string& p) {
             t.aimed<EffectB1RobotFire>(p);
         }},
        {"towerEffect/thorns",
         [](HomingTemplatesTest& t, const std::string& p) {
             t.aimed<EffectThornsSkillA>(p);
         }},
        {"feilonghuoqiu",
         [](HomingTemplatesTest& t, const std::string& p) {
             t.aimed<EffectFeiLongHuoQiu>(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        target = monster({3, 0, 1});
        frame();
        step();
        // The skill is shared by the rows, so a hit left from an earlier thorn would end the loop
        // below at once.
        skill->hits.clear();
        c.fire(*this, "assets/gamelogic/res/prefab/effect/" + std::string(c.name) + ".prefab");
        ASSERT_EQ(effects().count(), 1u);
        int steps = 0;
        // The target moves 0.05 along x before each step, from 3 to at most 9 over 120 steps, so a
        // shot aimed only at its first position would fall behind. The loop ends on the first hit
        // of either kind.
        for (; steps < 120 && target->damages == 0 && skill->hits.empty(); ++steps) {
            target->transform().setPosition(target->transform().position() + engine::Vector3{0.05f, 0, 0});
            step();
        }
        EXPECT_LT(steps, 120) << "it arrived";
        // Exactly one hit in total, whichever way the effect reports it.
        EXPECT_EQ(target->damages + static_cast<int>(skill->hits.size()), 1);
        // Gives the effect time to play out after the hit; the count must then be back at zero, or
        // the next row would find more than one effect.
        step(40);
        EXPECT_EQ(effects().count(), 0u) << "over and released";
        // Takes this monster out of the fight before the next row brings its own.
        target->isDead = true;
    }
}

} // namespace
} // namespace battle
