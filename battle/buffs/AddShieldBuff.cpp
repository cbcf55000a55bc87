/*
 * Raises both defences once at the start and leaves the undo to Buff, which removes the recorded
 * amounts when the buff ends.
 */
#include "battle/buffs/AddShieldBuff.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {

void AddShieldBuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    originalDefense = unit->defense;
    originalMagicDefense = unit->magicDefense;
    // Only the part that fits is recorded: defence 90 with addDefense 20 clamps 110 to 100 and
    // records 10, so the undo takes out 10 and not 20.
    change(&GameEntity::defense, std::clamp(originalDefense + addDefense, 0, 100) - originalDefense);
    change(&GameEntity::magicDefense,
           std::clamp(originalMagicDefense + addDefense, 0, 100) - originalMagicDefense);
    showVisual(unit->transform().position());
}

} // namespace battle
