/*
 * Adds a skill to the light beam and forwards rally point changes to the summoner helper.
 */
#include "battle/towers/JinPuppetTower.h"

#include "battle/towers/TowerShots.h"

namespace battle {

void JinPuppetTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1018, 0);
}

void JinPuppetTower::RallPointChange() {
    TowerShots::rallySummoner(*this, 0);
}

} // namespace battle
