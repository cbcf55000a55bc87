#pragma once

#include "battle/effects/SplashShell.h"

namespace battle {

// The missile tower's shell: a low arc whose top stands three quarters of the way along, at
// height 3, so it dives onto the target late.
class EffectMissileTower final : public SplashShell {
protected:
    engine::Vector3 controlPoint(engine::Vector3 start, engine::Vector3 direction, float d) const override;
};

} // namespace battle
