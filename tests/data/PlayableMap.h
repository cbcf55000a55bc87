#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

namespace tests {

// The least map a battle can be played on: one entry (0, 0) leading to the castle (4, 0), a
// road whose first lane has three points, life and gold, and one wave of one group of
// `monster` from entry 0 on a random lane.
inline ConfigProtobuf::MapData playableMap(int id, int monster) {
    ConfigProtobuf::MapData map;
    map.set_id(id);
    map.set_gold(100);
    map.set_life(20);
    auto& lane = *map.add_road()->add_waypoints();
    for (const float x : {0.0f, 2.0f, 4.0f}) {
        lane.add_points()->set_x(x);
    }
    auto& graph = *map.mutable_graph();
    auto& entry = *graph.add_nodes();
    entry.mutable_point()->set_x(0);
    entry.add_childnodes(1);
    entry.add_parentnodes(-1);
    auto& castle = *graph.add_nodes();
    castle.mutable_point()->set_x(4);
    castle.add_parentnodes(0);
    *graph.add_roots() = entry;
    *graph.add_leafs() = castle;
    auto& group = *map.mutable_waves()->add_data()->add_monsters();
    map.mutable_waves()->mutable_data(0)->set_delay(1);
    group.set_monsterid(monster);
    group.set_x(0);
    group.set_y(-1);
    group.set_monsternum(1);
    return map;
}

} // namespace tests
