/*
 * Answers lookups from the configuration store in the library's own row types and passes a
 * language key on to DataManager. Screen paths are built anew at each call.
 */
#include "data/StoreTables.h"

#include "data/DataManager.h"
#include "data/PBData.h"

namespace data {

StoreTables::StoreTables(std::shared_ptr<const PBData> store) : store(std::move(store)) {}

std::shared_ptr<const library::AudioClipConfig>
StoreTables::getAudioClipConfig(const std::string& key) const {
    if (const auto cached = rows.find(key); cached != rows.end()) {
        return cached->second;
    }
    // A miss is not remembered, so the store is asked again next time, while a converted row is
    // never refreshed.
    if (!store || !store->hasAudioClipConfig(key)) {
        return nullptr;
    }
    const auto& row = store->getAudioClipConfig(key);
    // The values are given by position, so their order must follow the fields of AudioClipConfig.
    auto converted = std::make_shared<const library::AudioClipConfig>(library::AudioClipConfig{
        row.key(), row.volume(), row.delay(), row.interval(), row.limit(), row.loop(),
        std::vector<std::string>(row.files().begin(), row.files().end())});
    rows.emplace(key, converted);
    return converted;
}

std::optional<library::UIPathConfig> StoreTables::getUIPathConfig(const std::string& key) const {
    if (!store || !store->hasUIPathConfig(key)) {
        return std::nullopt;
    }
    const auto& row = store->getUIPathConfig(key);
    return library::UIPathConfig{row.key(), row.path()};
}

void DataLangKeyHolder::setLangKey(const std::string& langKey) {
    DataManager::langKey = langKey;
}

} // namespace data
