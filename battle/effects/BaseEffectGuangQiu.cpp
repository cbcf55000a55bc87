/*
 * Adds a start delay and a knock-back to the homing flight, both per-use values that go back to
 * the template's on release.
 */
#include "battle/effects/BaseEffectGuangQiu.h"

#include "battle/effects/KnockBack.h"
#include "battle/units/GameEntity.h"

namespace battle {

void BaseEffectGuangQiu::awake() {
    HomingShot::awake();
    templateDelay = delay;
    templateBack = back;
}

void BaseEffectGuangQiu::OnFrameUpdate() {
    if (GetIsOver()) {
        return;
    }
    // A delay of 3 holds the shot for three calls; the fourth is the first to fly.
    if (delay > 0) {
        --delay;
        return;
    }
    HomingShot::OnFrameUpdate();
}

void BaseEffectGuangQiu::arrive(const std::shared_ptr<GameEntity>& target) {
    HomingShot::arrive(target);
    if (back) {
        back = false;
        // The hit just dealt may have killed the target.
        if (isLive(target)) {
            KnockBack::start(target, distance.normalized() * kKnockBackDistance, kKnockBackSteps,
                             target->battle());
        }
    }
}

void BaseEffectGuangQiu::restoreTemplateValues() {
    HomingShot::restoreTemplateValues();
    delay = templateDelay;
    back = templateBack;
}

} // namespace battle
