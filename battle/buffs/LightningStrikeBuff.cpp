/*
 * Records a live carrier's speed before scaling it to zero; the visual is requested even without
 * one.
 */
#include "battle/buffs/LightningStrikeBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void LightningStrikeBuff::run() {
    Buff::run();
    if (const auto unit = target.live()) {
        origSpeed = unit->speed();
        scaleSpeed(0.0f);
    }
    showFollowing();
}

} // namespace battle
