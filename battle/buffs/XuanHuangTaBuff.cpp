/*
 * Keeps a fifth of the speed: from 10, `originalSpeed` records 8 and 2 remains.
 */
#include "battle/buffs/XuanHuangTaBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void XuanHuangTaBuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        originalSpeed = unit->speed() * 0.8f;
        scaleSpeed(1.0f - 0.8f);
        showFollowing();
    }
}

} // namespace battle
