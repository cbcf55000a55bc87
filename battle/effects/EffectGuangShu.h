#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine {
class LineRenderer;
}

namespace battle {

class GameEntity;

// The beam towers' light beam: a bright segment one unit long that travels from the muzzle to
// the target's hit point at `speed` units a step and strikes on arrival, or when the flight time
// fixed at Play is up. A beam of no speed (a template fault, logged) strikes in its first step.
// A target that dies or goes ends it without damage. An object back from the pool starts from
// its template's speed.
class EffectGuangShu final : public engine::Component, public IEffect {
public:
    // The drawn segment's length.
    static constexpr float kSegment = 1.0f;

    void Play() override;
    void Release() override;
    bool GetIsOver() override;
    void OnFrameUpdate() override;

    int currentFrame = 0;
    double damage = 0;
    int damageType = 0;
    // Hit point minus own position, as last measured.
    engine::Vector3 distance;
    UnitRef<GameEntity> enemy;
    bool isRun = false;
    int lifeFrameTime = 0;
    // Found on the object or below it at the first Play.
    std::shared_ptr<engine::LineRenderer> lr;
    std::string path;
    UnitRef<GameEntity> self;
    float speed = 0.5f;
    bool isDispose = false;

protected:
    void awake() override { templateSpeed = speed; }
    void onDestroy() override { isDispose = true; }

private:
    void drawPoints(engine::Vector3 from, engine::Vector3 to);

    float templateSpeed = 0.5f;
};

} // namespace battle
