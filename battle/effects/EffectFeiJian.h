#pragma once

#include "battle/effects/BaseEffect.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace battle {

// The flying sword: rises from where it was fired, strikes its target (the creator's callback
// deals the hit), sweeps a half circle beside it, climbs back and flies home. A target that dies
// or goes before the strike sends it back without a strike; a firing unit that died or went
// (a tower sold during the flight) is never called back. The creator turns the object 90
// degrees about the world x axis first, so its back points up. An object back from the pool
// starts from its template's values.
class EffectFeiJian final : public BaseEffect {
public:
    enum State { Rise = 0, Strike = 1, Circle = 2, Climb = 3, Home = 4 };

    // Plays "feijian". A speed of 0 or less (logged) never gets anywhere: the sword ends at once.
    void Play() override;
    void OnFrameUpdate() override;

    // Rising direction.
    engine::Vector3 upDir;
    // Rising height.
    float upFlyNum = 2.0f;
    // Rising and homing speed.
    float upFlySpeed = 0.2f;
    // Radius of the half circle.
    float r = 2.0f;
    // Strike and climbing speed.
    float speed = 0.5f;
    int state = Rise;
    engine::Vector3 circleCenter;
    // Steps of the half circle, and of it done.
    int circleTime = 0;
    int circleStartTime = 0;
    // Where it was fired.
    engine::Vector3 startSelfPos;
    // Top of the rise.
    engine::Vector3 upPos;
    // Rotation at Play, restored at home.
    engine::Quaternion q;

protected:
    void awake() override;
    void restoreTemplateValues() override;

private:
    // Moves by `step` towards `point`; the distance to it before moving.
    float moveTowards(engine::Vector3 point, float step);
    void face(engine::Vector3 point);
    void strike(const std::shared_ptr<GameEntity>& struck);

    float templateUpFlyNum = 2.0f;
    float templateUpFlySpeed = 0.2f;
    float templateR = 2.0f;
    float templateSpeed = 0.5f;
};

} // namespace battle
