#pragma once

#include "battle/effects/BaseEffect.h"
#include "data/GameGlobalData.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace battle {

// The lantern item's effect: a lantern circles the field on an ellipse for `totalFrame` steps
// and, while it does, holds the kill-gold boost HongYunDengLong (1012) at a random 0.1 to 2.
// Lanterns that overlap keep the boost up until the last of them ends, is released (the level's
// teardown) or is destroyed; the boost is never saved and starts every battle at 0.
class EffectHongYunDengLong final : public BaseEffect {
public:
    static constexpr float kLeastBoost = 0.1f;
    static constexpr float kMostBoost = 2.0f;

    // On the ellipse at angle 0; draws the boost from the current battle's stream.
    void Play() override;
    // Lets go of the boost, then pools the object.
    void Release() override;
    void OnFrameUpdate() override;

    engine::Vector3 center;
    // The ellipse's half-axes along x and z.
    engine::Vector2 radius{1, 1};
    // Radians per step.
    float angleSpeed = 0.01f;
    float _angle = 0;

protected:
    void onDestroy() override;

private:
    void moveOnEllipse();
    void letGo();

    data::GameGlobalData::StatusHold boost;
};

} // namespace battle
