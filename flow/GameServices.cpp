/*
 * Forwards the framework's start-up, per-frame, reset and quit calls to the static managers that
 * do the work, so the object itself holds nothing but the language override. Two functions do more
 * than forward. `initData` registers the component types, sets up the data registry and then
 * applies the override. `createConfigurationStore` builds the configuration store around two
 * callbacks, one that reads blobs from the bundles and one that connects the store's tables and
 * volumes to the sound and screen managers, and then registers it.
 */
#include "flow/GameServices.h"

#include "battle/BattleTypes.h"
#include "data/DataManager.h"
#include "data/LanguageType.h"
#include "data/PBData.h"
#include "data/StoreTables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Paths.h"
#include "flow/SceneMotionTypes.h"
#include "flow/level/LevelTypes.h"
#include "flow/level/WorldMapTypes.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/assets/AssetKinds.h"
#include "library/input/InputControl.h"
#include "library/net/NetManager.h"
#include "library/screens/UIManager.h"
#include "library/sound/AudioManager.h"
#include "screens/ScreenTypes.h"

#include <spdlog/spdlog.h>

namespace flow {

void GameServices::initData() {
    // Before anything can load a template: the first (the world map) comes with the content.
    screens::ScreenTypes::registerAll();
    WorldMapTypes::registerAll();
    battle::registerBattleTypes();
    LevelTypes::registerAll();
    SceneMotionTypes::registerAll();
    data::DataManager::init({engine::AppPaths::persistentDataPath(), engine::AppPaths::packagedAssetsPath()});
    library::UIManager::LangKeyHolder = std::make_shared<data::DataLangKeyHolder>();
    if (languageOverride.empty()) {
        return;
    }
    // Runs after `DataManager::init`, so a recognised name replaces the key in force by then. An
    // unrecognised one leaves that key untouched, and the warning names it.
    if (data::languageTypeFromName(languageOverride)) {
        data::DataManager::langKey = languageOverride;
    } else {
        spdlog::warn("--lang {}: not one of the game's 16 languages; using {}", languageOverride,
                     data::DataManager::langKey);
    }
}

std::optional<std::string> GameServices::getDefaultConfigValueByKey(const std::string& key) {
    return data::DataManager::getDefaultConfigValueByKey(key);
}

void GameServices::clearData() {
    data::DataManager::clear();
}

std::string GameServices::packagedAssetsPath() {
    return engine::AppPaths::packagedAssetsPath().string();
}

void GameServices::startContentUpdate(std::function<void()> updateComplete) {
    // Stored before `init`, so the callback is already in place however early the update
    // completes.
    library::AssetBundleUpdate::updateComplete = std::move(updateComplete);
    library::AssetBundleUpdate::init();
}

void GameServices::resetContentUpdate() {
    library::AssetBundleUpdate::reset();
}

void GameServices::quitContentUpdate() {
    library::AssetBundleUpdate::quit();
}

void GameServices::clearAssetCache() {
    library::AssetBundleLoader::clearCache();
}

void GameServices::initAudio() {
    library::AudioManager::init();
}

void GameServices::updateAudio(float deltaTime) {
    library::AudioManager::OnUpdate(deltaTime);
}

void GameServices::resetAudio() {
    library::AudioManager::reset();
}

void GameServices::initUI() {
    library::UIManager::init();
}

void GameServices::resetUI() {
    library::UIManager::reset();
}

void GameServices::initNet() {
    library::NetManager::init();
}

void GameServices::quitNet() {
    library::NetManager::quit();
}

void GameServices::resetNet() {
    library::NetManager::reset();
}

void GameServices::initInput() {
    library::InputControl::init();
}

void GameServices::updateInput() {
    // Unlike `updateAudio`, this call is handed no frame time, so it reads the engine's own.
    library::InputControl::update(engine::Time::deltaTime());
}

void GameServices::resetInput() {
    library::InputControl::reset();
}

void GameServices::createConfigurationStore() {
    // Blobs load without an owner and are read whole before the next sweep can close their bundle.
    const auto loadBytes = [](const std::string& resourcePath) -> std::optional<std::string> {
        try {
            return library::AssetBundleLoader::Load<library::TextAsset>(nullptr, resourcePath)->text();
        } catch (const std::exception& e) {
            // A blob that fails to load is logged with its path and becomes an empty optional, so
            // the exception does not leave the callback.
            spdlog::error("{}: {}", resourcePath, e.what());
            return std::nullopt;
        }
    };
    // The store hands itself to the managers while it initialises, so the adapter needs the
    // shared store before registration runs its init.
    auto self = std::make_shared<std::weak_ptr<const data::PBData>>();
    // The holder is shared but what it holds is weak: a copy of this callback kept by the store
    // does not make the store own itself.
    const auto install = [self](data::PBData&, float musicVolume, float soundVolume) {
        // `lock` yields the store only once the holder has been filled; run earlier, it would give
        // the adapter a null store. Both managers share this one adapter.
        const auto tables = std::make_shared<data::StoreTables>(self->lock());
        library::AudioManager::configs = tables;
        library::UIManager::UiPathsConfig = tables;
        library::AudioManager::musicVolume = musicVolume;
        library::AudioManager::soundVolume = soundVolume;
    };
    auto store = std::make_shared<data::PBData>(data::PBData::Services{loadBytes, install},
                                                engine::AppPaths::persistentDataPath());
    *self = store;
    // Must stay after the holder is filled, because this call is what leads to `install` running.
    data::DataManager::addData(store);
}

} // namespace flow
