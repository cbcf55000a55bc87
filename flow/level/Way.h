#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace flow {

// One lane of a road: its points in walking order.
struct Waypoint {
    std::vector<engine::Vector2> points;
};

// One road of a level as point lists, read for the hero's start place; monsters walk the graph.
struct Way {
    std::vector<Waypoint> wayPoints;

    // One Waypoint per lane of the road, each point copied.
    static Way fromRoad(const ConfigProtobuf::Road& road);
};

} // namespace flow
