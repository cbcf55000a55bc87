#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace data {
class PBData;
}

namespace flow {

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
    // Keeps the bundle of the template at `path` (and its open dependencies) loaded until the
    // level's object is destroyed, so the sweep cannot close a monster's bundle between two
    // waves. The controller calls it for every template made while the level runs.
    void holdBundleOf(const std::string& path);

    int id = 0;
    int life = 20;
    int gold = 0;

protected:
    void awake() override;
    void onDestroy() override { Dispose(); }

    std::shared_ptr<data::PBData> _pb;
};

} // namespace flow
