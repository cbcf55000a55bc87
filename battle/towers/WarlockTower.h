#pragma once

#include "battle/towers/TuTower.h"

namespace battle {

// The barracks that sends warlocks, who heal the other soldiers.
class WarlockTower final : public TuTower {
protected:
    const char* soldierFile() const override { return "shushi.prefab"; }
};

} // namespace battle
