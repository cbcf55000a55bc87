#pragma once

#include "data/IBaseData.h"
#include "data/OrderedMap.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "data/Protobuf/SaveDataProtobuf.pb.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace data {

class SaveWriter;

// Raised by the lookups of a store whose tables were dropped by clear().
class ConfigsNotLoadedError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The configuration store, registered as "LoadPBData": every configuration table, the map
// collection, the language table and the progress record shared with the save file. Created
// by start-up once the content update has finished. Main thread only.
class PBData final : public IBaseData {
public:
    // Resource path to the asset's bytes; nullopt when there is no such asset.
    using ByteLoader = std::function<std::optional<std::string>(const std::string& resourcePath)>;
    // Start-up's wiring into the rest of the game.
    struct Services {
        ByteLoader loadBytes;
        // Installs the store as the sound table and the screen-path table and hands the saved
        // volumes to the sound manager; may be empty.
        std::function<void(PBData& store, float musicVolume, float soundVolume)> install;
    };
    template <class Entry>
    using Table = OrderedMap<const google::protobuf::RepeatedPtrField<Entry>>;
    using Configs = ConfigProtobuf::Configs;

    PBData(Services services, std::filesystem::path persistentDataPath);
    // Waits for the last save write.
    ~PBData() override;

    static inline const std::string name = "LoadPBData";
    static inline const std::string defaultPbPath = "assets/gamelogic/res/config/pb.bytes";
    static inline const std::string packagedMapsPath = "assets/gamelogic/res/config/mapdatas.bytes";
    // A larger editor's file is set aside unread.
    static constexpr std::uintmax_t kMostEditorMapBytes = 64u << 20;

    std::string getName() const override { return name; }
    // Throws StartupError when the configuration blob is missing, empty or does not parse, or
    // when the packaged map collection does not parse: the game cannot run without them.
    void init() override;
    // Drops the tables; the maps, the language table and the record stay.
    void clear() override;

    const std::shared_ptr<SaveDataProtobuf::GameProgressInfo>& GamePro() const { return _gamePro; }
    // Also the save record's `gamePro`, so the store and the save file share one record.
    void setGamePro(std::shared_ptr<SaveDataProtobuf::GameProgressInfo> record);
    // Takes the save file's bytes with the record as it stands and writes them on the save
    // worker, so the caller never waits on the disk; false (logged) when nothing could be taken.
    // A write that fails is logged and the next save tries again.
    bool saveGameProgress();
    // Returns once every save asked for so far is on disk: quitting waits for the last one.
    void waitForSaves();

    // The label in the current language, or "没有这个key：KEY的语言配置" for a key without a row.
    std::string getLanguage(const std::string& key) const;
    bool checkLangKey(const std::string& key) const;

    // Lookups of one row throw KeyNotFoundError for an absent key, except getMapPartConfig,
    // which returns null.
    const ConfigProtobuf::MonsterConfig& getMonsterConfig(int id) const;
    Table<Configs::MonsterConfigsEntry> getMonsters() const;
    Table<Configs::TowerConfigsEntry> getTowers() const;
    const ConfigProtobuf::TowerConfig& GetTowerConfig(int id) const;
    const ConfigProtobuf::SkillConfig& getSkillConfig(int id) const;
    Table<Configs::SkillConfigsEntry> getskills() const;
    const ConfigProtobuf::TechnologyConfig& getTechnologyConfig(int id) const;
    Table<Configs::HeroConfigsEntry> getHeroConfigs() const;
    const ConfigProtobuf::HeroConfig& getHeroConfig(int id) const;
    const ConfigProtobuf::MapData& getMapData(int id) const;
    int getMapCount() const { return mapDatas.data_size(); }
    const ConfigProtobuf::MapPartConfig* getMapPartConfig(const std::string& key) const;
    Table<Configs::PayInfoConfigsEntry> GetPayInfoConfigs() const;
    Table<Configs::ShopInfoConfigsEntry> GetShopInfoConfigs() const;
    const ConfigProtobuf::ShopInfoConfig& getShopInfoConfig(int id) const;
    const ConfigProtobuf::AudioClipConfig& getAudioClipConfig(const std::string& key) const;
    const ConfigProtobuf::UIPathConfig& getUIPathConfig(const std::string& key) const;
    bool hasAudioClipConfig(const std::string& key) const;
    bool hasUIPathConfig(const std::string& key) const;
    const ConfigProtobuf::LanguageConfig& getLanguageConfig(const std::string& key) const;

    // The map editor's copy of the collection, preferred at start-up when it parses.
    std::filesystem::path editorMapFile() const;
    // Writes `mapDatas` whole to the editor's file, atomically; false (logged) on failure.
    bool writeMapDatas() const;

    // Null after clear().
    std::unique_ptr<Configs> configs;
    ConfigProtobuf::MapDatas mapDatas;

private:
    const Configs& tables() const;
    void loadConfigs();
    void loadMapDatas();
    bool loadEditorMaps();
    void loadLanguages();

    Services services;
    std::filesystem::path persistentDataPath;
    std::shared_ptr<SaveDataProtobuf::GameProgressInfo> _gamePro;
    std::unordered_map<std::string, std::array<std::string, 16>> _langs;
    std::unique_ptr<SaveWriter> saveWriter;
};

} // namespace data
