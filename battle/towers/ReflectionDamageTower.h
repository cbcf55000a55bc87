#pragma once

#include "battle/towers/LightBeamTower.h"

namespace battle {

// A light beam that may deal a fatal blow; the line end arms towers of metal.
class ReflectionDamageTower final : public LightBeamTower {
public:
    ReflectionDamageTower() : LightBeamTower(true) {}
    void updateSkill() override;
};

} // namespace battle
