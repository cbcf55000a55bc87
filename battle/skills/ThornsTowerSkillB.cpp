/*
 * Replaces only the buff step of Skill: releaseBuff offers ThornsTowerSkillBBuff to the single
 * target it is given, and isAutoRelease is cleared at construction.
 */
#include "battle/skills/ThornsTowerSkillB.h"

#include "battle/buffs/ThornsTowerSkillBBuff.h"
#include "battle/skills/SkillStrike.h"
#include "battle/units/GameEntity.h"

namespace battle {

ThornsTowerSkillB::ThornsTowerSkillB(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void ThornsTowerSkillB::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    SkillStrike::offerBuff<ThornsTowerSkillBBuff>(*this, target, 450, 150, "ThornsTowerSkillBBuff");
}

} // namespace battle
