/*
 * Loads the configuration tables, the map collection and the language texts at start-up, then
 * hands them out by id or key. init() fixes the order: the tables come first, because the language
 * texts are copied out of them. Lookups return references or views into the loaded messages, not
 * copies, so these last only until clear() or another load. Progress is saved by taking a snapshot
 * and passing it to SaveWriter. A fault in required content ends the start with a StartupError,
 * while a bad editor file is moved aside and the packaged maps are used.
 */
#include "data/PBData.h"

#include "data/DataManager.h"
#include "data/GameGlobalData.h"
#include "data/LanguageType.h"
#include "data/MapChecker.h"
#include "data/ProtoCodec.h"
#include "data/SaveWriter.h"
#include "data/StartupError.h"
#include "engine/io/AtomicFile.h"

#include <spdlog/spdlog.h>

#include <system_error>

namespace data {
namespace {

// The view does not own its bytes: the vector must outlive it and stay unchanged while it is used.
std::string_view asText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A collection with a map the battle cannot play (a graph naming nodes it lacks, a count past
// its bound) is refused whole: each fault is logged under `source`, the collection is emptied
// and the first fault returned. Nullopt when all is sound.
std::optional<std::string> refuseUnplayable(ConfigProtobuf::MapDatas& maps, const std::string& source) {
    const auto problems = MapChecker::checkLoadable(maps);
    if (problems.empty()) {
        return std::nullopt;
    }
    for (const ContentProblem& problem : problems) {
        spdlog::error("{}: {}", source, problem.line());
    }
    // Without this the refused maps would stay in use when the packaged collection is missing,
    // since loadMapDatas then returns with only a warning.
    maps.Clear();
    return problems.front().line();
}

// Once per row, here rather than at every tower's set-up: the towers raise such an interval
// themselves (GameGlobalData::towerAttackSteps).
void warnRaisedTowerIntervals(const ConfigProtobuf::Configs& configs) {
    for (const auto& entry : configs.towerconfigs()) {
        const ConfigProtobuf::TowerConfig& row = entry.value();
        if (const int steps = GameGlobalData::GetTowerAttackSpeed(row);
            steps <= GameGlobalData::kTowerAttackTime) {
            spdlog::warn("Tower {}: AttackInterval {} gives {} steps; raised to {}", entry.key(),
                         row.attackinterval(), steps, GameGlobalData::towerAttackSteps(row));
        }
    }
}

} // namespace

// Loads nothing: until init() has run, the table getters throw ConfigsNotLoadedError.
PBData::PBData(Services services, std::filesystem::path persistentDataPath)
    : services(std::move(services)),
      persistentDataPath(std::move(persistentDataPath)),
      saveWriter(std::make_unique<SaveWriter>()) {}

// Defined here because the unique_ptr needs the complete SaveWriter type to delete it, which this
// file includes.
PBData::~PBData() = default;

void PBData::init() {
    loadConfigs();
    const auto record = DataManager::saveRecord();
    // Shares the save record's progress object, so changes made through either pointer reach both.
    // Without a save record it stays null.
    _gamePro = record ? record->gamePro : nullptr;
    if (services.install) {
        // Called with the tables loaded and _gamePro set, but before the maps and language texts,
        // so the callback must not ask for those yet. Without a save record both volumes are 1.0.
        services.install(*this, record ? record->bgV : 1.0f, record ? record->soundV : 1.0f);
    }
    loadMapDatas();
    loadLanguages();
}

void PBData::clear() {
    // Drops only the tables, and with them every reference handed out from them. Maps and language
    // texts stay readable.
    configs.reset();
}

void PBData::setGamePro(std::shared_ptr<SaveDataProtobuf::GameProgressInfo> record) {
    // Copies the pointer before the move below empties `record`. This pointer changes even when no
    // save record is registered, so the game goes on with the new progress although it will not be
    // saved.
    _gamePro = record;
    if (const auto saved = DataManager::saveRecord()) {
        saved->gamePro = std::move(record);
    } else {
        spdlog::error("PBData::setGamePro: no save record is registered; the record is not saved");
    }
}

bool PBData::saveGameProgress() {
    // The cast gives null both for an entry that is missing and for one of another type, so the
    // two end in the same error.
    const auto storage =
        std::dynamic_pointer_cast<StorageData>(DataManager::getData(DataManager::localStorageDataName));
    if (!storage) {
        spdlog::error("PBData::saveGameProgress: no save file is registered");
        return false;
    }
    // The bytes are taken here, on the main thread, so the worker never reads the live record.
    auto snapshot = storage->snapshot();
    if (!snapshot) {
        return false;
    }
    saveWriter->submit(std::move(*snapshot));
    // True means the snapshot was handed to the worker, not that it has reached the disk.
    return true;
}

void PBData::waitForSaves() {
    saveWriter->flush();
}

std::string PBData::getLanguage(const std::string& key) const {
    const auto it = _langs.find(key);
    if (it == _langs.end()) {
        // A missing key gives a visible text naming it instead of an exception, so the gap shows
        // on screen and the game goes on.
        return "没有这个key：" + key + "的语言配置";
    }
    // Only an altered save or a bad call can give another key; English reads best for most.
    const LanguageType language = languageTypeFromName(DataManager::langKey).value_or(LanguageType::en);
    // The enum value is the index into the array, so its order must match the one loadLanguages
    // writes: en() stands second there, so LanguageType::en has to be 1.
    return it->second[static_cast<std::size_t>(language)];
}

bool PBData::checkLangKey(const std::string& key) const {
    return _langs.contains(key);
}

// An unknown id throws KeyNotFoundError. The view is a temporary, but the reference points into
// the table itself and so outlives it.
const ConfigProtobuf::MonsterConfig& PBData::getMonsterConfig(int id) const {
    return getMonsters().at(id);
}

PBData::Table<PBData::Configs::MonsterConfigsEntry> PBData::getMonsters() const {
    return Table<Configs::MonsterConfigsEntry>(tables().monsterconfigs());
}

PBData::Table<PBData::Configs::TowerConfigsEntry> PBData::getTowers() const {
    return Table<Configs::TowerConfigsEntry>(tables().towerconfigs());
}

const ConfigProtobuf::TowerConfig& PBData::GetTowerConfig(int id) const {
    return getTowers().at(id);
}

const ConfigProtobuf::SkillConfig& PBData::getSkillConfig(int id) const {
    return getskills().at(id);
}

PBData::Table<PBData::Configs::SkillConfigsEntry> PBData::getskills() const {
    return Table<Configs::SkillConfigsEntry>(tables().skillconfigs());
}

const ConfigProtobuf::TechnologyConfig& PBData::getTechnologyConfig(int id) const {
    return Table<Configs::TechnologyConfigsEntry>(tables().technologyconfigs()).at(id);
}

PBData::Table<PBData::Configs::HeroConfigsEntry> PBData::getHeroConfigs() const {
    return Table<Configs::HeroConfigsEntry>(tables().heroconfigs());
}

const ConfigProtobuf::HeroConfig& PBData::getHeroConfig(int id) const {
    return getHeroConfigs().at(id);
}

// Maps are kept apart from the tables, so this works without them. An unknown id throws
// KeyNotFoundError.
const ConfigProtobuf::MapData& PBData::getMapData(int id) const {
    return OrderedMap(mapDatas.data()).at(id);
}

// Returns null for an unknown key where the getters around it throw, so the caller has to test the
// result. Tables that are not loaded still throw.
const ConfigProtobuf::MapPartConfig* PBData::getMapPartConfig(const std::string& key) const {
    return Table<Configs::MapPartConfigsEntry>(tables().mappartconfigs()).find(key);
}

PBData::Table<PBData::Configs::PayInfoConfigsEntry> PBData::GetPayInfoConfigs() const {
    return Table<Configs::PayInfoConfigsEntry>(tables().payinfoconfigs());
}

PBData::Table<PBData::Configs::ShopInfoConfigsEntry> PBData::GetShopInfoConfigs() const {
    return Table<Configs::ShopInfoConfigsEntry>(tables().shopinfoconfigs());
}

const ConfigProtobuf::ShopInfoConfig& PBData::getShopInfoConfig(int id) const {
    return GetShopInfoConfigs().at(id);
}

const ConfigProtobuf::AudioClipConfig& PBData::getAudioClipConfig(const std::string& key) const {
    return Table<Configs::AudioClipConfigsEntry>(tables().audioclipconfigs()).at(key);
}

const ConfigProtobuf::UIPathConfig& PBData::getUIPathConfig(const std::string& key) const {
    return Table<Configs::UIPathConfigsEntry>(tables().uipathconfigs()).at(key);
}

bool PBData::hasAudioClipConfig(const std::string& key) const {
    // Testing `configs` first makes this answer false before the tables are loaded, where tables()
    // would throw.
    return configs && Table<Configs::AudioClipConfigsEntry>(tables().audioclipconfigs()).contains(key);
}

bool PBData::hasUIPathConfig(const std::string& key) const {
    return configs && Table<Configs::UIPathConfigsEntry>(tables().uipathconfigs()).contains(key);
}

const ConfigProtobuf::LanguageConfig& PBData::getLanguageConfig(const std::string& key) const {
    return Table<Configs::LanguageConfigsEntry>(tables().languageconfigs()).at(key);
}

std::filesystem::path PBData::editorMapFile() const {
    return persistentDataPath / "tmp" / "mapdatas.bytes";
}

// Writes the whole collection to the file loadEditorMaps tries first, so from the next start it
// takes the place of the packaged maps.
bool PBData::writeMapDatas() const {
    return engine::writeFileAtomically(editorMapFile(), ProtoCodec::serialize(mapDatas));
}

const PBData::Configs& PBData::tables() const {
    if (!configs) {
        throw ConfigsNotLoadedError("the configuration tables are not loaded");
    }
    return *configs;
}

void PBData::loadConfigs() {
    // A path that is unset and one that is set but empty are treated alike: both fall back to
    // defaultPbPath.
    std::string path = DataManager::getDefaultConfigValueByKey("pbPath").value_or("");
    if (path.empty()) {
        spdlog::warn("游戏配置文件 pb.bytes 路径没有在默认配置文件里设置 现在取用默认配置：{}",
                     defaultPbPath);
        path = defaultPbPath;
    }
    const auto bytes = services.loadBytes ? services.loadBytes(path) : std::nullopt;
    if (!bytes || bytes->empty()) {
        throw StartupError("the configuration blob " + path + " is missing or empty");
    }
    auto parsed = ProtoCodec::parse<Configs>(*bytes);
    if (!parsed) {
        throw StartupError("the configuration blob " + path + " does not parse");
    }
    // Replaces the tables only after a successful parse, so a failed load leaves the earlier ones
    // in place.
    configs = std::make_unique<Configs>(std::move(*parsed));
    warnRaisedTowerIntervals(*configs);
}

void PBData::loadMapDatas() {
    if (loadEditorMaps()) {
        return;
    }
    // A missing or empty packaged collection only warns, but one that is present and does not
    // parse, or holds a refused map, stops the start.
    const auto bytes = services.loadBytes ? services.loadBytes(packagedMapsPath) : std::nullopt;
    if (!bytes || bytes->empty()) {
        spdlog::warn("no packaged map collection at {}; the game starts without maps", packagedMapsPath);
        return;
    }
    if (!ProtoCodec::parseInto(*bytes, mapDatas)) {
        throw StartupError("the packaged map collection " + packagedMapsPath + " does not parse");
    }
    if (const auto first = refuseUnplayable(mapDatas, packagedMapsPath)) {
        throw StartupError("the packaged map collection " + packagedMapsPath + " is refused: " + *first);
    }
}

bool PBData::loadEditorMaps() {
    // Emptied first, so the early returns below leave no maps from an earlier load.
    mapDatas.Clear();
    const std::filesystem::path file = editorMapFile();
    // The overloads taking `ec` report errors without throwing. If the folder cannot be created,
    // the file is simply not found and the packaged maps are used.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!std::filesystem::exists(file, ec)) {
        return false;
    }
    // Checked before the file is read, so an oversized one never enters memory. On an error
    // file_size returns the largest possible number, so without the !ec test a file whose size
    // cannot be read would be moved aside as too large.
    if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMostEditorMapBytes) {
        engine::moveAside(file, "the editor's map collection is " + std::to_string(size) +
                                    " bytes, more than the " + std::to_string(kMostEditorMapBytes) +
                                    " allowed");
        return false;
    }
    const auto bytes = engine::readFileBytes(file);
    // An empty file is left alone: the editor may simply have saved nothing yet.
    if (!bytes || bytes->empty()) {
        return false;
    }
    if (!ProtoCodec::parseInto(asText(*bytes), mapDatas)) {
        engine::moveAside(file, "the editor's map collection does not parse");
        return false;
    }
    // The world map would have no level to open.
    if (mapDatas.data().empty()) {
        engine::moveAside(file, "the editor's map collection holds no map");
        return false;
    }
    // A graph that leads outside its nodes would walk monsters off the map, and one too large
    // would crawl: the packaged maps stand in for the whole collection.
    if (refuseUnplayable(mapDatas, file.string())) {
        engine::moveAside(file, "the editor's map collection holds a map the battle cannot play");
        return false;
    }
    return true;
}

void PBData::loadLanguages() {
    _langs.clear();
    // Needs loadConfigs to have run, as tables() throws otherwise. If a key comes twice, the later
    // row's texts are kept here, while getLanguageConfig finds the first row.
    for (const auto& entry : tables().languageconfigs()) {
        const ConfigProtobuf::LanguageConfig& row = entry.value();
        // The order of LanguageType.
        _langs.insert_or_assign(entry.key(), std::array<std::string, 16>{
                                                 row.zhcn(), row.en(), row.de(), row.fr(), row.it(), row.es(),
                                                 row.ru(), row.tr(), row.th(), row.id(), row.vi(), row.ja(),
                                                 row.ko(), row.ar(), row.pt(), row.zhtw()});
    }
}

} // namespace data
