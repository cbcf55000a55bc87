/*
 * Checks loaded configuration tables and maps for mistakes that would otherwise show up during
 * play. Each check appends problems to one shared list and carries on, so a single run reports as
 * much as it can, and an empty list means nothing was found. Some checks walk the tables through
 * protobuf reflection, others look up ids, sound and screen keys and label keys that the game asks
 * for or that rows refer to. The configuration is only read, and maps are handed on to MapChecker.
 */
#include "data/ContentChecker.h"

#include "data/BuffType.h"
#include "data/ContentKeys.h"
#include "data/MapChecker.h"
#include "data/OrderedMap.h"
#include "data/ProtoCodec.h"

#include <algorithm>
#include <set>

namespace data {
namespace {

using google::protobuf::FieldDescriptor;

// Gives field 1 of a message as text, so that number and string keys can be compared and printed
// by the same code. It serves both a table entry and the row inside it. Field 1 must exist and be
// a string or an int32, because reflection treats a getter of the wrong type as a fatal error.
std::string keyText(const google::protobuf::Message& entry) {
    const FieldDescriptor& key = *entry.GetDescriptor()->FindFieldByNumber(1);
    const auto& reflection = *entry.GetReflection();
    return key.cpp_type() == FieldDescriptor::CPPTYPE_STRING
               ? reflection.GetString(entry, &key)
               : std::to_string(reflection.GetInt32(entry, &key));
}

// Looks in one direction only: ids the game asks for must have rows, while extra rows in the table
// are not reported. The problem names the table and leaves the field empty, since there is no row
// to point at.
template <class Field>
void requireIds(const Field& table, const std::vector<int>& ids, const char* tableName,
                std::vector<ContentProblem>& problems) {
    const OrderedMap rows(table);
    for (const int id : ids) {
        if (!rows.contains(id)) {
            problems.push_back(
                {tableName, "", "has no row " + std::to_string(id) + ", which the game asks for"});
        }
    }
}

template <class Field>
void requireKeys(const Field& table, const std::vector<std::string>& keys, const char* tableName,
                 std::vector<ContentProblem>& problems) {
    const OrderedMap rows(table);
    for (const auto& key : keys) {
        if (!rows.contains(key)) {
            problems.push_back({tableName, "", "has no row \"" + key + "\", which the game asks for"});
        }
    }
}

void requireElement(int element, const std::string& where, std::vector<ContentProblem>& problems) {
    // Zero, which an unset number field reads as, is reported too. The message spells out the
    // range as text, so it must be changed together with kElementCount.
    if (element < 1 || element > ContentKeys::kElementCount) {
        problems.push_back({where, "WuXing", std::to_string(element) + " is not an element (1 to 5)"});
    }
}

void requireText(const std::string& text, const std::string& where, const char* field,
                 std::vector<ContentProblem>& problems) {
    if (text.empty()) {
        problems.push_back({where, field, "is empty"});
    }
}

} // namespace

// The order of the calls is the order of the problems in the list. No check depends on the result
// of an earlier one.
std::vector<ContentProblem> ContentChecker::checkConfigs() const {
    std::vector<ContentProblem> problems;
    checkKeys(problems);
    checkRequired(problems);
    checkUnits(problems);
    checkTechnologies(problems);
    checkShopAndFiles(problems);
    checkLanguage(problems);
    return problems;
}

std::vector<ContentProblem> ContentChecker::checkMaps(const ConfigProtobuf::MapDatas& maps) const {
    std::vector<ContentProblem> problems;
    if (maps.data().empty()) {
        // An empty set of maps is itself a problem; without this the loop below would have nothing
        // to do and the result would look like a success.
        problems.push_back({"MapDatas", "data", "holds no map"});
    }
    std::set<int> seen;
    const MapChecker checker(configs);
    for (const auto& entry : maps.data()) {
        // The maps are a repeated field of entries, so protobuf itself does not refuse a repeated
        // key. Three entries with key 7 give two problems, and each of the three is still checked
        // in full.
        if (!seen.insert(entry.key()).second) {
            problems.push_back({"map " + std::to_string(entry.key()), "", "appears more than once"});
        }
        if (entry.value().id() != entry.key()) {
            problems.push_back({"map " + std::to_string(entry.key()), "id",
                                std::to_string(entry.value().id()) + " differs from the map's key"});
        }
        checker.check(entry.value(), problems);
    }
    return problems;
}

// For a map that stands alone, without a table entry around it. There is no key here, so neither
// the repeat test nor the comparison of id and key applies.
std::vector<ContentProblem> ContentChecker::checkMap(const ConfigProtobuf::MapData& map) const {
    std::vector<ContentProblem> problems;
    MapChecker(configs).check(map, problems);
    return problems;
}

// Readers mix lookups by key with reads of the row's own id or key (field 1 of every row),
// so the two must agree, and a key must not repeat.
void ContentChecker::checkKeys(std::vector<ContentProblem>& problems) const {
    const auto& descriptor = *configs.GetDescriptor();
    const auto& reflection = *configs.GetReflection();
    // Going through the message's description instead of naming the tables means that a table
    // added to the configuration is covered without a change here. Fields that are not entry
    // tables are skipped.
    for (int f = 0; f < descriptor.field_count(); ++f) {
        const FieldDescriptor& table = *descriptor.field(f);
        if (!ProtoCodec::isEntryField(table)) {
            continue;
        }
        // Begun afresh for each table, since the same id may well appear in two different tables.
        std::set<std::string> seen;
        for (int i = 0; i < reflection.FieldSize(configs, &table); ++i) {
            const auto& entry = reflection.GetRepeatedMessage(configs, &table, i);
            const std::string key = keyText(entry);
            const std::string where = table.name() + " " + key;
            if (!seen.insert(key).second) {
                problems.push_back({where, "", "appears more than once"});
            }
            // Field 2 of an entry is the row. If it is unset, GetMessage returns the default row,
            // whose key reads as 0 or empty text, so the comparison below reports it unless the
            // entry's key is the same.
            const auto& row =
                entry.GetReflection()->GetMessage(entry, entry.GetDescriptor()->FindFieldByNumber(2));
            const FieldDescriptor& id = *row.GetDescriptor()->FindFieldByNumber(1);
            if (keyText(row) != key) {
                problems.push_back({where, id.name(), "\"" + keyText(row) + "\" differs from the table key"});
            }
        }
    }
}

// Covers what the code itself asks for by id or key. References from one row to another are
// checked in checkUnits and checkTechnologies.
void ContentChecker::checkRequired(std::vector<ContentProblem>& problems) const {
    requireIds(configs.towerconfigs(), ContentKeys::towerIds(), "TowerConfigs", problems);
    requireIds(configs.skillconfigs(), ContentKeys::skillIds(), "SkillConfigs", problems);
    requireIds(configs.monsterconfigs(), ContentKeys::monsterIds(), "MonsterConfigs", problems);
    requireIds(configs.heroconfigs(), ContentKeys::heroIds(), "HeroConfigs", problems);
    requireIds(configs.technologyconfigs(), ContentKeys::technologyIds(), "TechnologyConfigs", problems);
    requireKeys(configs.audioclipconfigs(), ContentKeys::soundKeys(), "AudioClipConfigs", problems);
    requireKeys(configs.uipathconfigs(), ContentKeys::screenKeys(), "UIPathConfigs", problems);
}

void ContentChecker::checkUnits(std::vector<ContentProblem>& problems) const {
    const OrderedMap skills(configs.skillconfigs());
    for (const auto& entry : configs.towerconfigs()) {
        const auto& id = entry.key();
        const auto& tower = entry.value();
        const std::string where = "TowerConfigs " + std::to_string(id);
        requireElement(tower.wuxing(), where, problems);
        // The upper limit is shared with MapChecker, but the "1 to 3" in the message is fixed text
        // and has to follow it by hand.
        if (tower.level() < 1 || tower.level() > MapChecker::kHighestTowerLevel) {
            problems.push_back(
                {where, "Level", std::to_string(tower.level()) + " is not a tower level (1 to 3)"});
        }
        for (int i = 0; i < tower.skills_size(); ++i) {
            // A skill of -1 is accepted without a lookup, and no other value is, not even 0. For
            // Skills of -1 and 99, with 99 not in the table, the one problem names Skills[1].
            if (tower.skills(i) != -1 && !skills.contains(tower.skills(i))) {
                problems.push_back({where, "Skills[" + std::to_string(i) + "]",
                                    std::to_string(tower.skills(i)) + " is not in SkillConfigs"});
            }
        }
        // The label key is built from the id, so tower 101 needs "towerName_101" and
        // "towerDesc_101". The field is left empty because no column of the row holds the key.
        requireLabel("towerName_" + std::to_string(id), where, "", problems);
        requireLabel("towerDesc_" + std::to_string(id), where, "", problems);
    }
    for (const auto& entry : configs.monsterconfigs()) {
        const auto& id = entry.key();
        const auto& monster = entry.value();
        const std::string where = "MonsterConfigs " + std::to_string(id);
        requireElement(monster.wuxing(), where, problems);
        // The frame must be at least 1 and strictly below the interval. With an interval of 30,
        // frames 1 to 29 pass and 30 is reported; with an interval of 1 or less no frame can pass.
        if (monster.attackframe() < 1 || monster.attackframe() >= monster.attackinterval()) {
            problems.push_back({where, "AttackFrame",
                                std::to_string(monster.attackframe()) +
                                    " is not from 1 to below AttackInterval " +
                                    std::to_string(monster.attackinterval())});
        }
        requireText(monster.prefabpath(), where, "PrefabPath", problems);
        requireLabel("monsterName_" + std::to_string(id), where, "", problems);
        requireLabel("monsterDesc_" + std::to_string(id), where, "", problems);
    }
    for (const auto& entry : configs.heroconfigs()) {
        const auto& id = entry.key();
        const auto& hero = entry.value();
        const std::string where = "HeroConfigs " + std::to_string(id);
        if (id < 1) {
            problems.push_back({where, "Id", "hero ids start at 1"});
        }
        // The count must match exactly: a MaxStar of 5 needs five prices, and a sixth is reported
        // just as a missing one is.
        if (hero.upgradestarneednum_size() != hero.maxstar()) {
            problems.push_back({where, "UpgradeStarNeedNum",
                                "holds " + std::to_string(hero.upgradestarneednum_size()) +
                                    " prices for MaxStar " + std::to_string(hero.maxstar())});
        }
        requireText(hero.prefabpath(), where, "PrefabPath", problems);
        // Hero label keys have no underscore before the id, so hero 3 needs "heroName3", unlike
        // the tower, monster and skill keys.
        requireLabel("heroName" + std::to_string(id), where, "", problems);
        requireLabel("heroDesc" + std::to_string(id), where, "", problems);
    }
    for (const auto& entry : configs.skillconfigs()) {
        const auto& id = entry.key();
        const std::string where = "SkillConfigs " + std::to_string(id);
        requireLabel("skillName_" + std::to_string(id), where, "", problems);
        requireLabel("skillDesc_" + std::to_string(id), where, "", problems);
    }
}

void ContentChecker::checkTechnologies(std::vector<ContentProblem>& problems) const {
    const OrderedMap technologies(configs.technologyconfigs());
    for (const auto& entry : configs.technologyconfigs()) {
        const auto& id = entry.key();
        const auto& technology = entry.value();
        const std::string where = "TechnologyConfigs " + std::to_string(id);
        for (int i = 0; i < technology.bufftypes_size(); ++i) {
            const int type = technology.bufftypes(i);
            if (!isBuffType(type)) {
                problems.push_back({where, "buffTypes[" + std::to_string(i) + "]",
                                    std::to_string(type) + " is not a BuffType (1001 to 1012)"});
            }
        }
        // Surplus values pass; only a shortage is reported.
        if (technology.bufftypesvaule_size() < technology.bufftypes_size()) {
            problems.push_back({where, "buffTypesVaule", "has fewer values than buffTypes"});
        }
        // At least one price is required even when maxLv is 0 or negative, so a row with maxLv 0
        // and no prices is reported. Surplus prices pass, unlike those of the heroes.
        if (technology.upgradecoststar_size() < std::max(technology.maxlv(), 1)) {
            problems.push_back({where, "upgradeCostStar",
                                "holds " + std::to_string(technology.upgradecoststar_size()) +
                                    " prices for maxLv " + std::to_string(technology.maxlv())});
        }
        // Zero or a negative number is taken as having no required technology and is not looked
        // up.
        if (technology.preneedid() > 0 && !technologies.contains(technology.preneedid())) {
            problems.push_back({where, "preNeedId",
                                std::to_string(technology.preneedid()) + " is not in TechnologyConfigs"});
        }
        requireLabel("technologyName_" + std::to_string(id), where, "", problems);
        requireLabel("technologyDesc_" + std::to_string(id), where, "", problems);
    }
}

void ContentChecker::checkShopAndFiles(std::vector<ContentProblem>& problems) const {
    for (const auto& entry : configs.payinfoconfigs()) {
        const auto& id = entry.key();
        const auto& pay = entry.value();
        const std::string where = "PayInfoConfigs " + std::to_string(id);
        // The row itself holds the label key here, so the column is named in the problem. An empty
        // key is looked up like any other and reported when no row has it.
        requireLabel(pay.namekey(), where, "NameKey", problems);
        requireLabel(pay.desckey(), where, "DescKey", problems);
    }
    for (const auto& entry : configs.shopinfoconfigs()) {
        const auto& id = entry.key();
        const auto& item = entry.value();
        const std::string where = "ShopInfoConfigs " + std::to_string(id);
        requireLabel(item.namekey(), where, "NameKey", problems);
        requireLabel(item.desckey(), where, "DescKey", problems);
    }
    for (const auto& entry : configs.audioclipconfigs()) {
        const auto& key = entry.key();
        const auto& sound = entry.value();
        if (sound.files().empty()) {
            problems.push_back({"AudioClipConfigs " + key, "Files", "is empty"});
        }
    }
    for (const auto& entry : configs.uipathconfigs()) {
        const auto& key = entry.key();
        const auto& screen = entry.value();
        requireText(screen.path(), "UIPathConfigs " + key, "Path", problems);
    }
    for (const auto& entry : configs.mappartconfigs()) {
        const auto& key = entry.key();
        const auto& part = entry.value();
        requireText(part.path(), "MapPartConfigs " + key, "Path", problems);
    }
}

void ContentChecker::checkLanguage(std::vector<ContentProblem>& problems) const {
    // These labels belong to no row of another table, so a missing one is reported against
    // LanguageConfigs itself.
    for (const auto& key : ContentKeys::labelKeys()) {
        requireLabel(key, "LanguageConfigs", "", problems);
    }
    // Columns 2 to 17 of a row are the 16 languages.
    const auto& descriptor = *ConfigProtobuf::LanguageConfig::descriptor();
    for (const auto& entry : configs.languageconfigs()) {
        const auto& key = entry.key();
        const auto& row = entry.value();
        const auto& reflection = *row.GetReflection();
        // The bound is exclusive, 2 + 16 = 18, so the last column read is 17. The language columns
        // must be string fields numbered without a gap, because the result of FindFieldByNumber is
        // used without a null test. Each blank translation gives a problem of its own.
        for (int number = 2; number < 2 + ContentKeys::kLanguageCount; ++number) {
            const FieldDescriptor& column = *descriptor.FindFieldByNumber(number);
            if (reflection.GetString(row, &column).empty()) {
                problems.push_back({"LanguageConfigs " + key, column.name(), "has no text"});
            }
        }
    }
}

// Tests only that the label has a row; blank texts in that row are found by checkLanguage. A
// missing label used in two places is reported twice, once for each place, so both can be traced.
void ContentChecker::requireLabel(const std::string& key, const std::string& where, const std::string& field,
                                  std::vector<ContentProblem>& problems) const {
    if (!OrderedMap(configs.languageconfigs()).contains(key)) {
        problems.push_back({where, field, "label \"" + key + "\" is not in LanguageConfigs"});
    }
}

} // namespace data
