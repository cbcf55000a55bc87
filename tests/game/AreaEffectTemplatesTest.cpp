/*
 * Runs effect templates from the shipped content in a live battle and checks how long they last
 * and how one of their parts is coloured. The set-up installs the bundle and points the effect
 * pool at the game's own instantiation, so a path given to `firePlain` yields the real template.
 * `firePlain` finds out which kind of effect the object carries, fills in that kind's unit fields
 * and launches it. The tests then advance the battle by steps or frames and look at the effect
 * list or the renderers.
 */
#include "battle/effects/BaseEffect.h"
#include "battle/effects/ChangeColor.h"
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectBingZhui.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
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
    // The bundle and the template source are in place before the battle starts and before anything
    // is fired, since `firePlain` depends on both.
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
        // The kind is not known yet, so the object is taken as a plain component and then searched
        // for the known kinds; the first one found decides which fields are filled.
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
        // An object with none of the known kinds is not launched, and the caller gets null.
        if (effect) {
            EffectLauncher::launch(effect, level->battle());
        }
        return effect;
    }

    tests::BundleFolder bundles;
    std::shared_ptr<FakeTower> caster;
    std::shared_ptr<FakeEnemy> target;
};

// The length is pinned to one step: "jisha" must still be registered after 29 steps and be gone
// after the 30th. Since an effect has ended before the next is fired, the cases can share the
// caster and the target.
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

// The colour setter gives its picture the template's colour when it starts: a mesh's as an
// override of this renderer only, a sprite's as its tint.
TEST_F(AreaEffectTemplatesTest, TheColourSetterTintsItsPictureWhenItStarts) {
    const auto mark = firePlain("zixue");
    ASSERT_NE(mark, nullptr);
    // IEffect does not lead to the game object by itself, so the pointer is cast across to the
    // component side of the same object; the setter may sit on a child.
    const auto setter = std::dynamic_pointer_cast<engine::Component>(mark)
                            ->gameObject()
                            .getComponentInChildren<ChangeColor>();
    ASSERT_NE(setter, nullptr);
    // The colour is applied when the setter starts, which takes a frame.
    frame();
    const engine::Color tint = setter->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(tint.r, setter->color.r);
    EXPECT_FLOAT_EQ(tint.g, setter->color.g);
    EXPECT_FLOAT_EQ(tint.b, setter->color.b);

    auto shared = std::make_shared<engine::Material>();
    const auto plane = engine::GameObject::create("plane");
    const auto renderer = plane->addComponent<engine::MeshRenderer>();
    renderer->setSharedMaterial(shared);
    // Set before the frame, so the setter starts with green. Green has a red part of 0, so the
    // shared material's red staying at 1 proves that the colour went to the override.
    plane->addComponent<ChangeColor>()->color = engine::Color{0, 1, 0, 1};
    frame();
    ASSERT_TRUE(renderer->baseColorOverride.has_value());
    EXPECT_FLOAT_EQ(renderer->baseColorOverride->g, 1);
    EXPECT_FLOAT_EQ(shared->color.r, 1) << "the shared material keeps its colour";
}

} // namespace
} // namespace battle
