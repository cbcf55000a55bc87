/*
 * Checks the effect templates the game ships, not the made-up ones ShellFixture writes. SetUp
 * packs the real files into a bundle and then points EffectPool at the game's own loader, so
 * whatever the pool hands out is built from them. The first test inspects each object as it comes
 * from the pool, before any launch. The second plays a cannon shell and then a meteor in the
 * running battle, moving both on by pairs of step() and frame().
 */
#include "battle/effects/ShellRegistration.h"

#include "battle/effects/EffectFeiJian.h"
#include "battle/effects/EffectFeiTingPaoDan.h"
#include "battle/effects/EffectJinPuppetPaoDan.h"
#include "battle/effects/EffectLauncher.h"
#include "battle/effects/EffectLiuXing.h"
#include "battle/effects/EffectMissileTower.h"
#include "battle/effects/EffectMissileTowerDaoDan.h"
#include "battle/effects/EffectMonster1027AttackEffect.h"
#include "battle/effects/EffectPaoDan.h"
#include "data/GameConst.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/SpriteAnimation.h"
#include "flow/UVAnimation.h"
#include "tests/game/ShellFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>

namespace battle {
namespace {

// Each instance is a plain function, so the case table can hold the check for a component type as
// a function pointer.
template <class T>
bool has(const engine::GameObject& object) {
    return object.getComponent<T>() != nullptr;
}

// The game's own templates of the shells and special flights, from the shipped effect bundle.
class ShellRegistrationTest : public ShellFixture {
protected:
    // The base has to run first: it installs its own template source, which would otherwise
    // replace the one set at the end here.
    void SetUp() override {
        ShellFixture::SetUp();
        // This takes the files lying directly in the generated images folder and not those in its
        // subfolders, so the sheet under texture has to be added by hand. Its key comes out in
        // lower case, ending in image/texture/baozhasheet.png.
        auto entries = tests::shippedEntries({"effect"});
        // The explosion sheet is a loose texture, beside the atlases.
        entries[tests::resourcePath("image/texture/baozhaSheet.png")] =
            tests::fileBytes(TALLOWFEN_GENERATED_IMAGES "/texture/baozhaSheet.png");
        bundles.add("effect", entries);
        bundles.install();
        library::EffectPool::setTemplateSource(&flow::GameControl::instantiate);
    }
    tests::BundleFolder bundles;
};

TEST_F(ShellRegistrationTest, EveryShippedTemplateCarriesItsKindWithItsPartsAndPictures) {
    struct Case {
        const char* name;
        bool (*kind)(const engine::GameObject&);
        // Children that must exist under exactly these names, each with a picture of its own.
        std::vector<const char*> parts;
    };
    // The names differ between kinds: feitingpaodan and liuxing call the flying part paodan where
    // other shells have baodan, and feijian has a single part and no explosion.
    const Case cases[] = {
        {"paodan.prefab", &has<EffectPaoDan>, {"baodan", "baozha"}},
        {"jiguanpaodan.prefab", &has<EffectPaoDan>, {"baodan", "baozha"}},
        {"shuqiu.prefab", &has<EffectPaoDan>, {"baodan", "baozha"}},
        {"towerEffect/paodan1.prefab", &has<EffectMissileTower>, {"baodan", "baozha"}},
        {"towerEffect/daodan.prefab", &has<EffectMissileTowerDaoDan>, {"baodan", "baozha"}},
        {"monster1027_attackEffect.prefab", &has<EffectMonster1027AttackEffect>, {"baodan", "baozha"}},
        {"feitingpaodan.prefab", &has<EffectFeiTingPaoDan>, {"paodan", "baozha"}},
        {"jinPuppetPaoDan.prefab", &has<EffectJinPuppetPaoDan>, {"baodan", "baozha"}},
        {"towerEffect/feijian.prefab", &has<EffectFeiJian>, {"picture"}},
        {"liuxing.prefab", &has<EffectLiuXing>, {"paodan", "baozha"}},
    };
    // Capturing starts before the first object is built, so the check after the loop covers the
    // building of all of them.
    tests::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto object = library::EffectPool::getEffect(kRoot + c.name);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(c.kind(*object));
        for (const char* part : c.parts) {
            const engine::Transform* found = object->transform().find(part);
            ASSERT_NE(found, nullptr) << part;
            const engine::GameObject& shown = found->gameObject();
            const auto sprite = shown.getComponent<engine::SpriteRenderer>();
            const auto sheet = shown.getComponent<engine::MeshRenderer>();
            // A part may be drawn by a sprite or by a textured mesh. A renderer alone is not
            // enough: one whose picture did not load fails here.
            EXPECT_TRUE((sprite && sprite->sprite) || (sheet && sheet->sharedMaterial()->mainTexture))
                << part << ": its picture is in the bundles";
        }
        // Guarded because feijian has no such child; for the other kinds the loop above has
        // already insisted on it.
        if (const engine::Transform* found = object->transform().find("baozha")) {
            const engine::GameObject& explosion = found->gameObject();
            EXPECT_FALSE(explosion.activeSelf()) << "the explosion waits for the landing";
            EXPECT_TRUE(explosion.getComponent<flow::UVAnimation>() ||
                        explosion.getComponent<flow::SpriteAnimation>())
                << "it plays as a flip-book";
        }
    }
    EXPECT_FALSE(log.contains("no object")) << "every part the kinds look for is there";
}

TEST_F(ShellRegistrationTest, TheShippedCannonShellLandsAndHitsAndTheMeteorIsTheFirstActiveSkillsEffect) {
    const auto target = struckMonster({4, 0, 0});
    step();
    const std::string path = kRoot + "paodan.prefab";
    // The shell is taken, given its target, path and damage, and launched last, so the flight
    // begins with all three in place.
    const auto shell = EffectLauncher::take<EffectPaoDan>(path, {0, 0.5f, 0});
    ASSERT_NE(shell, nullptr);
    shell->enemy = target;
    shell->path = path;
    shell->damage = 25;
    EffectLauncher::launch(shell, level->battle());
    const auto explosion = shell->baozha.object()->getComponent<flow::UVAnimation>();
    ASSERT_NE(explosion, nullptr);
    // One round for each frame of the flight, which brings the shell just to its landing.
    for (int i = 0; i < shell->moveFrame; ++i) {
        step();
        frame();
    }
    EXPECT_TRUE(explosion->isRun) << "the explosion plays from the landing";
    // An index below 2 means the animation has barely begun; had it been running since the launch,
    // it would be further on.
    EXPECT_LT(explosion->spriteIndex, 2);
    for (int i = 0; i < 20; ++i) {
        step();
        frame();
    }
    // One blow, not one for each frame after the landing. The damage is noted as it was passed in,
    // before the unit handles it, so 25 is the shell's own figure.
    ASSERT_EQ(target->blows.size(), 1u);
    EXPECT_DOUBLE_EQ(target->blows[0].damage, 25);

    int released = 0;
    // at() throws for a missing key, so its presence is asserted first.
    ASSERT_TRUE(data::GameConst::ActiveSkillEffectPaths().contains(10000));
    // The callback holds a reference to the local counter, so the effect has to finish within this
    // test; the 60 rounds below give it time.
    data::GameConst::ActiveSkillEffectPaths().at(10000)({2, 0, 2}, [&released] { ++released; });
    // A count of one also shows that the cannon shell has already left the list.
    EXPECT_EQ(effects().count(), 1u);
    for (int i = 0; i < 60; ++i) {
        step();
        frame();
    }
    // The callback has to come exactly once, and the effect has to be gone as well.
    EXPECT_EQ(released, 1);
    EXPECT_EQ(effects().count(), 0u);
}

} // namespace
} // namespace battle
