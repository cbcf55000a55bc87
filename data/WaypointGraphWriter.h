#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <cstddef>
#include <vector>

namespace data {

// A way-point graph as an editor holds it: node places, and per node its next and previous
// nodes by index (an index outside the nodes stands for a node that is gone).
struct WaypointGraphDraft {
    std::vector<ConfigProtobuf::Point> points;
    std::vector<std::vector<int>> next;
    std::vector<std::vector<int>> previous;
    std::vector<int> entries;
};

// Writes a draft the way the map editor saves a graph: every node with its place, each entry
// as a copy of its node in `roots`, the links of the nodes a walk from the entries reaches,
// and the exits in the order the walk first reaches them. Used by the map editor and by the
// content compiler.
class WaypointGraphWriter final {
public:
    static ConfigProtobuf::WaypointGraph write(const WaypointGraphDraft& draft);
    // The same, counting in `walked` how many times a node was walked (each reached node once).
    static ConfigProtobuf::WaypointGraph write(const WaypointGraphDraft& draft, std::size_t& walked);
};

} // namespace data
