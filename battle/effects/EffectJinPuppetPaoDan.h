#pragma once

#include "battle/effects/EffectPart.h"
#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace battle {

class GameEntity;
class Skill;

// The puppet soldier's shell: thrown on a gravity arc that lands where its target stood, it
// explodes there and, 20 steps after its planned flight, releases its skill, which deals the
// damage. A target that dies or goes first ends it without the release, and so do a skill that
// finished or went and a thrower that died or went meanwhile. An object back from the pool
// starts from its template's speed, gravity and arc.
class EffectJinPuppetPaoDan final : public engine::Component, public IEffect {
public:
    static constexpr int kExplosionSteps = 20;

    // The flight time n from the distance at `speed`, and the start velocity that brings the
    // arc down after about n steps. A speed of 0 or less (logged) lands it at once.
    void Play() override;
    // Hides both parts, pools the object and drops the unit and skill references.
    void Release() override;
    void OnFrameUpdate() override;
    // Not running, or the target empty or dead.
    bool GetIsOver() override;

    EffectPart baodan;
    EffectPart baozha;
    engine::Vector3 currentAngle;
    int currentFrame = 0;
    // The skill released when the shell ends; held weakly, so a finished skill is not kept.
    std::weak_ptr<Skill> releaseSkill;
    engine::Vector3 distance;
    engine::Vector3 endPos;
    UnitRef<GameEntity> enemy;
    // Gravity per step.
    float g = -0.005f;
    bool isRun = false;
    int lifeFrameTime = 0;
    // Gravity multiplier and arc side: 1 throws upwards.
    int line = 1;
    std::string path;
    UnitRef<GameEntity> self;
    float speed = 0.33f;
    // Units a step.
    engine::Vector3 velocity;
    bool isDispose = false;

    // Template data: the names of the shell and its explosion below the object.
    std::string baodanPath = "baodan";
    std::string baozhaPath = "baozha";

protected:
    void awake() override;
    void onDestroy() override { isDispose = true; }

private:
    void releaseTheSkill();

    float templateSpeed = 0.33f;
    float templateG = -0.005f;
    int templateLine = 1;
    // Nowhere to fly (on the target, or a speed of 0 or less): it lands in its first step.
    bool noFlight = false;
};

} // namespace battle
