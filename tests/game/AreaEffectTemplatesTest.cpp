#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectBingZhui.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "tests/game/ShippedContent.h"
#include "tests/game/TowerFixture.h"
#include "tests/support/BundleFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace battle {
namespace {

// The game's own templates, fired the plain way (a firing unit, a target, Play): each runs
// its template's course and ends, so every one of them can be shown by itself.
class AreaEffectTemplatesTest : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        bundles.add("battle", tests::shippedEntries({"effect"}));
        bundles.install();
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
        startBattle();
        caster = unit<FakeTower>("caster");
        target = monster({1, 0, 1}, 100);
        frame();
    }

    // Fires the template `name` at the target with the unit fields of its kind; null when the
    // template has none of the kinds this knows.
    std::shared_ptr<IEffect> firePlain(const std::string& name) {
        const std::string path = "assets/gamelogic/res/prefab/effect/" + name + ".prefab";
        const auto object = EffectLauncher::take<engine::Component>(path, target->transform().position());
        if (!object) {
            return nullptr;
        }
        std::shared_ptr<IEffect> effect;
        if (const auto e = object->getComponent<BaseEffect>()) {
            e->path = path;
            e->self = caster;
            e->target = target;
            effect = e;
        } else if (const auto e = object->getComponent<EffectAddHp>()) {
            e->path = path;
            e->self = caster;
            e->enemy = target;
            effect = e;
        } else if (const auto e = object->getComponent<EffectBingZhui>()) {
            e->path = path;
            e->enemy = target;
            effect = e;
        } else if (const auto e = object->getComponent<EffectLongJuanFeng>()) {
            e->path = path;
            effect = e;
        }
        if (effect) {
            EffectLauncher::launch(effect, level->battle());
        }
        return effect;
    }

    tests::BundleFolder bundles;
    std::shared_ptr<FakeTower> caster;
    std::shared_ptr<FakeEnemy> target;
};

TEST_F(AreaEffectTemplatesTest, EveryTemplateFiredThePlainWayRunsItsCourseAndEnds) {
    struct Case {
        const char* name;
        int steps;
    };
    const Case cases[] = {
        {"jisha", 30},
        {"zixue", 30},
        {"towerEffect/jingjizhihuan", 300},
        {"towerEffect/renjia", 300},
        {"towerEffect/heishuifushi", 300},
        {"towerEffect/bingxuejianglin", 30},
        {"towerEffect/tengmanchanrao", 300},
        {"samanSpeed", 30},
        {"huixue", 30},
        {"towerEffect/bingrenbingci", 10},
        {"monster1029_skill1Effect", 15},
        {"dadaobiEffect", 90},
        {"shalujian", 60},
        {"hongyundenglong", 1800},
        {"xuanhuangta", 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto effect = firePlain(c.name);
        ASSERT_NE(effect, nullptr);
        step(c.steps - 1);
        EXPECT_TRUE(effects().contains(effect));
        step();
        EXPECT_FALSE(effects().contains(effect));
    }
}

} // namespace
} // namespace battle
