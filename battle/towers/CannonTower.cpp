/*
 * Configures a ground-only tower whose shells carry a splash bonus on top of their direct damage.
 * Each attack prepares a shell, adds the bonus and then launches it.
 */
#include "battle/towers/CannonTower.h"

#include "battle/effects/EffectPaoDan.h"
#include "battle/towers/TowerShots.h"

namespace battle {

void CannonTower::updateAttr() {
    Tower::updateAttr();
    findFly = false;
    DamageType = 0;
}

void CannonTower::createAttackEffect(double damage, int /*damageType*/,
                                     const std::shared_ptr<GameEntity>& self,
                                     const std::shared_ptr<GameEntity>& target) {
    if (!self) {
        return;
    }
    // The shell gets damage type 0 whatever the caller passes. It is aimed but not yet launched,
    // which leaves room to set the splash bonus first.
    const auto shell = TowerShots::aim<EffectPaoDan>(TowerShots::kEffectRoot + "paodan.prefab",
                                                     getAttackStartPos().position(), damage, 0, self, target);
    if (!shell) {
        return;
    }
    shell->addSplashDamage = TowerShots::splashBonus(damage);
    EffectLauncher::launch(shell, battle());
}

void CannonTower::PlayAttackSound() {
    TowerShots::playSound("huopao");
}

} // namespace battle
