#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class ParticleSystem;
}

namespace battle {

class GameEntity;

// The acid tower's jet: stands where it was placed, turns to its target every step and streams
// its particles at it, each step at a new random speed that reaches about the target; the
// damage arrives once, at step kLifeSteps. A target that dies or goes ends it without damage.
class EffectFireLineA final : public engine::Component, public IEffect {
public:
    static constexpr int kLifeSteps = 60;

    void Play() override;
    // Stops and clears the jet before the object goes back to the pool.
    void Release() override;
    bool GetIsOver() override;
    void OnFrameUpdate() override;

    int currentFrame = 0;
    double damage = 0;
    int damageType = 0;
    // The target's position minus own position, as last measured.
    engine::Vector3 distance;
    UnitRef<GameEntity> enemy;
    bool isRun = false;
    int lifeFrameTime = 0;
    // The jet; found on the object or below it at the first Play.
    std::shared_ptr<engine::ParticleSystem> ps;
    std::string path;
    UnitRef<GameEntity> self;
    // A thirtieth of the distance at Play: the jet's reach per step.
    float speed = 0;
    bool isDispose = false;

protected:
    void onDestroy() override { isDispose = true; }

private:
    // A particle speed between 1 and `most` units a second, drawn from the battle's stream.
    void streamAt(GameEntity& target, float most);
};

} // namespace battle
