#pragma once

#include "battle/towers/LightBeamTower.h"

namespace battle {

// A light beam of magic damage that may deal a fatal blow.
class BeamTower final : public LightBeamTower {
public:
    BeamTower() : LightBeamTower(true) {}
};

} // namespace battle
