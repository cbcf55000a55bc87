/*
 * Keeps the named data holders in a vector of name and holder pairs, so lookups walk it in
 * registration order and clearing follows that same order. Start-up registers the save holder
 * first, then settles the language from the record and reads the default configuration. The static
 * pointers to the save holder and its record sit beside the registry and are dropped only by a
 * reset.
 */
#include "data/DataManager.h"

#include "data/LanguageType.h"
#include "data/StartupError.h"
#include "library/events/EventCenter.h"
#include "library/util/LibUtil.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace data {

void DataManager::init(const DataFolders& folders) {
    dataFolders = folders;
    sd = std::make_shared<StorageData>(localStorageDataName, saveFileName, folders.persistentDataPath);
    gd = std::make_shared<GameData>();
    // The codec has to be in place before addData, which runs the holder's init at once.
    sd->BinEncoding = gd;
    addData(sd);
    spdlog::info("本地语言：{}", gd->langKey);
    // Reads gd->langKey, so it must come after the save holder's init.
    settleLanguage();
    loaderConfig();
    const auto version = getDefaultConfigValueByKey("gameProVersion");
    if (!version || version->empty()) {
        throw StartupError("the default configuration " + defaultConfigName +
                           " lacks the key \"gameProVersion\"; saved progress cannot be versioned");
    }
    // Raised last: listeners find the language and the configuration ready, and a failed start
    // raises nothing.
    library::EventCenter::dispatchEvent(AddDataEvent);
}

void DataManager::addData(std::shared_ptr<IBaseData> data) {
    if (!data) {
        spdlog::error("DataManager::addData: no holder given");
        return;
    }
    const std::string name = data->getName();
    const auto it = findEntry(name);
    if (it != registry.end()) {
        // The new holder takes over the old one's place in the order.
        it->second = data;
    } else {
        registry.emplace_back(name, data);
    }
    data->init();
}

std::shared_ptr<IBaseData> DataManager::getData(const std::string& key) {
    const auto it = findEntry(key);
    return it == registry.end() ? nullptr : it->second;
}

void DataManager::removeData(const std::string& key) {
    const auto it = findEntry(key);
    if (it == registry.end()) {
        return;
    }
    // Keeps the holder alive past the erase, so its clear() runs when the name can no longer be
    // found.
    const auto holder = it->second;
    registry.erase(it);
    holder->clear();
}

void DataManager::clear() {
    // A holder's clear may reach back into the registry, so iterate a copy.
    const auto holders = registry;
    for (const auto& [name, holder] : holders) {
        holder->clear();
    }
    registry.clear();
}

std::optional<std::string> DataManager::getDefaultConfigValueByKey(const std::string& key) {
    return config.find(key);
}

void DataManager::reset() {
    // Unlike clear(), this drops the holders without calling their clear().
    registry.clear();
    config = Config();
    dataFolders = DataFolders();
    langKey = "zh";
    localStorageDataName = "localStorageData";
    sd.reset();
    gd.reset();
}

std::shared_ptr<GameData> DataManager::saveRecord() {
    // Goes through the registry rather than `gd`, so a replaced or removed holder is noticed; a
    // null holder passes through the cast as null.
    const auto storage = std::dynamic_pointer_cast<StorageData>(getData(localStorageDataName));
    return storage ? std::dynamic_pointer_cast<GameData>(storage->BinEncoding) : nullptr;
}

DataManager::Registry::iterator DataManager::findEntry(const std::string& key) {
    return std::find_if(registry.begin(), registry.end(),
                        [&](const auto& entry) { return entry.first == key; });
}

void DataManager::loaderConfig() {
    const auto path = dataFolders.packagedAssetsPath / defaultConfigName;
    if (const auto problem = config.parseUrl(path)) {
        throw StartupError("the default configuration " + path.string() + " " + *problem);
    }
}

void DataManager::settleLanguage() {
    if (languageTypeFromName(gd->langKey)) {
        langKey = gd->langKey;
        return;
    }
    // The save record holds one of the 16 keys or none (GameData drops any other). The device's key is not
    // written into the save record: the player has not chosen it.
    langKey = library::LibUtil::getSystemLanguage();
}

} // namespace data
