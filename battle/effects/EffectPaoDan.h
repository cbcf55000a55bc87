#pragma once

#include "battle/effects/SplashShell.h"

namespace battle {

// The cannon's shell (and the monsters' stone and seed shells): a high arc whose top stands a
// quarter of the way along, at height 5.
class EffectPaoDan final : public SplashShell {
protected:
    engine::Vector3 controlPoint(engine::Vector3 start, engine::Vector3 direction, float d) const override;
};

} // namespace battle
