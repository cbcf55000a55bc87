/*
 * Shows the visual at the target on start; each UpdateEffect then moves it along and heals addHp
 * again.
 */
#include "battle/buffs/AddHealthOverTimeBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void AddHealthOverTimeBuff::run() {
    Buff::run();
    if (const auto unit = target.get()) {
        showVisual(unit->transform().position());
    }
}

void AddHealthOverTimeBuff::UpdateEffect() {
    moveVisualToTarget();
    heal(addHp);
}

} // namespace battle
