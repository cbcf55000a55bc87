#include "battle/buffs/VineTowerSkillASpeedDebuf.h"

#include "battle/units/GameEntity.h"

namespace battle {

void VineTowerSkillASpeedDebuf::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        originalSpeed = unit->speed();
        scaleSpeed(0.0f);
        showFollowing();
    }
}

} // namespace battle
