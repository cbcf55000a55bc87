/*
 * Hands the release's targets to SkillStrike, which throws the thorns, and offers
 * ThornsTowerSkillABuff to one target at a time through releaseBuff; isAutoRelease is cleared at
 * construction.
 */
#include "battle/skills/ThornsTowerSkillA.h"

#include "battle/buffs/ThornsTowerSkillABuff.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

ThornsTowerSkillA::ThornsTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void ThornsTowerSkillA::BeforeAttack() {
    SkillStrike::throwThorns(*this, targets);
}

void ThornsTowerSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    SkillStrike::offerBuff<ThornsTowerSkillABuff>(*this, target, 450, 150, "ThornsTowerSkillABuff");
}

} // namespace battle
