/*
 * Flattens the configuration tables into the plain lists the painters work from, in table order
 * and without removing duplicates. Most rows are copied field by field, while skills, soldiers and
 * shop rows need a lookup, a parsed label or a split between two lists. Nothing is kept from the
 * configuration message itself, as ids and names are copied out.
 */
#include "tools/artgen/ArtContent.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tools {
namespace {

constexpr std::string_view kSoldierLabel = "soldierName_";

} // namespace

ArtContent ArtContent::from(const ConfigProtobuf::Configs& configs) {
    ArtContent art;
    for (const auto& entry : configs.towerconfigs()) {
        art.towers.push_back(
            {entry.value().id(), entry.value().level(), entry.value().wuxing(), entry.value().name()});
    }
    for (const auto& entry : configs.monsterconfigs()) {
        const auto& m = entry.value();
        art.monsters.push_back({m.id(), m.wuxing(), m.isfly() != 0, m.hp(), m.armor(), m.name()});
    }
    for (const auto& entry : configs.heroconfigs()) {
        art.heroes.push_back({entry.value().id(), entry.value().name()});
    }
    for (const auto& entry : configs.skillconfigs()) {
        // The first tower in table order that lists the skill decides its element, even if later
        // towers list it too.
        int wuXing = 0;
        for (const auto& tower : configs.towerconfigs()) {
            const auto& listed = tower.value().skills();
            if (std::find(listed.begin(), listed.end(), entry.value().id()) != listed.end()) {
                wuXing = tower.value().wuxing();
                break;
            }
        }
        art.skills.push_back({entry.value().id(), entry.value().name(), wuXing});
    }
    for (const auto& entry : configs.languageconfigs()) {
        const std::string_view key = entry.key();
        int id = 0;
        if (key.starts_with(kSoldierLabel)) {
            const auto digits = key.substr(kSoldierLabel.size());
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
            // The whole rest of the key must be a number: "soldierName_1001" yields 1001, while
            // "soldierName_10a" and a bare "soldierName_" are skipped.
            if (error == std::errc() && end == digits.data() + digits.size()) {
                art.soldiers.push_back(id);
            }
        }
    }
    for (const auto& entry : configs.shopinfoconfigs()) {
        const auto& row = entry.value();
        // A row with id 7 and item id 0 puts 7 in both lists; with item id 12 it puts only 12 in
        // items.
        art.items.push_back(row.itemid() > 0 ? row.itemid() : row.id());
        if (row.itemid() <= 0) {
            art.shopRowsInSkillAtlas.push_back(row.id());
        }
    }
    for (const auto& entry : configs.payinfoconfigs()) {
        art.payPacks.push_back(entry.value().id());
    }
    for (const auto& entry : configs.mappartconfigs()) {
        art.mapParts.push_back(entry.value().key());
    }
    for (const auto& entry : configs.technologyconfigs()) {
        const auto& row = entry.value();
        // The emptiness check comes first because reading element 0 of an empty repeated field is
        // out of range.
        art.technologies.emplace_back(row.id(), row.bufftypes().empty() ? 0 : row.bufftypes(0));
    }
    return art;
}

} // namespace tools
