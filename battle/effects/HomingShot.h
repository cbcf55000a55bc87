#pragma once

#include "battle/effects/IEffect.h"
#include "battle/units/UnitRef.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace battle {

class GameEntity;

// The flight the homing shots share: a shot chases its target's aim point at `speed` units per
// step and delivers on arrival, or when the flight time fixed at Play is up wherever it is; a
// target that dies or goes first ends it without damage. Kinds choose the aim point and add what
// happens on arrival. An object back from the pool starts from its template's speed.
class HomingShot : public engine::Component, public IEffect {
public:
    // The flight time: the distance to the aim point over `speed`, cut toward zero; 0 (logged)
    // for a speed of 0 or less or a time no int holds, so only arrival ends the flight.
    void Play() final;
    void Release() final;
    bool GetIsOver() final;
    // One step of flight; arrives by time or by distance. A shot of no speed holds its place.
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
    bool isDispose = false;

protected:
    // Keeps the template's per-use values.
    void awake() override;
    void onDestroy() override { isDispose = true; }

    // Where the shot flies on `target`: its hit point.
    virtual engine::Vector3 aimPoint(GameEntity& target);
    // Where the shot turns to face while it flies: the aim point.
    virtual engine::Vector3 facePoint(GameEntity& target) { return aimPoint(target); }
    // The damage; kinds add what follows it.
    virtual void arrive(const std::shared_ptr<GameEntity>& target);
    // The template's values back into the per-use fields; kinds add their own.
    virtual void restoreTemplateValues() { speed = templateSpeed; }

private:
    float templateSpeed = 0.5f;
};

} // namespace battle
