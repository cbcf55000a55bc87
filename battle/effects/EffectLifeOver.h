#pragma once

#include "battle/effects/BaseEffect.h"

namespace battle {

// A mark that stands where it was placed for `totalFrame` steps (crit, fatal blow, dodge).
class EffectLifeOver final : public BaseEffect {
public:
    void OnFrameUpdate() override;
};

} // namespace battle
