/*
 * Reads both defences first, then applies each cut as a separate non-positive change.
 */
#include "battle/buffs/SubDefenseDebuff.h"

#include "battle/units/GameEntity.h"

#include <algorithm>

namespace battle {

namespace {

// Never raises a defence, even one found below 0.
int lowered(int now, int by) {
    // Gives the change, not the result: 30 less 20 gives -20, 10 less 20 gives -10, and -5 gives
    // 0.
    return std::min(std::max(now - by, 0) - now, 0);
}

} // namespace

void SubDefenseDebuff::run() {
    Buff::run();
    const auto unit = target.get();
    if (!unit) {
        return;
    }
    originalDefense = unit->defense;
    originalMagicDefense = unit->magicDefense;
    change(&GameEntity::defense, lowered(originalDefense, subNum));
    change(&GameEntity::magicDefense, lowered(originalMagicDefense, subNum));
    showFollowing();
}

} // namespace battle
