#pragma once

#include "data/ContentProblem.h"
#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <string>
#include <vector>

namespace data {

// Checks one map of the collection against the configuration it is played with: the ids it
// names, its way-point graph, its waves, its tower sites, its gold and life, the lane point
// where a hero taken into battle starts, and how much it holds (MapBounds). Part of the content checker.
class MapChecker final {
public:
    // Least starting gold: below it the map editor warns too.
    static constexpr int kLeastGold = 70;
    static constexpr int kHighestTowerLevel = 3;

    explicit MapChecker(const ConfigProtobuf::Configs& configs) : configs(configs) {}

    // Appends one problem per fault of `map` to `problems`.
    void check(const ConfigProtobuf::MapData& map, std::vector<ContentProblem>& problems) const;
    // The faults a battle cannot walk past, checked on every collection the game loads: child
    // or parent indexes of the graph's nodes, roots and exits that name no node (a parent may be
    // -1, a node gone). Needs no configuration.
    static void checkGraphIndexes(const ConfigProtobuf::WaypointGraph& graph, const std::string& where,
                                  std::vector<ContentProblem>& problems);
    // What every collection the game loads is checked for, each placed as "map ID": the graph
    // indexes of every map, and its counts against their bounds. A map past a bound is not
    // looked into further.
    static std::vector<ContentProblem> checkLoadable(const ConfigProtobuf::MapDatas& maps);
    // What keeps `map` from being played at all (a level refuses it): no waves, no graph or no
    // entry, an entry without a first step, a cycle, bad graph indexes, a first lane under three
    // points, no life, a wave monster without a row, or a group's entry or lane outside the map.
    static std::vector<ContentProblem> playable(const ConfigProtobuf::MapData& map,
                                                const ConfigProtobuf::Configs& configs);

private:
    void checkGraph(const ConfigProtobuf::WaypointGraph& graph, const std::string& where,
                    std::vector<ContentProblem>& problems) const;
    void checkWaves(const ConfigProtobuf::MapData& map, const std::string& where,
                    std::vector<ContentProblem>& problems) const;
    void checkIds(const ConfigProtobuf::MapData& map, const std::string& where,
                  std::vector<ContentProblem>& problems) const;

    const ConfigProtobuf::Configs& configs;
};

} // namespace data
