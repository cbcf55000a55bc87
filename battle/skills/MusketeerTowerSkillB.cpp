/*
 * The release sends a volley of thorns instead of striking at once: damage comes later, when each
 * thorn's arrival calls SingleAttack.
 */
#include "battle/skills/MusketeerTowerSkillB.h"

#include "battle/skills/SkillStrike.h"

namespace battle {

MusketeerTowerSkillB::MusketeerTowerSkillB(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : Skill(id, lv, owner) {
    isAutoRelease = false;
}

void MusketeerTowerSkillB::BeforeAttack() {
    temp.clear();
    const auto first = targets.empty() ? nullptr : targets.front().get();
    if (!first) {
        return;
    }
    temp.emplace_back(first);
    // Refills areaTargets; an AttackArea of 0 or less leaves it empty, so a single thorn flies.
    findAttackAreaTarget(first->transform().position());
    temp.insert(temp.end(), areaTargets.begin(), areaTargets.end());
    SkillStrike::throwThorns(*this, temp);
}

} // namespace battle
