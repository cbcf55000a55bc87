#include "battle/monsters/Enemy.h"
#include "battle/towers/Tower.h"
#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Paths.h"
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
        // The fetches run on worker threads: give them real time between frames.
        for (int i = 0; i < 1000 && !done; ++i) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done);
    }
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
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetTowerConfig(10011).id(), 10011);

    // The store handed its sound and screen tables to their managers while it loaded.
    ASSERT_NE(library::AudioManager::configs, nullptr);
    const auto click = library::AudioManager::configs->getAudioClipConfig("buy");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click, library::AudioManager::configs->getAudioClipConfig("buy")) << "one row object per key";
    EXPECT_FALSE(click->Files.empty());
    EXPECT_EQ(library::AudioManager::configs->getAudioClipConfig("no such sound"), nullptr);
    ASSERT_NE(library::UIManager::UiPathsConfig, nullptr);
    const auto mainui = library::UIManager::UiPathsConfig->getUIPathConfig("mainui");
    ASSERT_TRUE(mainui.has_value());
    EXPECT_FALSE(mainui->Path.empty());
    EXPECT_FALSE(library::UIManager::UiPathsConfig->getUIPathConfig("no such screen").has_value());
    library::AudioManager::configs.reset();
    library::UIManager::UiPathsConfig.reset();
}

TEST_F(PackagedContentTest, GeneratedAtlasesAndSoundsAreInTheBundles) {
    const auto atlas = library::AssetBundleLoader::Load<library::TextureAtals>(
        nullptr, "assets/gamelogic/res/image/towerIconAtlas.asset");
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->getSpriteByName("10011"), nullptr);
    const auto wav =
        library::AssetBundleLoader::Load<library::TextAsset>(nullptr, "assets/gamelogic/res/sound/buy.wav");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->text().substr(0, 4), "RIFF");
}

TEST_F(PackagedContentTest, EveryMonsterRowAndMapPartHasATemplateOfItsKind) {
    flow::GameServices("en").initData();
    flow::GameServices::createConfigurationStore();
    const auto store =
        std::dynamic_pointer_cast<data::PBData>(data::DataManager::getData(data::PBData::name));
    ASSERT_NE(store, nullptr);
    const auto make = [](const std::string& path) -> std::shared_ptr<engine::GameObject> {
        const auto prefab = library::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
        return prefab ? prefab->instantiate(&library::BundleAssetResolver::shared()) : nullptr;
    };
    int monsters = 0;
    for (const auto& entry : store->getMonsters()) {
        const auto& row = entry.value();
        SCOPED_TRACE(row.id());
        const auto monster = make(row.prefabpath());
        ASSERT_TRUE(monster);
        EXPECT_TRUE(monster->getComponent<battle::Enemy>());
        EXPECT_TRUE(monster->getComponent<engine::BoxCollider>()) << "a tap picks it";
        const auto clips = monster->getComponentInChildren<engine::ClipPlayer>();
        ASSERT_TRUE(clips);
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
        const bool tower = entry.key() == "mofazhu" || entry.key() == "fuzhuta";
        EXPECT_EQ(part->getComponent<battle::Tower>() != nullptr, tower);
    }
    for (const char* path :
         {"assets/gamelogic/res/prefab/map/towerholder.prefab", "assets/gamelogic/res/prefab/map/road.prefab",
          "assets/gamelogic/res/prefab/map/skillrange.prefab",
          "assets/gamelogic/res/prefab/effect/shanbi.prefab",
          "assets/gamelogic/res/prefab/effect/goldCoins.prefab"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(make(path));
    }
    library::AudioManager::configs.reset();
    library::UIManager::UiPathsConfig.reset();
}

} // namespace
