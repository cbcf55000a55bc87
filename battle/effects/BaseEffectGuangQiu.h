#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string>

namespace battle {

class GameEntity;

// The default homing shot (arrows, bolts, bullets of most towers and ranged units): it chases
// its target's hit point at `speed` units per step and deals its damage on arrival, or when the
// flight time fixed at Play is up wherever it is; a target that dies or goes first ends it
// without damage. Optionally knocks the target back on arrival. An object back from the pool
// starts from its template's speed, delay and knock-back flag.
class BaseEffectGuangQiu : public engine::Component, public IEffect {
public:
    // Knock-back: this far along the flight, over this many rendered seconds.
    static constexpr float kKnockBackDistance = 2.0f;
    static constexpr float kKnockBackSeconds = 1.0f;

    // The flight time: the distance to the target's hit point over `speed`, cut toward zero; 0
    // (logged) for a speed of 0 or less or a time no int holds, so only arrival ends the flight.
    void Play() final;
    void Release() final;
    bool GetIsOver() final;
    // Waits out `delay`, then flies one step; arrives by time or by distance.
    void OnFrameUpdate() override;

    int currentFrame = 0;
    double damage = 0;
    int damageType = 0;
    // Aim point minus own position, as last measured.
    engine::Vector3 distance;
    UnitRef<GameEntity> enemy;
    bool isRun = false;
    int lifeFrameTime = 0;
    std::string path;
    UnitRef<GameEntity> self;
    float speed = 0.5f;
    // Steps to wait before moving.
    int delay = 0;
    // Knock the target back on arrival.
    bool back = false;
    bool isDispose = false;

protected:
    // Keeps the template's per-use values.
    void awake() override;
    void onDestroy() override { isDispose = true; }
    // Damage, then the knock-back while the target lives.
    void arrive(const std::shared_ptr<GameEntity>& target);

private:
    float templateSpeed = 0.5f;
    int templateDelay = 0;
    bool templateBack = false;
};

} // namespace battle
