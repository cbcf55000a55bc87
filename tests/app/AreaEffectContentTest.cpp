/*
 * Checks the packaged effect templates against the components, pictures and animations the game
 * expects of them. The fixture first runs the content update to its end, since the templates are
 * loaded through the bundle loader. Each test then initialises the game data, makes instances with
 * make, and inspects and activates them.
 */
#include "battle/effects/EffectAddHp.h"
#include "battle/effects/EffectBingZhui.h"
#include "battle/effects/EffectDaDaoBi.h"
#include "battle/effects/EffectHongYunDengLong.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/effects/EffectLongJuanFeng.h"
#include "battle/effects/EffectSamanSpeed.h"
#include "battle/effects/EffectShaLuJian.h"
#include "battle/effects/EffectXuanHuangTa.h"
#include "battle/effects/UnitMark.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Paths.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameServices.h"
#include "library/assets/AssetBundleConst.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

// The build's real packaged assets, brought into a fresh data folder by the content update.
class AreaEffectContentTest : public tests::EngineFixture {
protected:
    // The static state of the update, the loader and the data manager outlives a test, so it is
    // reset before the paths of this one are used. The callback is set before init, so that a
    // completion during init would be noticed too.
    AreaEffectContentTest() {
        engine::AppPaths::set(dir.path(), TALLOWFEN_PACKAGED_ASSETS);
        library::AssetBundleUpdate::reset();
        library::AssetBundleLoader::reset();
        data::DataManager::reset();
        bool done = false;
        library::AssetBundleConst::cdnPath = TALLOWFEN_PACKAGED_ASSETS;
        library::AssetBundleUpdate::updateComplete = [&done] {
            done = true;
        };
        library::AssetBundleUpdate::init();
        // The update advances as the engine is stepped, so the loop drives it by hand. It stops
        // once done is set, or after 1000 steps, which with the 2 ms pauses is at least two
        // seconds.
        for (int i = 0; i < 1000 && !done; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // GoogleTest's fatal assertions cannot be used in a constructor, so a timeout is recorded
        // as a failure and the test body still runs.
        EXPECT_TRUE(done);
    }
    // The resets run before the member dir is destroyed, so the shared state is let go while the
    // folder object still exists.
    ~AreaEffectContentTest() override {
        library::AssetBundleUpdate::reset();
        library::AssetBundleLoader::reset();
        data::DataManager::reset();
    }

    // Null when the template does not load, so callers assert on the result before using it.
    static std::shared_ptr<engine::GameObject> make(const std::string& path) {
        const auto prefab = library::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
        return prefab ? prefab->instantiate(&library::BundleAssetResolver::shared()) : nullptr;
    }

    tests::TempDir dir;
};

// Wraps the component type in a plain function, so that rows for different effect classes fit in
// one table.
template <class T>
std::function<bool(engine::GameObject&)> carries() {
    return [](engine::GameObject& object) {
        return object.getComponent<T>() != nullptr;
    };
}

// Every template of the marks, auras, heal, icicle, tornado and item effects is packed, carries
// its effect, and every picture and part it names is found.
TEST_F(AreaEffectContentTest, EveryAreaEffectTemplateCarriesItsEffectAndItsPictures) {
    struct Case {
        const char* name;
        std::function<bool(engine::GameObject&)> has;
    };
    // Names are relative to the effect folder and lack the extension: "towerEffect/renjia" becomes
    // "assets/gamelogic/res/prefab/effect/towerEffect/renjia.prefab". Several templates may share
    // a class, as the first three do.
    const Case cases[] = {
        {"shanbi", carries<battle::EffectLifeOver>()},
        {"jisha", carries<battle::EffectLifeOver>()},
        {"baoji", carries<battle::EffectLifeOver>()},
        {"zixue", carries<battle::EffectBloodLoss>()},
        {"towerEffect/jingjizhihuan", carries<battle::EffectThornsLoop>()},
        {"towerEffect/renjia", carries<battle::EffectReflectionDamage>()},
        {"towerEffect/heishuifushi", carries<battle::EffectBlackWaterTowerSkillA>()},
        {"towerEffect/bingxuejianglin", carries<battle::EffectIceTowerSkillA>()},
        {"towerEffect/tengmanchanrao", carries<battle::EffectVineTowerSkillA>()},
        {"samanSpeed", carries<battle::EffectSamanSpeed>()},
        {"huixue", carries<battle::EffectAddHp>()},
        {"towerEffect/bingrenbingci", carries<battle::EffectBingZhui>()},
        {"monster1029_skill1Effect", carries<battle::EffectLongJuanFeng>()},
        {"dadaobiEffect", carries<battle::EffectDaDaoBi>()},
        {"hongyundenglong", carries<battle::EffectHongYunDengLong>()},
        {"shalujian", carries<battle::EffectShaLuJian>()},
        {"xuanhuangta", carries<battle::EffectXuanHuangTa>()},
    };
    // Called once for the whole table, ahead of the first make, because the fixture has just reset
    // DataManager.
    flow::GameServices("en").initData();
    for (const Case& c : cases) {
        const std::string path = std::string("assets/gamelogic/res/prefab/effect/") + c.name + ".prefab";
        SCOPED_TRACE(path);
        const auto object = make(path);
        // A missing template ends the whole test here, as the next lines dereference the object;
        // the later rows are then not tried.
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(c.has(*object));
        for (const auto& renderer : object->getComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_NE(renderer->sprite, nullptr) << renderer->gameObject().name();
        }
        // Nothing is expected afterwards: the step passes when activation runs through without a
        // crash or an exception.
        object->setActive(true);
    }
}

TEST_F(AreaEffectContentTest, TheBrushHasItsThreeCharactersItsStrokesAndItsMovesAndTheHealItsSparkles) {
    flow::GameServices("en").initData();
    const auto brushObject = make("assets/gamelogic/res/prefab/effect/dadaobiEffect.prefab");
    ASSERT_NE(brushObject, nullptr);
    brushObject->setActive(true);
    const auto brush = brushObject->getComponent<battle::EffectDaDaoBi>();
    ASSERT_NE(brush, nullptr);
    // The number is how many square cells lie side by side in the texture: at a height of 64, mie
    // with 6 cells must be 384 wide and ding with 10 must be 640.
    for (const auto& [texture, cells] :
         {std::pair{brush->mie, 6}, std::pair{brush->ding, 10}, std::pair{brush->jing, 17}}) {
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), texture->height() * cells) << "a square cell a stroke";
    }
    ASSERT_NE(brush->penMR.lock(), nullptr);
    // The brush holds its animator weakly; locking it once keeps it alive through the loop below.
    const auto pen = brush->penAni.lock();
    ASSERT_NE(pen, nullptr);
    // Play must accept each of the three state names, which match the texture fields above; a
    // failure prints the state concerned.
    for (const char* state : {"mie", "ding", "jing"}) {
        EXPECT_TRUE(pen->Play(state, 0, 0.0f)) << state;
    }

    const auto healObject = make("assets/gamelogic/res/prefab/effect/huixue.prefab");
    ASSERT_NE(healObject, nullptr);
    healObject->setActive(true);
    EXPECT_NE(healObject->getComponent<battle::EffectAddHp>()->ps.lock(), nullptr);
    // The speed aura is checked here as well, although the test's name ends with the heal.
    const auto auraObject = make("assets/gamelogic/res/prefab/effect/samanSpeed.prefab");
    ASSERT_NE(auraObject, nullptr);
    auraObject->setActive(true);
    EXPECT_NE(auraObject->getComponent<battle::EffectSamanSpeed>()->c.lock(), nullptr);
}

} // namespace
