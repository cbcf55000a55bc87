#pragma once

#include "battle/towers/TuTower.h"

namespace battle {

// The barracks that sends barbarians.
class BarbarianTower final : public TuTower {
protected:
    const char* soldierFile() const override { return "yemanren.prefab"; }
};

} // namespace battle
