#pragma once

#include "battle/effects/GrowingLine.h"

namespace battle {

// The sword item's line to a tower (its `enemy`): grows to the tower's own position and ends
// without damage when its flight time is up. A line of time 0 (its tower stands where it
// starts) shows until the tower goes.
class EffectShaLuJianLine final : public GrowingLine {
protected:
    engine::Vector3 aimPoint(GameEntity& target) override;
    bool timeIsUp() const override { return lifeFrameTime > 0 && currentFrame >= lifeFrameTime; }
    void arrive(GameEntity&) override {}
};

} // namespace battle
