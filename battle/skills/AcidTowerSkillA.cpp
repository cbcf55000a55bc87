/*
 * Replaces the strike of a release with a pool: BeforeAttack makes a new buff object each time and
 * hands it to SkillStrike with a span of 300 steps and an interval of 30.
 */
#include "battle/skills/AcidTowerSkillA.h"

#include "battle/buffs/AcidTowerSkillABuff.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

AcidTowerSkillA::AcidTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void AcidTowerSkillA::BeforeAttack() {
    SkillStrike::placePool(*this, std::make_shared<AcidTowerSkillABuff>(), kPoolFrames, kPoolInterval);
}

} // namespace battle
