#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class ParticleSystem;
}

namespace battle {

class GameEntity;

// The heal: a puff of sparkles that stands on the unit for 30 steps and then gives it `damage`
// hit points, never past its most. A unit that dies or goes before gets nothing.
class EffectAddHp final : public engine::Component, public IEffect {
public:
    static constexpr int kHealFrames = 30;

    // On the unit, sparkles started once (not looping).
    void Play() override;
    // Sparkles back to looping, then pooled under `path`; for an object the engine destroyed
    // it only logs.
    void Release() override;
    void OnFrameUpdate() override;
    // Also when the unit is dead or gone.
    bool GetIsOver() override;

    std::string path;
    // Hit points given.
    double damage = 0;
    // Not read by the heal.
    int damageType = 0;
    UnitRef<GameEntity> enemy;
    UnitRef<GameEntity> self;
    std::weak_ptr<engine::ParticleSystem> ps;
    bool isRun = false;
    int lifeFrameTime = 0;
    int currentFrame = 0;
    bool isDispose = false;

    // Template data: the path of the sparkles below the object; empty for the object's own.
    std::string particlesPath;

protected:
    void awake() override;
    void onDestroy() override { isDispose = true; }
};

} // namespace battle
