#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

namespace tools {

// Fills in what the map editor derives when it saves a map, so that map sources hold only
// what a designer decides: the graph's parents, entries and exits from its nodes' places and
// children, and every road's three lanes from its curve.
class MapCompleter final {
public:
    // Entries are the nodes that no node leads to, in node order.
    static void complete(ConfigProtobuf::MapData& map);
};

} // namespace tools
