/*
 * Fires a flame line from the turret's muzzle at ground targets and tells the turret base which
 * guard applies to its turning.
 */
#include "battle/towers/FlamesTower.h"

#include "battle/effects/EffectFireLine.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void FlamesTower::updateAttr() {
    Tower::updateAttr();
    // The base derives range, damage and interval from the row but leaves these two fields alone,
    // so they are set here.
    findFly = false;
    DamageType = 0;
}

void FlamesTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1029, 0);
}

void FlamesTower::createAttackEffect(double damage, int damageType, const std::shared_ptr<GameEntity>& self,
                                     const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    TowerShots::fire<EffectFireLine>(TowerShots::kEffectRoot + "towerEffect/fireLine.prefab", muzzle(),
                                     damage, damageType, self, target);
}

TurretTower::Guard FlamesTower::turnGuard() const {
    return Guard::TargetAlive;
}

} // namespace battle
