/*
 * Runs the base start first, then leaves the heal to playHeal.
 */
#include "battle/buffs/AddHealthOnceBuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void AddHealthOnceBuff::run() {
    Buff::run();
    playHeal(addHp, data::GameConst::P_DAMAGE);
}

} // namespace battle
