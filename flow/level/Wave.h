#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <vector>

namespace flow {

// One configured wave of a map. The spawn root of each of its groups is settled here, once, so
// the monsters of a group and the wave button shown for it stand at the same root.
class Wave final {
public:
    explicit Wave(ConfigProtobuf::WaveConfig config);

    const ConfigProtobuf::WaveConfig& getWC() const { return _wc; }

    // The index into the graph's roots where group `group` enters, on a graph of `rootCount`
    // roots: the group's `x`, or 0 past the last root. A negative `x` draws a root at random the
    // first time it is asked and keeps it for the rest of the battle. -1 when there is no root
    // or no such group.
    int getRootIndex(int group, int rootCount);

private:
    ConfigProtobuf::WaveConfig _wc;
    // Per group: the root drawn for a negative `x`, or -1 until drawn.
    std::vector<int> drawnRoots;
};

} // namespace flow
