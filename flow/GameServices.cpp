#include "flow/GameServices.h"

#include "data/DataManager.h"
#include "data/PBData.h"
#include "engine/platform/Paths.h"
#include "library/assets/AssetBundleLoader.h"
#include "library/assets/AssetBundleUpdate.h"
#include "library/assets/AssetKinds.h"

#include <spdlog/spdlog.h>

namespace flow {

void GameServices::initData() {
    data::DataManager::init({engine::AppPaths::persistentDataPath(), engine::AppPaths::packagedAssetsPath()});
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
    library::AssetBundleUpdate::updateComplete = std::move(updateComplete);
    library::AssetBundleUpdate::init();
}

void GameServices::resetContentUpdate() {
    library::AssetBundleUpdate::reset();
}

void GameServices::clearAssetCache() {
    library::AssetBundleLoader::clearCache();
}

void GameServices::createConfigurationStore() {
    // Blobs load without an owner and are read whole before the next sweep can close their bundle.
    const auto loadBytes = [](const std::string& resourcePath) -> std::optional<std::string> {
        try {
            return library::AssetBundleLoader::Load<library::TextAsset>(nullptr, resourcePath)->text();
        } catch (const std::exception& e) {
            spdlog::error("{}: {}", resourcePath, e.what());
            return std::nullopt;
        }
    };
    data::DataManager::addData(std::make_shared<data::PBData>(data::PBData::Services{loadBytes, {}},
                                                              engine::AppPaths::persistentDataPath()));
}

} // namespace flow
