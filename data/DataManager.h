#pragma once

#include "data/Config.h"
#include "data/DataFolders.h"
#include "data/GameData.h"
#include "data/IBaseData.h"
#include "data/StorageData.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {

// The static registry of the game's long-lived data: named holders (the save file
// "localStorageData", the configuration store "LoadPBData"), the default configuration and the
// current language key. Main thread only.
class DataManager final {
public:
    // Opens the save file, settles the language, reads the default configuration and raises
    // "AddDataEvent". Throws StartupError when the default configuration lacks
    // "gameProVersion", since no progress record could be made or saved without it.
    static void init(const DataFolders& folders);

    // Replaces a holder of the same name (which is not cleared), then runs data->init(); the
    // holder is found by name while its init runs.
    static void addData(std::shared_ptr<IBaseData> data);
    // Null when nothing is registered under `key`.
    static std::shared_ptr<IBaseData> getData(const std::string& key);
    static void removeData(const std::string& key);
    // Clears every holder in registration order, then empties the registry.
    static void clear();
    static std::optional<std::string> getDefaultConfigValueByKey(const std::string& key);

    // Back to the state at class initialisation, for tests and the library's reset.
    static void reset();

    static const DataFolders& folders() { return dataFolders; }
    // The holder registered as "localStorageData" when it is a StorageData with a GameData
    // codec; null otherwise.
    static std::shared_ptr<GameData> saveRecord();

    static inline const std::string AddDataEvent = "AddDataEvent";
    static inline std::string langKey = "zh";
    static inline std::string localStorageDataName = "localStorageData";
    static inline const std::string defaultConfigName = "defaultConfig.bytes";
    static inline const std::string saveFileName = "tmp.vrx";
    static inline std::shared_ptr<StorageData> sd;
    static inline std::shared_ptr<GameData> gd;

    static const Config& defaultConfig() { return config; }
    using Registry = std::vector<std::pair<std::string, std::shared_ptr<IBaseData>>>;
    static const Registry& datas() { return registry; }

private:
    static void loaderConfig();
    static void settleLanguage();

    static Registry::iterator findEntry(const std::string& key);

    static inline Registry registry;
    static inline Config config;
    static inline DataFolders dataFolders;
};

} // namespace data
