/*
 * Counts what a map holds against the limits in MapBounds and stops at the first count that is too
 * high. Every helper goes through within(), which appends one ContentProblem on failure, and the
 * false it returns travels up through the callers, so one check adds at most one problem. An outer
 * list is counted before its loop starts, which keeps the checking itself short on an oversized
 * map. The map is only read.
 */
#include "data/MapBounds.h"

namespace data {
namespace {

// Gives the zero-based place in a list as it appears in a problem: indexed("road", 2) is
// "road[2]".
std::string indexed(const std::string& name, int index) {
    return name + "[" + std::to_string(index) + "]";
}

// Appends the problem and returns false when `count` is past `most`.
bool within(int count, int most, const std::string& where, const std::string& field,
            std::vector<ContentProblem>& problems) {
    // The bound itself is allowed: with kMostRoads at 16, 16 roads pass and 17 give "17 is more
    // than the 16 allowed". Zero passes too, so an empty list is no problem here.
    if (count <= most) {
        return true;
    }
    problems.push_back(
        {where, field, std::to_string(count) + " is more than the " + std::to_string(most) + " allowed"});
    return false;
}

// Serves nodes, roots and leafs alike, since all three are lists of WaypointNode; `name` only
// places the problem.
bool linksWithin(const google::protobuf::RepeatedPtrField<ConfigProtobuf::WaypointNode>& list,
                 const char* name, const std::string& where, std::vector<ContentProblem>& problems) {
    if (!within(list.size(), MapBounds::kMostNodes, where, std::string("graph.") + name, problems)) {
        return false;
    }
    for (int i = 0; i < list.size(); ++i) {
        const std::string field = "graph." + indexed(name, i);
        if (!within(list.Get(i).childnodes_size(), MapBounds::kMostLinks, where, field + ".childNodes",
                    problems) ||
            !within(list.Get(i).parentnodes_size(), MapBounds::kMostLinks, where, field + ".parentNodes",
                    problems)) {
            return false;
        }
    }
    return true;
}

bool roadsWithin(const ConfigProtobuf::MapData& map, const std::string& where,
                 std::vector<ContentProblem>& problems) {
    if (!within(map.road_size(), MapBounds::kMostRoads, where, "road", problems)) {
        return false;
    }
    for (int r = 0; r < map.road_size(); ++r) {
        const auto& road = map.road(r);
        const std::string field = indexed("road", r);
        // The || stops at the first failure, so a curve past its bound leaves the lanes uncounted
        // and no second problem is added.
        if (!within(road.curve_size(), MapBounds::kMostCurvePoints, where, field + ".curve", problems) ||
            !within(road.waypoints_size(), MapBounds::kMostLanes, where, field + ".waypoints", problems)) {
            return false;
        }
        for (int l = 0; l < road.waypoints_size(); ++l) {
            if (!within(road.waypoints(l).points_size(), MapBounds::kMostLanePoints, where,
                        field + "." + indexed("waypoints", l) + ".points", problems)) {
                return false;
            }
        }
    }
    return true;
}

bool wavesWithin(const ConfigProtobuf::MapData& map, const std::string& where,
                 std::vector<ContentProblem>& problems) {
    // An unset waves message reads as an empty one, so a map without waves passes here; MapChecker
    // reports the absence.
    const auto& waves = map.waves().data();
    if (!within(waves.size(), MapBounds::kMostWaves, where, "waves.data", problems)) {
        return false;
    }
    for (int w = 0; w < waves.size(); ++w) {
        const std::string field = "waves." + indexed("data", w) + ".monsters";
        const auto& groups = waves.Get(w).monsters();
        if (!within(groups.size(), MapBounds::kMostGroups, where, field, problems)) {
            return false;
        }
        for (int g = 0; g < groups.size(); ++g) {
            // monsterNum is a number written in the group, not the length of a list, so a very
            // small file can ask for a huge count. Bounding the lists alone would not catch that.
            if (!within(groups.Get(g).monsternum(), MapBounds::kMostMonsters, where,
                        indexed(field, g) + ".monsterNum", problems)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool MapBounds::check(const ConfigProtobuf::MapData& map, const std::string& where,
                      std::vector<ContentProblem>& problems) {
    // Reads as an empty graph when none is set, so the three list checks below then pass.
    const auto& graph = map.graph();
    // In order, each only once the ones before are within their bounds.
    return roadsWithin(map, where, problems) && linksWithin(graph.nodes(), "nodes", where, problems) &&
           linksWithin(graph.roots(), "roots", where, problems) &&
           linksWithin(graph.leafs(), "leafs", where, problems) &&
           within(map.towerpos_size(), kMostTowerSites, where, "towerPos", problems) &&
           wavesWithin(map, where, problems) &&
           within(map.parts_size(), kMostParts, where, "parts", problems) &&
           within(map.limittowerids_size(), kMostIds, where, "limitTowerIDs", problems) &&
           within(map.limitactivetskillids_size(), kMostIds, where, "limitActivetSkillIDs", problems) &&
           within(map.unlockmonsterids_size(), kMostIds, where, "unlockMonsterIds", problems);
}

} // namespace data
