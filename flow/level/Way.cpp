/*
 * Copies a configured road into plain point lists, lane by lane and in the configured order, so
 * the result does not refer back to the message.
 */
#include "flow/level/Way.h"

namespace flow {

Way Way::fromRoad(const ConfigProtobuf::Road& road) {
    Way way;
    way.wayPoints.reserve(static_cast<std::size_t>(road.waypoints_size()));
    for (const auto& lane : road.waypoints()) {
        Waypoint& waypoint = way.wayPoints.emplace_back();
        waypoint.points.reserve(static_cast<std::size_t>(lane.points_size()));
        for (const auto& p : lane.points()) {
            waypoint.points.emplace_back(p.x(), p.y());
        }
    }
    return way;
}

} // namespace flow
