#include "battle/buffs/JinPuppetBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void JinPuppetBuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        originalSpeed = unit->speed() * 0.5f;
        scaleSpeed(0.5f);
        showFollowing();
    }
}

} // namespace battle
