#pragma once

#include "battle/towers/LightBeamTower.h"

namespace battle {

// A light beam that may deal a fatal blow; the line end summons metal puppets.
class JinPuppetTower final : public LightBeamTower {
public:
    JinPuppetTower() : LightBeamTower(true) {}
    void updateSkill() override;
    void RallPointChange() override;
};

} // namespace battle
