#pragma once

#include "data/Protobuf/ConfigProtobuf.pb.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace data {
class PBData;
}

namespace flow {

class Wave;

// The component on the level template that runs one battle. The controller creates it for
// every battle, sets its `id` and calls Init; destroying its object disposes of it.
class Level : public engine::Component {
public:
    // Reads the map's gold and life; a map id without data is logged and leaves the defaults.
    virtual void Init();
    // One logic step of the battle; nothing until the battle has been built.
    virtual void OnFrameUpdate() {}
    // Runs when the level's object is destroyed.
    virtual void Dispose() {}

    // Doubled while the double-gold boost runs; raises "goldChange".
    void AddGold(int value);
    // Floors at 0; raises "goldChange".
    void MinusGold(int value);
    // A price equal to the gold is payable.
    bool hasGold(int value) const { return gold >= value; }
    // The released waves still producing monsters.
    const std::vector<std::shared_ptr<Wave>>& getCurrentWave() const { return _currentActiveWaves; }

    int id = 0;
    int life = 20;
    int gold = 0;
    std::vector<std::shared_ptr<Wave>> _currentActiveWaves;
    // Waves whose delay is above 0, and wave releases so far.
    int totalWaveNum = 0;
    int currentWaveNum = 0;
    // Released waves produce monsters only while this is set; the wave-start buttons set it.
    bool startNextWave = false;
    // The level's own copy of the map's way-point graph: monsters walk it, the wave buttons
    // stand on it.
    ConfigProtobuf::WaypointGraph wpGraph;

protected:
    void awake() override;
    void onDestroy() override { Dispose(); }

    std::shared_ptr<data::PBData> _pb;
};

} // namespace flow
