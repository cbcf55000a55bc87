/*
 * Search, cool-down and strike stay those of Skill; SingleAttack reaches the hook here even when
 * the damage drawn is 0.
 */
#include "battle/skills/ReflectionDamageSkillB.h"

#include "battle/buffs/ReflectionDamageSkillBBuff.h"
#include "battle/skills/SkillStrike.h"
#include "battle/units/GameEntity.h"
#include "data/GameConst.h"

namespace battle {

ReflectionDamageSkillB::ReflectionDamageSkillB(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
    // Read at search time through withTests, for the targets and the area alike.
    findWuXingType = data::GameConst::WuXing_Jin;
}

void ReflectionDamageSkillB::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    // Both counts are one less than the row's interval: 60 gives 59 and 59.
    const int lasting = info.attackinterval() - 1;
    SkillStrike::offerBuff<ReflectionDamageSkillBBuff>(*this, target, lasting, lasting,
                                                       "ReflectionDamageSkillBBuff");
}

} // namespace battle
