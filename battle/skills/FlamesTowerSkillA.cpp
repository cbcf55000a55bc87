/*
 * Turns a release into a pool instead of a strike: each BeforeAttack passes SkillStrike a fresh
 * buff object, a span of 300 steps and an interval of 30.
 */
#include "battle/skills/FlamesTowerSkillA.h"

#include "battle/buffs/FlamesTowerSkillABuff.h"
#include "battle/skills/SkillStrike.h"

namespace battle {

FlamesTowerSkillA::FlamesTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void FlamesTowerSkillA::BeforeAttack() {
    SkillStrike::placePool(*this, std::make_shared<FlamesTowerSkillABuff>(), kPoolFrames, kPoolInterval);
}

} // namespace battle
