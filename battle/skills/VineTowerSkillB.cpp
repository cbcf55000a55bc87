/*
 * Supplies SummonSkill with a soldier template and a tower; an owner that is no VineTower leaves
 * `tower` empty.
 */
#include "battle/skills/VineTowerSkillB.h"

#include "battle/towers/VineTower.h"

namespace battle {

VineTowerSkillB::VineTowerSkillB(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : SummonSkill(id, lv, owner, kSoldierPath), tower(std::dynamic_pointer_cast<VineTower>(owner)) {}

std::shared_ptr<Tower> VineTowerSkillB::summoner() const {
    return tower.get();
}

} // namespace battle
