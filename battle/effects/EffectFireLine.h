#pragma once

#include "battle/effects/GrowingLine.h"

namespace battle {

// The flame tower's fire line: grows to the target's hit point and burns it when its flight
// time is up, in the first step already for a time of 0.
class EffectFireLine final : public GrowingLine {
protected:
    engine::Vector3 aimPoint(GameEntity& target) override;
    bool timeIsUp() const override { return lifeFrameTime >= 0 && currentFrame >= lifeFrameTime; }
    void arrive(GameEntity& target) override;
};

} // namespace battle
