/*
 * Configures a double-shot tower that may target flying monsters, and adds two skills on top of
 * those the base sets up; the shot itself is left to fireDoubleShot.
 */
#include "battle/towers/VineTower.h"

#include "battle/skills/Skill.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void VineTower::updateAttr() {
    Tower::updateAttr();
    // Set after the base call, so these values replace whatever it wrote.
    findFly = true;
    DamageType = 0;
}

void VineTower::updateSkill() {
    Tower::updateSkill();
    // The binding holds ground monsters only.
    if (const auto binding = TowerShots::addSkill(*this, 1021, 0)) {
        // The tower's shots may still go for flyers, since findFly stays true; this flag narrows
        // the one skill. It is set only when addSkill returned a skill.
        binding->findIsFly = false;
    }
    TowerShots::addSkill(*this, 1022, 0);
}

void VineTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target) {
    fireDoubleShot(TowerShots::kEffectRoot + "arrow.prefab", damage, damageType, self, target);
}

void VineTower::PlayAttackSound() {
    TowerShots::playSound("shejian");
}

void VineTower::RallPointChange() {
    TowerShots::rallySummoner(*this, 1);
}

} // namespace battle
