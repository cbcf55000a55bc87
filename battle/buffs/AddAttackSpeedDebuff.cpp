/*
 * Lengthens the target's attack interval and shows a visual that follows it.
 */
#include "battle/buffs/AddAttackSpeedDebuff.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {

void AddAttackSpeedDebuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const int now = unit->attackInterval;
    // Interval 10 with addSpeed 5 passes 15 - 10 = 5.
    change(&GameEntity::attackInterval, std::max(now + addSpeed, 1) - now);
    showFollowing();
}

} // namespace battle
