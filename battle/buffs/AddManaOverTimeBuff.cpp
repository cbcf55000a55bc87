/*
 * Shows the visual once, where the carrier stands at the start, and then adds mana at each tick
 * while the carrier lives.
 */
#include "battle/buffs/AddManaOverTimeBuff.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {

void AddManaOverTimeBuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        showVisual(unit->transform().position());
    }
}

void AddManaOverTimeBuff::UpdateEffect() {
    if (const auto unit = target.live()) {
        // With addMp 10 and maxMp 100, mp 95 becomes 100, while mp already at 120 stays at 120.
        unit->setMp(std::min(unit->mp() + addMp, std::max(unit->maxMp, unit->mp())));
    }
}

} // namespace battle
