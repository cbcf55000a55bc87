/*
 * Configures a ground-only turret with damage type 1, adds skill 1026 to the inherited ones, and
 * fires its water shot from the turret's current muzzle.
 */
#include "battle/towers/BlackWaterTower.h"

#include "battle/effects/EffectShuiPao.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void BlackWaterTower::updateAttr() {
    Tower::updateAttr();
    findFly = false;
    DamageType = 1;
}

void BlackWaterTower::updateSkill() {
    Tower::updateSkill();
    TowerShots::addSkill(*this, 1026, 0);
}

void BlackWaterTower::createAttackEffect(double damage, int damageType,
                                         const std::shared_ptr<GameEntity>& self,
                                         const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // Uses muzzle() and not the fixed attack start point, so the shot leaves from where the turret
    // faces.
    TowerShots::fire<EffectShuiPao>(TowerShots::kEffectRoot + "towerEffect/shuipao.prefab", muzzle(), damage,
                                    damageType, self, target);
}

void BlackWaterTower::PlayAttackSound() {
    TowerShots::playSound("shuipao");
}

// Selects which of the base turret's conditions must hold before it turns.
TurretTower::Guard BlackWaterTower::turnGuard() const {
    return Guard::AliveAndTarget;
}

} // namespace battle
