#pragma once

#include "battle/towers/TuTower.h"

namespace battle {

// The barracks that sends mages.
class MagicianTower final : public TuTower {
protected:
    const char* soldierFile() const override { return "mofashi.prefab"; }
};

} // namespace battle
