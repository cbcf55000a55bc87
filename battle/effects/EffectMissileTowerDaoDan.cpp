/*
 * Adds a countdown before the shared arc flight. awake records the template's delay, waitsThisStep
 * uses up the live one, and restoreTemplateValues writes the record back.
 */
#include "battle/effects/EffectMissileTowerDaoDan.h"

#include "flow/GameControl.h"

namespace battle {

void EffectMissileTowerDaoDan::awake() {
    ArcShell::awake();
    templateDelay = delay;
}

// The height does not depend on start.y; with d = 10 the point lies 1.5 along.
engine::Vector3 EffectMissileTowerDaoDan::controlPoint(engine::Vector3 start, engine::Vector3 direction,
                                                       float d) const {
    return {start.x + direction.x * d * 0.15f, 5.0f, start.z + direction.z * d * 0.15f};
}

bool EffectMissileTowerDaoDan::waitsThisStep() {
    if (delay > 0) {
        --delay;
        return true;
    }
    return false;
}

void EffectMissileTowerDaoDan::onLanding() {
    flow::GameControl::playSound("huopao");
}

void EffectMissileTowerDaoDan::restoreTemplateValues() {
    ArcShell::restoreTemplateValues();
    delay = templateDelay;
}

} // namespace battle
