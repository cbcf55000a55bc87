/*
 * Rebuilds the derived parts of a map message in place. The graph is read into a draft of points,
 * links and entries, then replaced by what the writer makes of it; each road's curve is turned
 * into lanes of waypoints. Both steps copy their source fields before they overwrite anything.
 */
#include "tools/content/MapCompleter.h"

#include "data/RoadLanes.h"
#include "data/WaypointGraphWriter.h"

namespace tools {
namespace {

void completeGraph(ConfigProtobuf::WaypointGraph& graph) {
    data::WaypointGraphDraft draft;
    const int count = graph.nodes_size();
    draft.next.resize(count);
    draft.previous.resize(count);
    for (int i = 0; i < count; ++i) {
        draft.points.push_back(graph.nodes(i).point());
        for (const int child : graph.nodes(i).childnodes()) {
            draft.next[i].push_back(child);
            // `previous` has `count` slots, so an out-of-range child stays in `next` but records
            // no parent.
            if (child >= 0 && child < count) {
                draft.previous[child].push_back(i);
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        if (draft.previous[i].empty()) {
            draft.entries.push_back(i);
        }
    }
    graph = data::WaypointGraphWriter::write(draft);
}

void completeRoad(ConfigProtobuf::Road& road) {
    std::vector<engine::Vector2> nodes;
    for (const auto& p : road.curve()) {
        nodes.push_back({p.x(), p.y()});
    }
    // Old lanes go first, or completing a map twice would double them.
    road.clear_waypoints();
    for (const auto& lane : data::RoadLanes::calculateWayPoint(nodes, 3)) {
        auto& waypoints = *road.add_waypoints();
        for (const auto& p : lane) {
            auto& point = *waypoints.add_points();
            point.set_x(p.x);
            point.set_y(p.y);
        }
    }
}

} // namespace

void MapCompleter::complete(ConfigProtobuf::MapData& map) {
    if (map.has_graph()) {
        completeGraph(*map.mutable_graph());
    }
    for (auto& road : *map.mutable_road()) {
        completeRoad(road);
    }
}

} // namespace tools
