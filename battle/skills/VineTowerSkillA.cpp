/*
 * Strikes around the release's targets through SkillStrike, using the vine field's template and
 * frame count, and offers the slowing buff per target; findIsFly is cleared so that flyers are
 * left out.
 */
#include "battle/skills/VineTowerSkillA.h"

#include "battle/buffs/VineTowerSkillASpeedDebuf.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

VineTowerSkillA::VineTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
    findIsFly = false;
}

void VineTowerSkillA::BeforeAttack() {
    SkillStrike::strikeAround(*this, kPath, kMarkFrames);
}

void VineTowerSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    SkillStrike::offerBuff<VineTowerSkillASpeedDebuf>(*this, target, 300, 300, "VineTowerSkillASpeedDebuf");
}

} // namespace battle
