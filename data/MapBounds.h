#pragma once

#include "data/ContentProblem.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <string>
#include <vector>

namespace data {

// The most a map may hold of each thing, far above what the shipped maps and the editor's hold:
// past them a battle would build and step too slowly to play. Checked on every collection the
// game loads and by the content checker.
class MapBounds final {
public:
    static constexpr int kMostRoads = 16;
    static constexpr int kMostCurvePoints = 500;
    static constexpr int kMostLanes = 8;
    static constexpr int kMostLanePoints = 2000;
    static constexpr int kMostNodes = 1000;
    // Child or parent links of one node.
    static constexpr int kMostLinks = 16;
    static constexpr int kMostTowerSites = 200;
    static constexpr int kMostWaves = 500;
    static constexpr int kMostGroups = 50;
    // Monsters one group sends (its monsterNum).
    static constexpr int kMostMonsters = 1000;
    static constexpr int kMostParts = 500;
    // Entries of each id list (limitTowerIDs, limitActivetSkillIDs, unlockMonsterIds).
    static constexpr int kMostIds = 1000;

    // False, with one problem naming the field, the count and the bound, at the first count of
    // `map` past its bound; a list past its bound is not looked into.
    static bool check(const ConfigProtobuf::MapData& map, const std::string& where,
                      std::vector<ContentProblem>& problems);
};

} // namespace data
