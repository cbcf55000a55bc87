#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace engine {
class ParticleSystem;
}

namespace battle {

// The dragons' fire breath: stands where it was placed, turns to its target every step and
// streams its flames at it for kLifeSteps steps, then burns it once. A target that dies or goes
// ends it without damage.
class EffectFeiLongPenHuo final : public BaseEffect {
public:
    static constexpr int kLifeSteps = 30;

    void Play() override;
    void OnFrameUpdate() override;

    // The flames; found on the object or below it at the first Play.
    std::shared_ptr<engine::ParticleSystem> ps;
    double damage = 0;
    int damageType = 0;
    // A thirtieth of the distance at Play: the flames' reach per step.
    float speed = 0;
    // The target's position minus own position at Play.
    engine::Vector3 distance;

protected:
    // Stops and clears the flames, then the template's values.
    void restoreTemplateValues() override;
};

} // namespace battle
