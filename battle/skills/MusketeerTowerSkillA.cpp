/*
 * Throws thorns at the found targets, and gives each target passed to releaseBuff a chance of a
 * fatal blow on top.
 */
#include "battle/skills/MusketeerTowerSkillA.h"

#include "battle/BattleContext.h"
#include "battle/skills/SkillStrike.h"
#include "data/GameConst.h"

namespace battle {

MusketeerTowerSkillA::MusketeerTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void MusketeerTowerSkillA::BeforeAttack() {
    SkillStrike::throwThorns(*this, targets);
}

void MusketeerTowerSkillA::releaseBuff(const std::shared_ptr<GameEntity>& target) {
    if (battle().random().value() < fatalBlowRate) {
        // Uses maxHp, not the health left, so the blow is as large for a wounded target. The
        // target must not be null.
        target->SetDamage(target->maxHp, data::GameConst::Holy_DAMAGE, 0);
    }
}

} // namespace battle
