/*
 * Nothing but the buff hook is overridden, which SingleAttack calls for a target still live after
 * its damage.
 */
#include "battle/skills/ReflectionDamageSkillA.h"

#include "battle/buffs/ReflectionDamageSkillABuff.h"
#include "battle/skills/SkillStrike.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"

namespace battle {

ReflectionDamageSkillA::ReflectionDamageSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
    // withTests copies this into the query, so it must be set before the first search.
    findWuXingType = data::GameConst::WuXing_Jin;
}

void ReflectionDamageSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    // A row interval of 100 gives 99 for both duration and interval.
    const int lasting = info.attackinterval() - 1;
    SkillStrike::offerBuff<ReflectionDamageSkillABuff>(*this, target, lasting, lasting,
                                                       "ReflectionDamageSkillABuff");
}

} // namespace battle
