/*
 * Fixes the heal in `run` without healing yet; each tick moves the visual to the carrier before
 * healing.
 */
#include "battle/buffs/ThornsTowerSkillBBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void ThornsTowerSkillBBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    addHp = unit->maxHp * static_cast<double>(0.1f);
    showVisual(unit->transform().position());
}

void ThornsTowerSkillBBuff::UpdateEffect() {
    moveVisualToTarget();
    heal(addHp);
}

} // namespace battle
