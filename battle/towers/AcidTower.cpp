/*
 * Configures a ground-only tower with damage type 0, adds skill 1030 to the inherited ones, and
 * fires a line effect from the attack start point for each attack.
 */
#include "battle/towers/AcidTower.h"

#include "battle/effects/EffectFireLineA.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void AcidTower::updateAttr() {
    Tower::updateAttr();
    // Set after the base call, so these values override whatever it assigned.
    findFly = false;
    DamageType = 0;
}

void AcidTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1030, 0);
}

void AcidTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                   const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fire<EffectFireLineA>(TowerShots::kEffectRoot + "towerEffect/tuxi.prefab",
                                      getAttackStartPos().position(), damage, damageType, self, target);
}

} // namespace battle
