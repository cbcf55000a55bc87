#include "battle/towers/ReflectionDamageTower.h"

#include "battle/skills/Skill.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void ReflectionDamageTower::updateSkill() {
    Tower::updateSkill();
    // Both arm towers of metal only.
    for (const int skillId : {1016, 1017}) {
        if (const auto skill = TowerShots::addSkill(*this, skillId, 0)) {
            skill->findWuXingType = 1;
        }
    }
}

} // namespace battle
