/*
 * Checks that the packaged assets hold what the configuration tables and the battle code ask for.
 * For each test the fixture points the paths at a fresh folder, runs the content update until it
 * reports completion, and only then lets the test body load anything. The tests that need tables
 * build the configuration store first, then walk its rows, turn each row into a template path,
 * instantiate it and check the components on the result. Update, loader, data manager, sound table
 * and screen table are all static state, so what one test leaves in them would be seen by the
 * next; the fixture resets the first three and the tests drop the two tables.
 */
#include "battle/effects/BaseEffectGuangQiu.h"
#include "battle/effects/EffectLifeOver.h"
#include "battle/monsters/Enemy.h"
#include "battle/towers/Tower.h"
#include "battle/towers/TowerSkillIcon.h"
#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/GameServices.h"
#include "library/assets/AssetBundleConst.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/assets/AssetKinds.h"
#include "library/assets/BundleAssetResolver.h"
#include "library/screens/UIManager.h"
#include "library/sound/AudioManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The build's real packaged assets folder, brought into a fresh data folder by the content update.
class PackagedContentTest : public tests::EngineFixture {
protected:
    PackagedContentTest() {
        // The paths are set before the resets and the update, so everything that follows sees this
        // test's own folder and not an earlier one.
        engine::AppPaths::set(dir.path(), TALLOWFEN_PACKAGED_ASSETS);
        library::AssetBundleUpdate::reset();
        library::AssetBundleLoader::reset();
        data::DataManager::reset();
        bool done = false;
        // The update's source is the packaged folder itself, so what arrives in the data folder is
        // this build's content.
        library::AssetBundleConst::cdnPath = TALLOWFEN_PACKAGED_ASSETS;
        // The callback is in place before init starts the update, so a completion cannot come
        // before there is something to record it.
        library::AssetBundleUpdate::updateComplete = [&done] {
            done = true;
        };
        library::AssetBundleUpdate::init();
        // The fetches run on worker threads: give them real time between frames.
        for (int i = 0; i < 1000 && !done; ++i) {
            // The loop ends as soon as the callback sets done; otherwise it gives up after 1000
            // rounds, which is at least 2 seconds of sleeping.
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A constructor cannot use the ASSERT macros, since they return from the function, so a
        // timeout is recorded here as a failure and the test body still runs.
        EXPECT_TRUE(done);
    }
    // This body runs before the dir member is destroyed, so the static managers are reset while
    // the folder object still exists.
    ~PackagedContentTest() override {
        library::AssetBundleUpdate::reset();
        library::AssetBundleLoader::reset();
        data::DataManager::reset();
    }
    tests::TempDir dir;
};

TEST_F(PackagedContentTest, ConfigurationStoreLoadsFromTheBundles) {
    data::DataManager::init({dir.path(), TALLOWFEN_PACKAGED_ASSETS});
    flow::GameServices::createConfigurationStore();
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    // The cast gives null both when nothing is registered under the name and when the object is of
    // another type, so this one check covers both.
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetTowerConfig(10011).id(), 10011);

    // The store handed its sound and screen tables to their managers while it loaded.
    ASSERT_NE(library::AudioManager::configs, nullptr);
    const auto click = library::AudioManager::configs->getAudioClipConfig("buy");
    ASSERT_NE(click, nullptr);
    // This compares pointers, not contents: a second lookup must hand back the same row object,
    // and an equal copy would fail.
    EXPECT_EQ(click, library::AudioManager::configs->getAudioClipConfig("buy")) << "one row object per key";
    EXPECT_FALSE(click->Files.empty());
    EXPECT_EQ(library::AudioManager::configs->getAudioClipConfig("no such sound"), nullptr);
    ASSERT_NE(library::UIManager::UiPathsConfig, nullptr);
    const auto mainui = library::UIManager::UiPathsConfig->getUIPathConfig("mainui");
    ASSERT_TRUE(mainui.has_value());
    EXPECT_FALSE(mainui->Path.empty());
    EXPECT_FALSE(library::UIManager::UiPathsConfig->getUIPathConfig("no such screen").has_value());
    // The fixture's destructor does not touch these two static pointers, so the test that filled
    // them clears them.
    library::AudioManager::configs.reset();
    library::UIManager::UiPathsConfig.reset();
}

// Needs no configuration store: the finished update is enough for the loader to find assets by
// path.
TEST_F(PackagedContentTest, GeneratedAtlasesAndSoundsAreInTheBundles) {
    const auto atlas = library::AssetBundleLoader::Load<library::TextureAtals>(
        nullptr, "assets/gamelogic/res/image/towerIconAtlas.asset");
    ASSERT_NE(atlas, nullptr);
    // Sprites in this atlas are looked up by the tower id written as text; 10011 is also a row in
    // the tower table.
    EXPECT_NE(atlas->getSpriteByName("10011"), nullptr);
    const auto wav =
        library::AssetBundleLoader::Load<library::TextAsset>(nullptr, "assets/gamelogic/res/sound/buy.wav");
    ASSERT_NE(wav, nullptr);
    // A WAV file starts with the four bytes RIFF, so this shows that the raw sound data came
    // through and not just an entry with the right name.
    EXPECT_EQ(wav->text().substr(0, 4), "RIFF");
}

TEST_F(PackagedContentTest, EveryMonsterRowAndMapPartHasATemplateOfItsKind) {
    flow::GameServices("en").initData();
    flow::GameServices::createConfigurationStore();
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    ASSERT_NE(store, nullptr);
    // Gives null when the bundles have no template at the path, so callers must check the result
    // before using it. The shared resolver lets the new object find the assets its template refers
    // to.
    const auto make = [](const std::string& path) -> std::shared_ptr<engine::GameObject> {
        const auto prefab = library::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
        return prefab ? prefab->instantiate(&library::BundleAssetResolver::shared()) : nullptr;
    };
    int monsters = 0;
    for (const auto& entry : store->getMonsters()) {
        const auto& row = entry.value();
        SCOPED_TRACE(row.id());
        const auto monster = make(row.prefabpath());
        // Fatal on purpose, because the checks below dereference the monster; the trace above
        // names the row that stopped the test.
        ASSERT_TRUE(monster);
        EXPECT_TRUE(monster->getComponent<battle::Enemy>());
        EXPECT_TRUE(monster->getComponent<engine::BoxCollider>()) << "a tap picks it";
        const auto clips = monster->getComponentInChildren<engine::ClipPlayer>();
        ASSERT_TRUE(clips);
        // Each monster must be able to play all five clips; play returning false for any of them
        // fails with the clip's name.
        for (const char* clip : {"idle", "walk", "attack", "hit", "die"}) {
            EXPECT_TRUE(clips->play(clip, false)) << clip;
        }
        ++monsters;
    }
    EXPECT_EQ(static_cast<std::size_t>(monsters), store->getMonsters().size());
    for (const auto& entry : store->configs->mappartconfigs()) {
        SCOPED_TRACE(entry.key());
        const auto part = make(entry.value().path());
        ASSERT_TRUE(part);
        // The check works both ways: these two keys must carry a Tower, and a part under any other
        // key must not.
        const bool tower = entry.key() == "mofazhu" || entry.key() == "fuzhuta";
        EXPECT_EQ(part->getComponent<battle::Tower>() != nullptr, tower);
    }
    // These paths are written out here instead of being read from a table, and only loading and
    // instantiating them is checked.
    for (const char* path :
         {"assets/gamelogic/res/prefab/map/towerholder.prefab", "assets/gamelogic/res/prefab/map/road.prefab",
          "assets/gamelogic/res/prefab/map/castle.prefab",
          "assets/gamelogic/res/prefab/map/skillrange.prefab",
          "assets/gamelogic/res/prefab/effect/shanbi.prefab",
          "assets/gamelogic/res/prefab/effect/goldCoins.prefab"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(make(path));
    }
    library::AudioManager::configs.reset();
    library::UIManager::UiPathsConfig.reset();
}

// Every tower row the menus build has its template, and so have the two map parts that are
// towers and the shots and marks of the tower base: each carries its component, and every picture
// it names is in the bundles.
TEST_F(PackagedContentTest, EveryTowerRowAndTowerEffectHasATemplateWhosePicturesAreInTheBundles) {
    flow::GameServices("en").initData();
    flow::GameServices::createConfigurationStore();
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    ASSERT_NE(store, nullptr);
    const auto make = [](const std::string& path) {
        const auto prefab = library::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
        return prefab ? prefab->instantiate(&library::BundleAssetResolver::shared()) : nullptr;
    };
    // Accepts a renderer if it has a sprite or if its direct parent carries the skill icon; an
    // icon further up does not excuse it. The parent is tested for null first because a renderer
    // on the root object has none.
    const auto expectPictures = [](const engine::GameObject& object, const std::string& path) {
        for (const auto& renderer : object.getComponentsInChildren<engine::SpriteRenderer>(true)) {
            // The skill marker is given its picture by the skill it shows.
            const engine::Transform* parent = renderer->gameObject().transform().parent();
            const bool marker =
                parent != nullptr && parent->gameObject().getComponent<battle::TowerSkillIcon>();
            EXPECT_TRUE(marker || renderer->sprite != nullptr)
                << path << ": " << renderer->gameObject().name();
        }
    };
    int towers = 0;
    for (const auto& entry : store->getTowers()) {
        // The 1006x rows are the map's own towers, made from their map parts below.
        if (entry.key() / 10 == 1006) {
            // Integer division drops the last digit: 10061 / 10 and 10062 / 10 both give 1006 and
            // are skipped, while 10011 / 10 gives 1001 and is checked.
            continue;
        }
        const std::string path =
            "assets/gamelogic/res/prefab/tower/" + std::to_string(entry.key()) + ".prefab";
        SCOPED_TRACE(path);
        const auto object = make(path);
        ASSERT_NE(object, nullptr);
        const auto tower = object->getComponent<battle::Tower>();
        ASSERT_NE(tower, nullptr);
        // The view is held weakly, so this fails when it was never set and also when its target is
        // already gone.
        EXPECT_TRUE(tower->FieldOfViewTransform.lock() != nullptr) << "its range view";
        // Addresses are compared, so the tower must name a separate transform for its attack
        // start, and below for its hit point, not its own.
        EXPECT_TRUE(&tower->getAttackStartPos() != &tower->transform()) << "its attack start";
        EXPECT_TRUE(&tower->getHitPos() != &tower->transform()) << "its hit point";
        // A tower may have no attack sound, but one that names a sound must name a row of the
        // sound table.
        if (!tower->attackSound.empty()) {
            EXPECT_TRUE(store->hasAudioClipConfig(tower->attackSound)) << tower->attackSound;
        }
        expectPictures(*object, path);
        ++towers;
    }
    // Counts only the rows that were not skipped, so adding or removing a tower row outside 1006x
    // means changing this number.
    EXPECT_EQ(towers, 25);
    for (const auto& [key, id] : {std::pair{"mofazhu", 10061}, std::pair{"fuzhuta", 10062}}) {
        const auto* part = store->getMapPartConfig(key);
        ASSERT_NE(part, nullptr) << key;
        const auto object = make(part->path());
        ASSERT_NE(object, nullptr) << key;
        const auto tower = object->getComponent<battle::Tower>();
        ASSERT_NE(tower, nullptr) << key;
        // Nothing sets the id after instantiation, so it has to come with the template and agree
        // with the table, as must the element value below.
        EXPECT_EQ(tower->id, id);
        EXPECT_EQ(tower->WuXingID, store->GetTowerConfig(id).wuxing());
        expectPictures(*object, key);
    }
    // A name may include a subfolder: "towerEffect/zidan" becomes
    // "assets/gamelogic/res/prefab/effect/towerEffect/zidan.prefab".
    for (const char* shot : {"guangjian", "arrow", "towerEffect/zidan", "towerEffect/bingci"}) {
        const std::string path = std::string("assets/gamelogic/res/prefab/effect/") + shot + ".prefab";
        const auto object = make(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_NE(object->getComponent<battle::BaseEffectGuangQiu>(), nullptr) << path;
        expectPictures(*object, path);
    }
    // The path comes from the tower class's own constant, so the test follows if that constant
    // changes.
    const auto mark = make(battle::Tower::kCritPath);
    ASSERT_NE(mark, nullptr);
    EXPECT_NE(mark->getComponent<battle::EffectLifeOver>(), nullptr);
    expectPictures(*mark, battle::Tower::kCritPath);
    library::AudioManager::configs.reset();
    library::UIManager::UiPathsConfig.reset();
}

} // namespace
