#include "battle/buffs/SamanAddSpeedBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void SamanAddSpeedBuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        originalSpeed = unit->speed();
        scaleSpeed(2.0f);
        showFollowing();
    }
}

} // namespace battle
