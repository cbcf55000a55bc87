#pragma once

#include "data/OrderedMap.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <map>
#include <optional>
#include <vector>

namespace battle {

// The five element lines of towers, read from the tower rows: where the upgrade tree files a
// tower, what a tower can become, what the build menu offers and which towers put down a rally
// flag. Element e owns the ids from 10001 + 10e; its first ten ids are the towers the menus build,
// and the towers a map places stand above them.
class TowerLine final {
public:
    // The store's tower table, PBData::getTowers().
    using Rows = data::OrderedMap<
        const google::protobuf::RepeatedPtrField<ConfigProtobuf::Configs::TowerConfigsEntry>>;

    TowerLine() = delete;

    static constexpr int kElements = 5;
    // Tower levels, and so nodes of the upgrade tree per element.
    static constexpr int kLevels = 3;

    // The upgrade tree's node (0 to 2, for tower levels 1 to 3) of a tower carrying `id` and
    // `wuxingId`: the line's first id is level 1, the next level 2, every later one level 3.
    // Nullopt for an element outside 1 to 5 or an id below its line's start.
    static std::optional<int> node(int id, int wuxingId);
    // Each buildable tower that can become another, to the buildable towers of its element one
    // `Level` above it, in table order.
    static std::map<int, std::vector<int>> upgradeTable(const Rows& rows);
    // The build menu's offers: the row at the first id of each element's line, in element order;
    // an element offers nothing when that row is missing or belongs to another element. The
    // rows live in the store.
    static std::vector<const ConfigProtobuf::TowerConfig*> offers(const Rows& rows);
    // The buildable towers of the barracks line, in table order: they put down a rally flag.
    static std::vector<int> flagLine(const Rows& rows);
};

} // namespace battle
