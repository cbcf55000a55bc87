#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"

#include <memory>
#include <vector>

namespace data {
class PBData;
}

namespace flow {

class Level;

// One configured wave of a map: starts its monster groups in order, each after its delay, and
// each started group sends its monsters one by one at its interval, at its root of the level's
// graph and in its lane. The level makes one per configured wave, releases it in turn and steps
// it while released waves may run. The spawn root of each group is settled here, once, so the
// monsters of a group and the wave button shown for it stand at the same root.
class Wave final {
public:
    using WaveMonster = ConfigProtobuf::WaveMonster;

    Wave(ConfigProtobuf::WaveConfig config, std::weak_ptr<Level> level);

    // Released: counters back to 0, running.
    void Start();
    // One logic step: starts the groups that are due and lets every started group send.
    void OnFrameUpdate();
    // One monster of group `group`: a row of the monster table, at the group's root and lane,
    // registered with the level. A monster id without a row, a graph without roots or a template
    // that cannot be made is logged and sends nothing.
    void GenerateMonster(int group);

    const ConfigProtobuf::WaveConfig& getWC() const { return _wc; }

    // The index into the graph's roots where group `group` enters, on a graph of `rootCount`
    // roots: the group's `x`, or 0 past the last root. A negative `x` draws a root at random the
    // first time it is asked and keeps it for the rest of the battle. -1 when there is no root
    // or no such group.
    int getRootIndex(int group, int rootCount);

    // Logic steps counted towards the delay of the next group, and that group's index.
    int _birthTimeFrameCounter = 0;
    int _currentIndex = 0;
    bool isFinish = false;
    bool isRunning = false;

private:
    // Appends group `group` to the started ones.
    void startGroup(int group);

    std::shared_ptr<data::PBData> _pb;
    ConfigProtobuf::WaveConfig _wc;
    std::weak_ptr<Level> _currentLevel;
    // A started group still sending.
    struct ActiveGroup {
        int group = 0;
        // Steps since its last monster, and the monsters sent so far.
        int frameCounter = 0;
        int sent = 0;
    };
    std::vector<ActiveGroup> _activeWaveMonsters;
    // Per group: the root drawn for a negative `x`, or -1 until drawn.
    std::vector<int> drawnRoots;
};

} // namespace flow
