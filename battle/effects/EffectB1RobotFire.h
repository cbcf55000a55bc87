#pragma once

#include "battle/effects/BaseEffect.h"

namespace battle {

// The ball robot's bolt: flies at its target's hit point, facing it, and hits once the distance
// left is strictly below its speed. No flight time: only arrival, or a target that dies or
// goes, ends it. An object back from the pool starts from its template's speed.
class EffectB1RobotFire final : public BaseEffect {
public:
    // Faces the target's hit point.
    void Play() override;
    void OnFrameUpdate() override;

    double damage = 0;
    int damageType = 0;
    // Units per step.
    float speed = 0.5f;

protected:
    void awake() override;
    void restoreTemplateValues() override;

private:
    float templateSpeed = 0.5f;
};

} // namespace battle
