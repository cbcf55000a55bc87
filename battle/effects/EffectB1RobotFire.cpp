/*
 * Homes on the target's present hit point at each step, so the bolt follows a moving unit, and
 * decides the hit on the distance measured before the move.
 */
#include "battle/effects/EffectB1RobotFire.h"

#include "battle/effects/Flight.h"
#include "battle/units/GameEntity.h"

namespace battle {

void EffectB1RobotFire::awake() {
    BaseEffect::awake();
    templateSpeed = speed;
}

void EffectB1RobotFire::Play() {
    BaseEffect::Play();
    if (const auto aim = target.get()) {
        Flight::face(transform(), aim->getHitPos().position());
    }
}

void EffectB1RobotFire::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (GetIsOver()) {
        return;
    }
    const auto aim = target.live();
    // With its target dead or gone the bolt ends in mid-flight.
    if (!aim) {
        isRun = false;
        return;
    }
    // At speed 0.5, a still hit point 1.2 away takes two moves, to 0.7 and 0.2; the third step
    // hits without moving.
    engine::Transform& t = transform();
    const engine::Vector3 hitPoint = aim->getHitPos().position();
    // Strictly: at exactly `speed` away it moves once more.
    if (speed > engine::Vector3::Distance(t.position(), hitPoint)) {
        isRun = false;
        aim->SetDamage(damage, damageType, 0);
        return;
    }
    Flight::face(t, hitPoint);
    Flight::moveToward(t, hitPoint, speed);
}

void EffectB1RobotFire::restoreTemplateValues() {
    BaseEffect::restoreTemplateValues();
    speed = templateSpeed;
}

} // namespace battle
