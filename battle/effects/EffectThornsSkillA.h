#pragma once

#include "battle/effects/BaseEffect.h"

namespace battle {

// The thorn a tower skill throws at each of its targets: flies at the target's position, facing
// it, and on arrival (by distance, or once `totalFrame` steps fixed at Play are up) hands the
// target to `attackCallBack`, the skill's strike; it deals no damage itself. The call is skipped
// when the target or the releasing unit (`self`) is dead or gone by then. An object back from
// the pool starts from its template's speed.
class EffectThornsSkillA final : public BaseEffect {
public:
    // The flight time: the distance over `speed`, cut toward zero; 0 (logged) when the speed
    // gives none, so only arrival ends the flight.
    void Play() override;
    void OnFrameUpdate() override;

    // Units per step.
    float speed = 1.0f;
    // Target position minus own position, as last measured.
    engine::Vector3 distance;

protected:
    void awake() override;
    void restoreTemplateValues() override;

private:
    float templateSpeed = 1.0f;
};

} // namespace battle
