/*
 * Finds faults in maps at three levels of strictness, collecting them as ContentProblems instead
 * of throwing. check() looks at everything, including ids against the configuration; playable()
 * looks at what stops one map from being played; checkLoadable() needs no configuration and covers
 * only sizes and graph indexes. The levels share checkGraphIndexes, and the first two share
 * findCycle. In check() and checkLoadable() the MapBounds test comes first, so the loops after it
 * run over lists of limited length.
 */
#include "data/MapChecker.h"

#include "data/ContentKeys.h"
#include "data/MapBounds.h"
#include "data/OrderedMap.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <functional>

namespace data {
namespace {

std::string indexed(const std::string& name, int index) {
    return name + "[" + std::to_string(index) + "]";
}

// The first node of a cycle reached through `childNodes`, or -1 when there is none.
int findCycle(const ConfigProtobuf::WaypointGraph& graph) {
    // OnPath marks the nodes of the walk in progress, Done those fully explored without finding a
    // cycle. The two must differ because paths may meet again: with 0 to 1, 0 to 2, 1 to 3 and 2
    // to 3, node 3 is Done when reached from 2, which is no cycle. Done nodes are not walked
    // again, so each node is visited at most once.
    enum class Mark { Unseen, OnPath, Done };
    std::vector<Mark> marks(static_cast<std::size_t>(graph.nodes_size()), Mark::Unseen);
    // A std::function so that the lambda can call itself by name. The recursion goes as deep as
    // the longest chain of childNodes, at most one call per node.
    const std::function<int(int)> visit = [&](int node) {
        marks[node] = Mark::OnPath;
        for (const int child : graph.nodes(node).childnodes()) {
            // A bad index would read outside `marks` and the node list. It is skipped without a
            // word because checkGraphIndexes reports it.
            if (child < 0 || child >= graph.nodes_size()) {
                continue;
            }
            // Meeting a node of the current path closes a cycle, and that node lies on it, while
            // the start of the walk may not. With 0 to 1, 1 to 2 and 2 to 1 the result is 1. A
            // node that links to itself is caught here too.
            if (marks[child] == Mark::OnPath) {
                return child;
            }
            if (marks[child] == Mark::Unseen) {
                if (const int found = visit(child); found >= 0) {
                    return found;
                }
            }
        }
        marks[node] = Mark::Done;
        return -1;
    };
    // Starts from every node still unseen, so a cycle that no root leads to is found as well.
    for (int node = 0; node < graph.nodes_size(); ++node) {
        if (marks[node] == Mark::Unseen) {
            if (const int found = visit(node); found >= 0) {
                return found;
            }
        }
    }
    return -1;
}

void checkLinks(const google::protobuf::RepeatedField<int>& links, int nodeCount, bool allowGone,
                const std::string& field, const std::string& where, std::vector<ContentProblem>& problems) {
    for (int i = 0; i < links.size(); ++i) {
        const int link = links[i];
        // Valid links run from 0 to nodeCount - 1, so with 5 nodes a link of 5 is reported. When
        // `allowGone` is set, -1 passes as well, but no other negative number does.
        if ((link < 0 || link >= nodeCount) && !(allowGone && link == -1)) {
            problems.push_back(
                {where, indexed(field, i),
                 std::to_string(link) + " is not a node index (0 to " + std::to_string(nodeCount - 1) + ")"});
        }
    }
}

} // namespace

void MapChecker::check(const ConfigProtobuf::MapData& map, std::vector<ContentProblem>& problems) const {
    const std::string where = "map " + std::to_string(map.id());
    // Past a bound, the map is too large to look into further.
    if (!MapBounds::check(map, where, problems)) {
        return;
    }
    if (map.towerpos().empty()) {
        problems.push_back({where, "towerPos", "has no tower site"});
    }
    // The least amount itself is enough: 70 passes and 69 is reported.
    if (map.gold() < kLeastGold) {
        problems.push_back(
            {where, "gold",
             std::to_string(map.gold()) + " is below the least " + std::to_string(kLeastGold)});
    }
    if (map.life() <= 0) {
        problems.push_back({where, "life", std::to_string(map.life()) + " leaves the castle no life"});
    }
    // The order of the tests matters: road(0) and waypoints(0) may only be read once the lists
    // holding them are known not to be empty. A first lane of two points fails, one of three
    // passes.
    if (map.road().empty() || map.road(0).waypoints().empty() || map.road(0).waypoints(0).points_size() < 3) {
        problems.push_back(
            {where, "road[0].waypoints[0]", "needs three points for the hero's starting place"});
    }
    // Tells an absent graph from an empty one: the first is reported here, the second by
    // checkGraph as having no entry.
    if (map.has_graph()) {
        checkGraph(map.graph(), where, problems);
    } else {
        problems.push_back({where, "graph", "is not set"});
    }
    checkWaves(map, where, problems);
    checkIds(map, where, problems);
}

void MapChecker::checkGraph(const ConfigProtobuf::WaypointGraph& graph, const std::string& where,
                            std::vector<ContentProblem>& problems) const {
    const int count = graph.nodes_size();
    for (int i = 0; i < count; ++i) {
        const auto& node = graph.nodes(i);
        const std::string field = "graph." + indexed("nodes", i);
        if (!node.has_point()) {
            problems.push_back({where, field + ".point", "is not set"});
        }
    }
    // Runs before the cycle search, so the links findCycle passes over are already reported. Only
    // the first cycle found is named; another may show once that one is removed.
    checkGraphIndexes(graph, where, problems);
    if (const int node = findCycle(graph); node >= 0) {
        problems.push_back({where, "graph." + indexed("nodes", node), "lies on a cycle of childNodes"});
    }
    if (graph.roots().empty()) {
        problems.push_back({where, "graph.roots", "has no entry"});
    }
    for (int r = 0; r < graph.roots_size(); ++r) {
        const auto& root = graph.roots(r);
        const std::string field = "graph." + indexed("roots", r);
        // Roots are stored as whole nodes, not as indexes into `nodes`, so the two can drift
        // apart. The comparison covers all fields: a root whose point or a single link differs
        // from its node is reported.
        const bool copiesANode =
            std::any_of(graph.nodes().begin(), graph.nodes().end(), [&](const auto& node) {
                return google::protobuf::util::MessageDifferencer::Equals(node, root);
            });
        if (!copiesANode) {
            problems.push_back({where, field, "is not a copy of any node"});
        }
        if (root.childnodes().empty()) {
            problems.push_back({where, field + ".childNodes", "is empty; an entry needs a first step"});
        }
    }
}

void MapChecker::checkGraphIndexes(const ConfigProtobuf::WaypointGraph& graph, const std::string& where,
                                   std::vector<ContentProblem>& problems) {
    const int count = graph.nodes_size();
    // The links in roots and leafs also index graph.nodes(), not their own list, so `count` is the
    // node count for all three lists.
    const auto checkList = [&](const auto& list, const char* name) {
        for (int i = 0; i < list.size(); ++i) {
            const std::string field = "graph." + indexed(name, i);
            // A child must exist, so -1 is refused here, while the next line lets a parent be -1.
            checkLinks(list.Get(i).childnodes(), count, false, field + ".childNodes", where, problems);
            checkLinks(list.Get(i).parentnodes(), count, true, field + ".parentNodes", where, problems);
        }
    };
    checkList(graph.nodes(), "nodes");
    checkList(graph.roots(), "roots");
    checkList(graph.leafs(), "leafs");
}

std::vector<ContentProblem> MapChecker::checkLoadable(const ConfigProtobuf::MapDatas& maps) {
    std::vector<ContentProblem> problems;
    for (const auto& entry : maps.data()) {
        const ConfigProtobuf::MapData& map = entry.value();
        const std::string where = "map " + std::to_string(map.id());
        // A map within its bounds but without a graph adds nothing here, since its lists read as
        // empty. Such a map can be loaded, and it is playable() that refuses it.
        if (MapBounds::check(map, where, problems)) {
            checkGraphIndexes(map.graph(), where, problems);
        }
    }
    return problems;
}

void MapChecker::checkWaves(const ConfigProtobuf::MapData& map, const std::string& where,
                            std::vector<ContentProblem>& problems) const {
    if (!map.has_waves()) {
        problems.push_back({where, "waves", "is not set"});
        return;
    }
    // The view points at the configuration's own entries and copies nothing. Each contains() scans
    // the table from the start.
    const OrderedMap monsters(configs.monsterconfigs());
    const int roots = map.graph().roots_size();
    for (int w = 0; w < map.waves().data_size(); ++w) {
        const auto& wave = map.waves().data(w);
        for (int g = 0; g < wave.monsters_size(); ++g) {
            const auto& group = wave.monsters(g);
            const std::string field = "waves." + indexed("data", w) + "." + indexed("monsters", g);
            if (!monsters.contains(group.monsterid())) {
                problems.push_back({where, field + ".monsterId",
                                    std::to_string(group.monsterid()) + " is not in MonsterConfigs"});
            }
            // With two roots, x may be -1, 0 or 1. Without a graph the test is skipped: check()
            // has already reported that once, and each group would otherwise add a problem with
            // the same cause.
            if (map.has_graph() && (group.x() < -1 || group.x() >= roots)) {
                problems.push_back({where, field + ".x",
                                    std::to_string(group.x()) + " is not -1 or an entry of the graph (0 to " +
                                        std::to_string(roots - 1) + ")"});
            }
            if (group.y() < -1 || group.y() > 2) {
                problems.push_back(
                    {where, field + ".y", std::to_string(group.y()) + " is not a lane (-1 to 2)"});
            }
        }
    }
}

void MapChecker::checkIds(const ConfigProtobuf::MapData& map, const std::string& where,
                          std::vector<ContentProblem>& problems) const {
    if (map.limittowerlv() < 0 || map.limittowerlv() > kHighestTowerLevel) {
        problems.push_back({where, "limitTowerLv",
                            std::to_string(map.limittowerlv()) + " is not a tower level (0 to " +
                                std::to_string(kHighestTowerLevel) + ")"});
    }
    const OrderedMap towers(configs.towerconfigs());
    for (int i = 0; i < map.limittowerids_size(); ++i) {
        if (!towers.contains(map.limittowerids(i))) {
            problems.push_back({where, indexed("limitTowerIDs", i),
                                std::to_string(map.limittowerids(i)) + " is not in TowerConfigs"});
        }
    }
    const OrderedMap skills(configs.skillconfigs());
    for (int i = 0; i < map.limitactivetskillids_size(); ++i) {
        const int id = map.limitactivetskillids(i);
        // Zero passes without a lookup, so it can stand in the list without naming a skill. Any
        // other id must be in the table and also reach kFirstActiveSkillId; a row with a lower id
        // is reported even though it exists.
        if (id != 0 && (id < ContentKeys::kFirstActiveSkillId || !skills.contains(id))) {
            problems.push_back({where, indexed("limitActivetSkillIDs", i),
                                std::to_string(id) + " is not an active skill of SkillConfigs"});
        }
    }
    const OrderedMap parts(configs.mappartconfigs());
    for (int i = 0; i < map.parts_size(); ++i) {
        if (!parts.contains(map.parts(i).key())) {
            problems.push_back({where, indexed("parts", i) + ".key",
                                "\"" + map.parts(i).key() + "\" is not in MapPartConfigs"});
        }
    }
}

// Takes the configuration as a parameter, so no MapChecker is needed. Tower sites, starting gold
// and the limit lists are left to check(): a map with 10 gold can still be playable.
std::vector<ContentProblem> MapChecker::playable(const ConfigProtobuf::MapData& map,
                                                 const ConfigProtobuf::Configs& configs) {
    std::vector<ContentProblem> problems;
    const std::string where = "map " + std::to_string(map.id());
    const auto fault = [&](std::string field, std::string message) {
        problems.push_back({where, std::move(field), std::move(message)});
    };
    if (map.life() <= 0) {
        fault("life", std::to_string(map.life()) + " leaves the castle no life");
    }
    if (map.road().empty() || map.road(0).waypoints().empty() || map.road(0).waypoints(0).points_size() < 3) {
        fault("road[0].waypoints[0]", "has fewer than three points");
    }
    const auto& graph = map.graph();
    // One test covers both an absent graph and one without roots. The index and cycle checks then
    // have nothing useful to add and are left out.
    if (!map.has_graph() || graph.roots().empty()) {
        fault("graph.roots", "has no entry");
    } else {
        checkGraphIndexes(graph, where, problems);
        for (int r = 0; r < graph.roots_size(); ++r) {
            if (graph.roots(r).childnodes().empty()) {
                fault("graph." + indexed("roots", r) + ".childNodes",
                      "is empty; an entry needs a first step");
            }
        }
        if (const int node = findCycle(graph); node >= 0) {
            fault("graph." + indexed("nodes", node), "lies on a cycle of childNodes");
        }
    }
    // Unset waves read as an empty list, so this covers both an absent message and one without
    // waves.
    if (map.waves().data().empty()) {
        fault("waves", "has no wave");
    }
    const OrderedMap monsters(configs.monsterconfigs());
    for (int w = 0; w < map.waves().data_size(); ++w) {
        for (int g = 0; g < map.waves().data(w).monsters_size(); ++g) {
            const auto& group = map.waves().data(w).monsters(g);
            const std::string field = "waves." + indexed("data", w) + "." + indexed("monsters", g);
            if (!monsters.contains(group.monsterid())) {
                fault(field + ".monsterId", std::to_string(group.monsterid()) + " has no MonsterConfigs row");
            }
            // Unlike checkWaves, this also runs without a graph. There are then no roots, so an x
            // of 0 is reported and only -1 passes.
            if (group.x() < -1 || group.x() >= graph.roots_size()) {
                fault(field + ".x", std::to_string(group.x()) + " names no entry of the graph");
            }
            if (group.y() < -1 || group.y() > 2) {
                fault(field + ".y", std::to_string(group.y()) + " names no lane");
            }
        }
    }
    return problems;
}

} // namespace data
