/*
 * Ties the shared summoning logic of SummonSkill to an IcemanTower: the constructor supplies the
 * soldier's prefab, and summoner() returns the tower while it exists.
 */
#include "battle/skills/IcemanTowerSkillA.h"

#include "battle/towers/IcemanTower.h"

namespace battle {

IcemanTowerSkillA::IcemanTowerSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : SummonSkill(id, lv, owner, kSoldierPath), tower(std::dynamic_pointer_cast<IcemanTower>(owner)) {}

std::shared_ptr<Tower> IcemanTowerSkillA::summoner() const {
    return tower.get();
}

} // namespace battle
