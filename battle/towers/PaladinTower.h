#pragma once

#include "battle/towers/TuTower.h"

namespace battle {

// The barracks that sends paladins.
class PaladinTower final : public TuTower {
protected:
    const char* soldierFile() const override { return "shengjianshi.prefab"; }
};

} // namespace battle
