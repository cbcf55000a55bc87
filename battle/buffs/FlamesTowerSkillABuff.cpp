/*
 * Supplies only the strike on one monster; GroundPoolBuff finds the monsters and calls it.
 */
#include "battle/buffs/FlamesTowerSkillABuff.h"

#include "battle/units/GameEntity.h"

namespace battle {

void FlamesTowerSkillABuff::strike(const std::shared_ptr<GameEntity>& monster) {
    monster->SetDamage(damage, data::GameConst::M_DAMAGE, 0);
}

} // namespace battle
