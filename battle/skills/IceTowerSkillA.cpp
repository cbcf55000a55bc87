/*
 * Leaves the whole release to SkillStrike::strikeAround, with a field shown for 30 steps. The
 * slowing buff is offered separately, through releaseBuff, one target at a time.
 */
#include "battle/skills/IceTowerSkillA.h"

#include "battle/buffs/IceTowerSkillABuff.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

IceTowerSkillA::IceTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void IceTowerSkillA::BeforeAttack() {
    SkillStrike::strikeAround(*this, kPath, kMarkFrames);
}

void IceTowerSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    SkillStrike::offerBuff<IceTowerSkillABuff>(*this, target, 300, 300, "IceTowerSkillABuff");
}

} // namespace battle
