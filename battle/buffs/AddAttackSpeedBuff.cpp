/*
 * Shortens the target's attack interval, then shows the visual where the unit stands.
 */
#include "battle/buffs/AddAttackSpeedBuff.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {

void AddAttackSpeedBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    const int now = unit->attackInterval;
    // change takes a difference: interval 10 with addSpeed 15 passes 1 - 10 = -9.
    change(&GameEntity::attackInterval, std::max(now - addSpeed, 1) - now);
    showVisual(unit->transform().position());
}

} // namespace battle
