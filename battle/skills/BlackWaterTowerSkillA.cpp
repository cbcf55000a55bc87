/*
 * Puts a mark lasting 300 steps on the first target, then runs the strike itself from
 * BeforeAttack; releaseBuff offers each target it is given the buff.
 */
#include "battle/skills/BlackWaterTowerSkillA.h"

#include "battle/buffs/BlackWaterTowerSkillABuff.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

BlackWaterTowerSkillA::BlackWaterTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void BlackWaterTowerSkillA::BeforeAttack() {
    // A first target that no longer resolves ends the release with neither mark nor strike, even
    // when later targets remain.
    const auto first = targets.empty() ? nullptr : targets.front().get();
    if (!first) {
        return;
    }
    SkillStrike::markUnit(*this, kPath, kMarkFrames, first);
    AttackTarget();
}

void BlackWaterTowerSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    SkillStrike::offerBuff<BlackWaterTowerSkillABuff>(*this, target, 300, 300, "BlackWaterTowerSkillABuff");
}

} // namespace battle
