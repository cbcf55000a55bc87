/*
 * Fits SummonSkill to a JinPuppetTower by giving it the puppet's prefab and, through summoner(),
 * the tower while that still exists.
 */
#include "battle/skills/JinPuppetSkillA.h"

#include "battle/towers/JinPuppetTower.h"

namespace battle {

JinPuppetSkillA::JinPuppetSkillA(int id, int lv, const std::shared_ptr<GameEntity>& owner)
    : SummonSkill(id, lv, owner, kSoldierPath), tower(std::dynamic_pointer_cast<JinPuppetTower>(owner)) {}

std::shared_ptr<Tower> JinPuppetSkillA::summoner() const {
    return tower.get();
}

} // namespace battle
